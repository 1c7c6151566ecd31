// Every screen, in its opening state and a few others, drawn offscreen and
// compared pixel for pixel with a stored picture. MORVANE_UPDATE_GOLDEN=1
// rewrites the pictures from the current drawing instead of comparing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "resources/CommandIds.h"
#include "screens/analyses/RandomSet.h"
#include "screens/entry/EntryGrid.h"
#include "support/GoldenPicture.h"
#include "support/Harness.h"
#include "support/SuperSevenLayouts.h"

namespace morvane {
namespace {

using testing::Harness;

// A case pairs a name with the steps that bring a fresh Harness from the main menu to the state to
// be drawn. The test body runs the steps and paints once more, then passes the name to
// ExpectGolden to say which stored picture to compare, so renaming a case also changes the picture
// it is held against.
struct GoldenCase {
    const char* name;
    std::function<void(Harness&)> reach;
};

// The ids are pressed in the order given, so the button that opens a screen must come before the
// buttons on that screen. Painting after each click means that the next one meets a screen already
// drawn, as it would in use.
void Clicks(Harness& h, std::initializer_list<int> ids) {
    for (int id : ids) {
        h.Click(id);
        h.Painted();
    }
}

// Each row starts from its own Harness, so no row depends on another and they can be reordered
// freely. Names must stay unique, since the test names are made from them.
const GoldenCase kCases[] = {
    {"main-menu", [](Harness&) {}},
    {"frequency", [](Harness& h) { Clicks(h, {Button::OpenFrequencyAnalyzer}); }},
    {"frequency-bonus-excluded",
     [](Harness& h) { Clicks(h, {Button::OpenFrequencyAnalyzer, Button::BonusExcluded}); }},
    {"frequency-six-weeks",
     [](Harness& h) {
         Clicks(h, {Button::OpenFrequencyAnalyzer});
         // The menu command goes out only once the analyzer is open, because it changes the span
         // of that screen.
         h.Menu(Menu::PastSixWeeks);
     }},
    {"regression", [](Harness& h) { Clicks(h, {Button::OpenRegressionAnalyzer}); }},
    {"regression-bonus-excluded-number-up",
     [](Harness& h) {
         Clicks(h, {Button::OpenRegressionAnalyzer, Button::BonusExcluded, Button::NumberUp});
     }},
    {"regression-number-47",
     [](Harness& h) {
         Clicks(h, {Button::OpenRegressionAnalyzer});
         h.Menu(Menu::LastTestedNumber);
     }},
    {"conjunction", [](Harness& h) { Clicks(h, {Button::OpenConjunctionAnalyzer}); }},
    {"conjunction-bonus-excluded",
     [](Harness& h) { Clicks(h, {Button::OpenConjunctionAnalyzer, Button::BonusExcluded}); }},
    {"conjunction-three-months",
     [](Harness& h) {
         Clicks(h, {Button::OpenConjunctionAnalyzer});
         h.Menu(Menu::PastThreeMonths);
     }},
    {"overdue", [](Harness& h) { Clicks(h, {Button::OpenOverdueChart}); }},
    {"overdue-bonus-excluded",
     [](Harness& h) { Clicks(h, {Button::OpenOverdueChart, Button::BonusExcluded}); }},
    {"chart-date", [](Harness& h) { Clicks(h, {Button::OpenFrequencyChartDate}); }},
    {"chart-date-eight-back",
     [](Harness& h) { Clicks(h, {Button::OpenFrequencyChartDate, Button::EightBack}); }},
    {"patterns", [](Harness& h) { Clicks(h, {Button::OpenPatterns}); }},
    {"patterns-bonus-excluded",
     [](Harness& h) { Clicks(h, {Button::OpenPatterns, Button::BonusExcluded}); }},
    {"entry-date", [](Harness& h) { Clicks(h, {Button::OpenEntryDate}); }},
    {"entry-date-one-ahead",
     [](Harness& h) { Clicks(h, {Button::OpenEntryDate, Button::DrawAhead}); }},
    {"graph-date", [](Harness& h) { Clicks(h, {Button::OpenTrendGraphDate}); }},
    {"graph-date-last-draw",
     [](Harness& h) { Clicks(h, {Button::OpenTrendGraphDate, Button::LastDraw}); }},
    {"skipping-habit", [](Harness& h) { Clicks(h, {Button::OpenSkippingHabit}); }},
    {"skipping-habit-bonus-excluded-number-up",
     [](Harness& h) { Clicks(h, {Button::OpenSkippingHabit, Button::BonusExcluded, Button::NumberUp}); }},
    {"random-numbers",
     [](Harness& h) {
         // The set is fixed before the screen opens, so the picture shows known numbers instead of
         // chance ones.
         RandomSetOf(h.state).set = {3, 9, 17, 25, 33, 41, 47};
         Clicks(h, {Button::OpenRandomNumbers});
     }},
    {"random-numbers-other-set",
     [](Harness& h) {
         // This set is out of ascending order, unlike the one above, so the picture also covers
         // numbers in mixed order.
         RandomSetOf(h.state).set = {46, 1, 20, 38, 12, 7, 29};
         Clicks(h, {Button::OpenRandomNumbers});
     }},
    {"frequency-chart",
     [](Harness& h) { Clicks(h, {Button::OpenFrequencyChartDate, Button::OpenSubScreen}); }},
    {"frequency-chart-bonus-excluded-earlier",
     [](Harness& h) {
         // EightBack has to come before OpenSubScreen: it moves the date on the panel, and the
         // chart is then opened from that date.
         Clicks(h, {Button::OpenFrequencyChartDate, Button::EightBack, Button::OpenSubScreen,
                    Button::BonusExcluded});
     }},
    {"trend-graph",
     [](Harness& h) { Clicks(h, {Button::OpenTrendGraphDate, Button::OpenSubScreen}); }},
    {"trend-graph-newest-number-8-excluded",
     [](Harness& h) {
         Clicks(h, {Button::OpenTrendGraphDate, Button::LastDraw});
         // The tested number is written straight into the state between the two groups of clicks,
         // so the graph already opens on 8.
         h.state.TestedNumber = 8;
         Clicks(h, {Button::OpenSubScreen, Button::BonusExcluded});
     }},
    {"draw-entry", [](Harness& h) { Clicks(h, {Button::OpenEntryDate, Button::OpenSubScreen}); }},
    {"draw-entry-next-draw-numbers",
     [](Harness& h) {
         Clicks(h, {Button::OpenEntryDate, Button::DrawAhead, Button::OpenSubScreen});
         // Two numbers and a bonus on the blank draw's grid.
         for (auto [n, button] : {std::pair{5, MouseButton::Left}, std::pair{33, MouseButton::Left},
                                  std::pair{21, MouseButton::Right}}) {
             // The click lands in the middle of the number's box, taken from the grid's own
             // layout, so the case follows the grid if it moves. The division is whole: edges at
             // 10 and 31 would give 20.
             const Box b = kEntryGrid.NumberBox(n);
             h.app->Mouse(h.Top(), button, (b.left + b.right) / 2, (b.top + b.bottom) / 2);
         }
     }},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in GoldenCase's namespace.
// Without it a failure would print the struct's raw bytes.
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class GoldenScreens : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenScreens, MatchTheStoredPicture) {
    const GoldenCase& c = GetParam();
    Harness h;
    c.reach(h);
    // Painted is called again here because some cases end on a menu command or a mouse click, and
    // the main menu case does nothing at all.
    testing::ExpectGolden(h.Painted().Surface(), c.name);
}

// The empty first argument leaves the suite without a prefix. GoogleTest wants names of letters,
// digits and underscores, so the hyphenated case names go through GoldenTestName.
INSTANTIATE_TEST_SUITE_P(, GoldenScreens, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             return testing::GoldenTestName(info.param.name);
                         });

}  // namespace
}  // namespace morvane
