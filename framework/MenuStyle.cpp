/*
 * Keeps one shared proxy style that answers yes when Qt asks whether a menu bar honours
 * separators.
 */
#include "framework/MenuStyle.h"

#include <QProxyStyle>

namespace morvane {
namespace {

class RightAlignedHelpStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_DrawMenuBarSeparator) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

QStyle* MenuBarStyle() {
    // Made once and never deleted, because setStyle leaves ownership with the caller.
    static RightAlignedHelpStyle* style = new RightAlignedHelpStyle;
    return style;
}

}  // namespace morvane
