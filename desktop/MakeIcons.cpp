// Writes the program's icon as PNG files of the given sizes, for the
// desktop's icon theme: morvane_icons OUTPUT-FOLDER NAME SIZE...
// Each lands in OUTPUT-FOLDER/SIZExSIZE/apps/NAME.png.
//
// The icon is the window icon's design, a red lottery ball bearing a yellow
// M over a band, drawn from shapes at each size with smoothing and a
// transparent ground, so no size is a scaled copy of another.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <cstdio>

namespace {

// The design is laid out on a 32-unit square, as the window icon is.
constexpr double kUnits = 32.0;

const QColor kRed(0xFF, 0x00, 0x00);
const QColor kMaroon(0x7F, 0x00, 0x00);
const QColor kYellow(0xFF, 0xFF, 0x00);
const QColor kDarkYellow(0x7F, 0x5F, 0x00);

// The letter M as one outline: two legs and the V between them.
QPainterPath LetterM() {
    const QPolygonF m{{7.0, 22.5},  {7.0, 9.5},   {10.5, 9.5},  {16.0, 16.0}, {21.5, 9.5},
                      {25.0, 9.5},  {25.0, 22.5}, {21.5, 22.5}, {21.5, 15.0}, {16.0, 21.0},
                      {10.5, 15.0}, {10.5, 22.5}, {7.0, 22.5}};
    QPainterPath path;
    path.addPolygon(m);
    path.closeSubpath();
    return path;
}

QImage DrawIcon(int size) {
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(size / kUnits, size / kUnits);
    p.setPen(Qt::NoPen);

    // The ball, lit from the upper left and darker to the lower right; half a
    // unit of margin keeps its edge off the corners and sides.
    const QPointF centre(16.0, 16.0);
    const double radius = 15.5;
    QRadialGradient light(centre - QPointF(5.0, 5.0), radius * 1.6);
    light.setColorAt(0.0, kRed.lighter(120));
    light.setColorAt(0.55, kRed);
    light.setColorAt(1.0, kMaroon);
    p.setBrush(light);
    p.drawEllipse(centre, radius, radius);

    // The letter with a shadow below and right of it, then the letter.
    const QPainterPath m = LetterM();
    p.fillPath(m.translated(0.8, 0.8), kDarkYellow);
    p.fillPath(m, kYellow);

    // A gleam at the upper left, left out where it would be under two pixels.
    if (size >= 22) {
        p.save();
        p.translate(9.5, 5.6);
        p.rotate(-40.0);
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawEllipse(QPointF(0.0, 0.0), 2.6, 1.2);
        p.restore();
    }
    p.end();
    return icon.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: morvane_icons OUTPUT-FOLDER NAME SIZE...\n");
        return 2;
    }
    for (int i = 3; i < argc; ++i) {
        const int size = QString::fromLatin1(argv[i]).toInt();
        if (size <= 0) {
            std::fprintf(stderr, "morvane_icons: bad size %s\n", argv[i]);
            return 2;
        }
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        if (!QDir().mkpath(folder) ||
            !DrawIcon(size).save(folder + "/" + QString::fromLocal8Bit(argv[2]) + ".png", "PNG")) {
            std::fprintf(stderr, "morvane_icons: cannot write the %d px icon\n", size);
            return 1;
        }
    }
    return 0;
}
