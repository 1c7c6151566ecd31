#pragma once
// What a painted screen tells a screen reader: the screen answers with a list
// of plain items (a text, a bar, a cell, a number box) in reading order, and
// one accessible interface, the same for every screen, shows them as the
// window's children before its buttons. The picture itself is untouched.
#include <QAccessible>
#include <QRect>
#include <QString>
#include <string_view>
#include <vector>

namespace morvane {

struct ScreenItem {
    QAccessible::Role role = QAccessible::StaticText;
    QString name;
    QRect rect;              // in the screen's coordinates
    bool checkable = false;  // a box that can be picked
    bool checked = false;
    bool selected = false;   // the one chosen among its like, as a calendar's day
};

// A text drawn at (x, y) in the screens' font, as a screen reader reads it.
ScreenItem TextItem(int x, int y, std::string_view text);
// A text item that reads `name` over the text drawn at (x, y), such as a
// label and its value read as one.
ScreenItem TextItem(int x, int y, std::string_view drawn, const QString& name);

// Makes every ScreenWindow answer through that interface; call once, after
// the application object exists. Calling it again does nothing.
void InstallScreenAccessibility();

}  // namespace morvane
