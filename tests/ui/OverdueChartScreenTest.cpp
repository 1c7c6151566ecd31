/*
 * Reads the overdue chart back from its pixels and text log and checks it against ratings that
 * ComputeOverdue gives for the same recent draws. The bonus mode passed to it must match the one
 * the screen shows, or the expected bar heights are wrong. A history with equal scores covers the
 * chart with no bar above zero.
 */
#include <gtest/gtest.h>

#include "analyses/OverdueRating.h"
#include "resources/CommandIds.h"
#include "support/DrawRows.h"
#include "support/Harness.h"
#include "support/ScreenOpening.h"
#include "text/FormatNumber.h"

namespace morvane {
namespace {

using testing::Harness;
using testing::LastTextAt;
using testing::OpenFromMainMenu;
using testing::PixelAt;

constexpr int kNumbers = kLottoSuper7.numbers;

// Bars stand 12 pixels apart, from x 61 for number 1 to x 613 for number 47.
int BarX(int n) { return 12 * n + 49; }

int MagentaPixels(const ScreenWindow& w) {
    int n = 0;
    // The area takes in all the bars and the guide lines' start at x 45, so a count of zero means
    // that no guide line was drawn.
    for (int y = 20; y < 356; ++y)
        for (int x = 41; x < 630; ++x) n += PixelAt(w, x, y) == colour::Magenta;
    return n;
}

TEST(OverdueScreen, ScaleAndBarsOfTheShippedHistory) {
    Harness h;
    ScreenWindow& w = OpenFromMainMenu(h, Screen::OverdueChart);
    // Labels are 33 pixels apart, from y 347 for 0 up to y 17 for 10.
    for (int i = 0; i <= 10; ++i) {
        const TextRecord* label = LastTextAt(w.TextLog(), 18, 347 - 33 * i);
        ASSERT_NE(label, nullptr) << i;
        EXPECT_EQ(label->text, FormatNumber(i, 2));
        EXPECT_EQ(label->colour, colour::Navy);
    }
    EXPECT_EQ(PixelAt(w, 37, 25), colour::Blue);  // the tick of 10
    const OverdueResult r = ComputeOverdue(h.state.history.RecentDraws, kLottoSuper7, BonusMode::Included);
    int hottest = 0;
    for (int n = 1; n <= kNumbers; ++n) {
        SCOPED_TRACE(n);
        // For example, 66 steps put the bar's top at y 290, beside the label 2 at y 281.
        const int height = r.steps[n];  // one pixel a rating step
        if (height == 0) {  // a stub only
            ++hottest;
            EXPECT_EQ(PixelAt(w, BarX(n), 352), colour::LightGrey);
        } else {  // the bar's top pixel, and its guide line one pixel above it at the axis
            EXPECT_EQ(PixelAt(w, BarX(n), 356 - height), colour::Maroon);
            EXPECT_EQ(PixelAt(w, 45, 354 - height), colour::Magenta);
        }
    }
    // At least one number must have a rating of zero, which also makes sure the stub branch has
    // run.
    EXPECT_GE(hottest, 1);
}

TEST(OverdueScreen, BonusButtonsSwitchTheLabelAndTheRating) {
    Harness h;
    ScreenWindow& w = OpenFromMainMenu(h, Screen::OverdueChart);
    EXPECT_EQ(LastTextAt(w.TextLog(), 350, 5)->text, "Included");
    const QImage with = w.Surface();
    h.Click(Button::BonusExcluded);
    h.Painted();
    EXPECT_EQ(LastTextAt(w.TextLog(), 350, 5)->text, "Excluded");
    // The changed label alone makes the pictures differ, so the loop below checks the bars
    // themselves.
    EXPECT_FALSE(w.Surface() == with);
    const OverdueResult r = ComputeOverdue(h.state.history.RecentDraws, kLottoSuper7, BonusMode::Excluded);
    for (int n = 1; n <= kNumbers; ++n) {
        // Numbers at zero have no bar top to look for.
        if (r.steps[n] > 0) {
            EXPECT_EQ(PixelAt(w, BarX(n), 356 - r.steps[n]), colour::Maroon) << n;
        }
    }
}

TEST(OverdueScreen, EqualScoresDrawEveryBarAtZero) {
    Harness h;
    // Set before the screen opens, so that the first drawing already uses these rows.
    h.state.history = testing::HistoryOfRows(testing::EqualOverdueScores());
    ScreenWindow& w = OpenFromMainMenu(h, Screen::OverdueChart);
    EXPECT_EQ(MagentaPixels(w), 0);
    for (int n = 1; n <= kNumbers; ++n) {
        // Each stub is maroon at y 355 but background by y 352, so it is at most three pixels
        // high.
        EXPECT_EQ(PixelAt(w, BarX(n), 355), colour::Maroon) << n;
        EXPECT_EQ(PixelAt(w, BarX(n), 352), colour::LightGrey) << n;
    }
}

}  // namespace
}  // namespace morvane
