/*
 * Paints the shared random set as large digits, one coloured box a number, and describes the same
 * numbers to a screen reader. The set is held in the shared state and not in the screen, so it
 * outlives the screen. Paint sorts it there in place, then builds each digit from cells on a
 * raster of 7 rows by 3 columns.
 */
#include "screens/analyses/RandomNumbersScreen.h"

#include <QCoreApplication>
#include <array>

#include "analyses/RandomNumbers.h"
#include "framework/Primitives.h"
#include "framework/SharedState.h"
#include "resources/CommandIds.h"
#include "screens/analyses/RandomSet.h"

namespace morvane {
namespace {

constexpr std::array<ButtonLayout, 2> kButtons{{
    {.id = Button::GenerateRandom, .caption = QT_TRANSLATE_NOOP("ScreenButton", "Generate New Random Numbers"),
     .x = 7, .y = 386, .width = 410, .height = 50},
    {.id = Button::Exit, .caption = QT_TRANSLATE_NOOP("ScreenButton", "Exit"), .x = 417, .y = 386, .width = 215, .height = 50},
}};

struct BoxColours {
    Rgb outline, digits;
};
// One entry a box, picked by the box's place from the left, so the game's drawn count must not
// exceed these seven.
constexpr std::array<BoxColours, 7> kColours{{
    {colour::Yellow, colour::Blue},
    {colour::Green, colour::Orange},
    {colour::Cyan, colour::Magenta},
    {colour::Magenta, colour::Yellow},
    {colour::Red, colour::Green},
    {colour::Blue, colour::Red},
    {colour::Yellow, colour::Amber},
}};

// Ten one-pixel vertical lines with the selected pen; each line's end point
// is left out, so a cell covers y .. y + 19.
void FillCell(DeviceContext& dc, int x, int y) {
    for (int i = 0; i < 10; ++i) {
        dc.MoveTo(x + i, y);
        dc.LineTo(x + i, y + 20);
    }
}

}  // namespace

RandomNumbersScreen::RandomNumbersScreen(ScreenHost& app, const ScreenIdentity& identity)
    : ScreenWindow(app, identity, kButtons) {}

void RandomNumbersScreen::Paint(DeviceContext& dc) {
    FrameBox(dc, 1, 1, 636, 438, 3, colour::Magenta);
    // A reference, so the sort below reorders the shared set itself; sorting it again at the next
    // paint changes nothing.
    NumberSet& set = RandomSetOf(state()).set;
    const int count = state().history.game.drawn;
    SortRandomSet(set, count);
    for (int j = 0; j < count; ++j) {
        // This pen must stay selected until the last FillCell of the box, which takes its colour
        // from it; the old pen goes back at the end of the pass.
        const Pen old = dc.SelectPen({PenStyle::Solid, 1, kColours[j].digits});
        const RandomBoxLayout box = RandomBox(j, count);
        FillBox(dc, box.left, box.top, box.right, box.bottom, 5, kColours[j].outline);
        const int n = set[j];
        // 34 splits into 3 and 4. 7 gives tens 0, which is not drawn, so a single digit stands in
        // the units place without a leading zero.
        const int tens = n >= 10 ? n / 10 : 0;
        const int units = n >= 10 ? n % 10 : n;
        for (int r = 0; r < 7; ++r) {
            for (int c = 0; c < 3; ++c) {
                if (tens > 0 && DigitCellFilled(tens, r, c)) FillCell(dc, TensCellX(j, c, count), DigitCellY(j, r));
                if (DigitCellFilled(units, r, c)) FillCell(dc, UnitsCellX(j, c, count), DigitCellY(j, r));
            }
        }
        dc.SelectPen(old);
    }
    // For a screen reader: each box's number, left to right.
    std::vector<ScreenItem> items;
    for (int j = 0; j < count; ++j) {
        const RandomBoxLayout box = RandomBox(j, count);
        // QRect counts its second corner as inside, so one pixel comes off the box's right and
        // bottom edges.
        items.push_back({.role = QAccessible::StaticText,
                         .name = QCoreApplication::translate("RandomNumbersScreen", "Random number %1 of %2: %3")
                                     .arg(j + 1)
                                     .arg(count)
                                     .arg(set[j]),
                         .rect = QRect(QPoint(box.left, box.top), QPoint(box.right - 1, box.bottom - 1))});
    }
    Describe(std::move(items));
}

}  // namespace morvane
