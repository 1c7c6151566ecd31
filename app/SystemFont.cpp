/*
 * Builds a bold 12-pixel font without antialiasing at the first call and hands out that same
 * object afterwards.
 */
#include "app/SystemFont.h"

#include <QFontDatabase>
#include <QStringList>

namespace morvane {

const QFont& SystemFont() {
    // QFontDatabase needs a QGuiApplication, so the first call must come after it is created.
    static const QFont font = [] {
        QFont f(QStringLiteral("DejaVu Sans"));
        if (!QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")))
            f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        f.setBold(true);
        f.setPixelSize(12);
        f.setStyleStrategy(QFont::NoAntialias);
        return f;
    }();
    return font;
}

}  // namespace morvane
