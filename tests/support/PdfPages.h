#pragma once
// What a PDF that Qt wrote holds: its pages and the pictures drawn on them,
// read back from the file's own objects.
#include <QByteArray>
#include <QImage>
#include <QRegularExpression>
#include <QtEndian>
#include <vector>

namespace morvane::testing {

inline int PdfPageCount(const QByteArray& pdf) {
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    int pages = 0;
    for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next()) ++pages;
    return pages;
}

// The RGB pictures of the file's image objects, unpacked from their streams;
// a null image stands for one in a form not read here.
inline std::vector<QImage> PdfImages(const QByteArray& pdf) {
    static const QRegularExpression image(QStringLiteral(
        "<<(?:(?!>>).)*?/Subtype\\s*/Image(?:(?!>>).)*?>>\\s*stream\\r?\\n"),
        QRegularExpression::DotMatchesEverythingOption);
    const QString text = QString::fromLatin1(pdf);
    std::vector<QImage> images;
    for (auto it = image.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString dict = m.captured(0);
        const auto number = [&](const char* key) {
            const QRegularExpressionMatch v =
                QRegularExpression(QStringLiteral("/%1\\s+(\\d+)(\\s+0\\s+R)?").arg(QLatin1String(key))).match(dict);
            if (!v.hasMatch()) return -1;
            if (v.captured(2).isEmpty()) return v.captured(1).toInt();
            const QRegularExpressionMatch o =
                QRegularExpression(QStringLiteral("(?:^|\\n)%1 0 obj\\s*(\\d+)\\s*endobj").arg(v.captured(1))).match(text);
            return o.hasMatch() ? o.captured(1).toInt() : -1;
        };
        const int width = number("Width"), height = number("Height"), length = number("Length");
        const bool rgb = dict.contains(QLatin1String("/DeviceRGB")) && number("BitsPerComponent") == 8;
        if (width <= 0 || height <= 0 || length < 0 || !rgb) {
            images.emplace_back();
            continue;
        }
        QByteArray data = pdf.mid(m.capturedEnd(0), length);
        if (dict.contains(QLatin1String("/DCTDecode"))) {
            images.push_back(QImage::fromData(data, "JPEG").convertToFormat(QImage::Format_RGB32));
            continue;
        }
        if (dict.contains(QLatin1String("/FlateDecode"))) {
            // zlib's format, as qUncompress reads it after the length it expects first.
            QByteArray sized(4, '\0');
            qToBigEndian<quint32>(static_cast<quint32>(width * height * 3), sized.data());
            data = qUncompress(sized + data);
        }
        if (data.size() != width * height * 3) {
            images.emplace_back();
            continue;
        }
        QImage picture(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const char* p = data.constData() + (y * width + x) * 3;
                picture.setPixel(x, y, qRgb(uchar(p[0]), uchar(p[1]), uchar(p[2])));
            }
        images.push_back(picture);
    }
    return images;
}

}  // namespace morvane::testing
