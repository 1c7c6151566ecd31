#pragma once
// Opening the entry screen and entering a draw, as a user would.
#include <gtest/gtest.h>

#include "entry/EntryRules.h"
#include "resources/CommandIds.h"
#include "screens/entry/DrawEntryScreen.h"
#include "screens/entry/EntryGrid.h"
#include "support/Harness.h"
#include "support/SuperSevenLayouts.h"

namespace morvane::testing {

// Opens the entry screen from the date selection, on row `row` of the working table.
inline DrawEntryScreen& OpenEntry(Harness& h, int row) {
    h.Click(Button::OpenEntryDate);
    for (int r = 104; r < row; ++r) h.Click(Button::DrawAhead);
    for (int r = 104; r > row; --r) h.Click(Button::DrawBack);
    h.Click(Button::OpenSubScreen);
    EXPECT_EQ(h.state.ScreenState, Screen::DrawEntry);
    h.Painted();
    return dynamic_cast<DrawEntryScreen&>(h.Top());
}

inline void ClickNumber(Harness& h, int n, MouseButton button = MouseButton::Left) {
    const Box b = kEntryGrid.NumberBox(n);
    h.app->Mouse(h.Top(), button, (b.left + b.right) / 2, (b.top + b.bottom) / 2);
}

inline void EnterDraw(Harness& h, const Draw& d) {
    for (int p = 1; p <= 7; ++p) ClickNumber(h, d[p]);
    ClickNumber(h, d[8], MouseButton::Right);
}

}  // namespace morvane::testing
