// Writes the program's icon as PNG files of the given sizes, for the
// desktop's icon theme: morvane_icons ICON.xpm OUTPUT-FOLDER NAME SIZE...
// Each lands in OUTPUT-FOLDER/SIZExSIZE/apps/NAME.png.
#include <QDir>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: morvane_icons ICON OUTPUT-FOLDER NAME SIZE...\n");
        return 2;
    }
    const QImage icon(QString::fromLocal8Bit(argv[1]));
    if (icon.isNull()) {
        std::fprintf(stderr, "morvane_icons: cannot read %s\n", argv[1]);
        return 1;
    }
    for (int i = 4; i < argc; ++i) {
        const int size = QString::fromLatin1(argv[i]).toInt();
        if (size <= 0) {
            std::fprintf(stderr, "morvane_icons: bad size %s\n", argv[i]);
            return 2;
        }
        // Whole multiples keep the icon's pixels sharp; other sizes are smoothed.
        const bool whole = size % icon.width() == 0;
        const QImage scaled = icon.convertToFormat(QImage::Format_ARGB32).scaled(
            size, size, Qt::IgnoreAspectRatio, whole ? Qt::FastTransformation : Qt::SmoothTransformation);
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(size);
        if (!QDir().mkpath(folder) ||
            !scaled.save(folder + "/" + QString::fromLocal8Bit(argv[3]) + ".png", "PNG")) {
            std::fprintf(stderr, "morvane_icons: cannot write the %d px icon\n", size);
            return 1;
        }
    }
    return 0;
}
