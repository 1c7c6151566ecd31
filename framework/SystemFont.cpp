/*
 * Builds the two 11-pixel fonts, bold for screens and regular for dialogs, each on first use. The
 * QGuiApplication must exist by then, since the font database is consulted.
 */
#include "framework/SystemFont.h"

#include <QFontDatabase>
#include <QStringList>

namespace morvane {

namespace {

QFont DejaVuSans(bool bold, int pixelSize) {
    QFont f(QStringLiteral("DejaVu Sans"));
    if (!QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")))
        f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setBold(bold);
    f.setPixelSize(pixelSize);
    // TextLayoutCache can describe glyphs exactly only when their pixels have no intermediate
    // shades.
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

}  // namespace

const QFont& SystemFont() {
    static const QFont font = DejaVuSans(true, 11);
    return font;
}

const QFont& DialogFont() {
    static const QFont font = DejaVuSans(false, 11);
    return font;
}

}  // namespace morvane
