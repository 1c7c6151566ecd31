// The screens of one tested number, the random numbers, the Number to Test
// menu and the help on Lotto Max (1..49, then 1..50 twice a week) and Lotto
// 6/49 (six numbers and a bonus of 1..49), beside Lotto Super 7.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "analyses/GamePeriods.h"
#include "analyses/RandomNumbers.h"
#include "analyses/TrendGraph.h"
#include "app/ShellCommands.h"
#include "history/Game.h"
#include "history/GameCalendar.h"
#include "history/IsoDates.h"
#include "resources/CommandIds.h"
#include "resources/DialogResource.h"
#include "resources/MenuResource.h"
#include "screens/analyses/DrawColumns.h"
#include "screens/analyses/PatternsScreen.h"
#include "screens/analyses/RandomSet.h"
#include "support/GoldenPicture.h"
#include "support/Harness.h"
#include "support/ScreenOpening.h"

namespace morvane {
namespace {

using testing::Harness;
using testing::OpenFromMainMenu;
using testing::PixelAt;
using testing::TextAt;

void Clicks(Harness& h, std::initializer_list<int> ids) {
    for (int id : ids) {
        h.Click(id);
        h.Painted();
    }
}

// The draw of `game` on the date `iso`.
int DrawOnDate(GameId game, const char* iso) {
    const std::optional<int> day = ReadDayNumber(iso);
    const std::optional<int> draw = day ? GameCalendar::Of(game).DrawOn(*day) : std::nullopt;
    EXPECT_TRUE(draw.has_value()) << iso;
    return draw.value_or(0);
}

void OpenTrendFrom(Harness& h, GameId game, const char* iso) {
    Clicks(h, {Button::OpenTrendGraphDate});
    h.state.SelectedDraw = DrawOnDate(game, iso);
    Clicks(h, {Button::OpenSubScreen});
}

struct GoldenCase {
    const char* name;
    GameId game;
    std::function<void(Harness&)> reach;
};

const GoldenCase kCases[] = {
    {"max-regression", GameId::Max, [](Harness& h) { Clicks(h, {Button::OpenRegressionAnalyzer}); }},
    {"max-regression-number-50", GameId::Max,
     [](Harness& h) {
         Clicks(h, {Button::OpenRegressionAnalyzer});
         h.Menu(Menu::TestedNumberBase + 50);
     }},
    {"max-patterns", GameId::Max, [](Harness& h) { Clicks(h, {Button::OpenPatterns}); }},
    {"max-skipping-habit", GameId::Max, [](Harness& h) { Clicks(h, {Button::OpenSkippingHabit}); }},
    {"max-skipping-habit-since-day-one", GameId::Max,
     [](Harness& h) {
         Clicks(h, {Button::OpenSkippingHabit});
         h.Menu(Menu::SinceDayOne);
     }},
    {"max-trend-graph", GameId::Max, [](Harness& h) { OpenTrendFrom(h, GameId::Max, "2024-01-02"); }},
    {"max-random-numbers", GameId::Max,
     [](Harness& h) {
         RandomSetOf(h.state).set = {3, 9, 17, 25, 33, 41, 50};
         Clicks(h, {Button::OpenRandomNumbers});
     }},
    {"649-regression", GameId::Lotto649, [](Harness& h) { Clicks(h, {Button::OpenRegressionAnalyzer}); }},
    {"649-patterns", GameId::Lotto649, [](Harness& h) { Clicks(h, {Button::OpenPatterns}); }},
    {"649-skipping-habit", GameId::Lotto649, [](Harness& h) { Clicks(h, {Button::OpenSkippingHabit}); }},
    {"649-trend-graph", GameId::Lotto649,
     [](Harness& h) { OpenTrendFrom(h, GameId::Lotto649, "2025-06-04"); }},
    {"649-random-numbers", GameId::Lotto649,
     [](Harness& h) {
         RandomSetOf(h.state).set = {3, 9, 17, 25, 38, 49, 0};
         Clicks(h, {Button::OpenRandomNumbers});
     }},
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class NumberScreensGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(NumberScreensGolden, MatchTheStoredPicture) {
    const GoldenCase& c = GetParam();
    Harness h(c.game);
    c.reach(h);
    testing::ExpectGolden(h.Painted().Surface(), c.name);
}

INSTANTIATE_TEST_SUITE_P(, NumberScreensGolden, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             return testing::GoldenTestName(info.param.name);
                         });

// Every number's band of the patterns grid lies between the heading and the
// ticks below the grid, one after the other without overlap, and a column of
// every draw of two years stands inside the frame, apart from its neighbours.
TEST(NumberScreensLayout, GridRowsAndDrawColumnsFitTheClientArea) {
    constexpr int kHeadingBottom = 20, kTicksTop = 357;
    for (int numbers : {47, 49, 50}) {
        SCOPED_TRACE(numbers);
        const PatternsGrid grid = PatternsGridFor(numbers);
        EXPECT_GE(grid.rowPitch, 6) << "a band too thin to read";
        EXPECT_GE(grid.BandTop(1), kHeadingBottom);
        for (int v = 1; v <= numbers; ++v) {
            // The mark fills the band but its top row; the next band starts after it.
            const int markBottom = grid.BandTop(v) + grid.rowPitch;
            EXPECT_LT(markBottom, kTicksTop) << v;
            if (v < numbers) EXPECT_EQ(grid.BandTop(v + 1), markBottom) << v;
            EXPECT_EQ(grid.NumberAt(grid.BandTop(v), numbers), v);
            EXPECT_EQ(grid.NumberAt(markBottom - 1, numbers), v);
        }
        EXPECT_EQ(grid.NumberAt(grid.BandTop(numbers) + grid.rowPitch, numbers), 0);
    }
    // Lotto Super 7's grid stays as it was: 7-pixel bands from y 24 to 352.
    EXPECT_EQ(PatternsGridFor(47).rowPitch, 7);
    EXPECT_EQ(PatternsGridFor(47).BandTop(47) + 7, 353);

    for (int draws : {0, 60, 104, 156, 208}) {
        SCOPED_TRACE(draws);
        const DrawColumns columns = DrawColumnsFor(draws);
        EXPECT_GE(columns.columns, draws);
        EXPECT_GE(columns.pitch, 3) << "two-pixel marks would touch";
        EXPECT_GE(columns.X(1), 5);  // right of the three-pixel frame
        EXPECT_EQ(columns.X(columns.columns), DrawColumns::kNewestX);
        if (draws > 0) EXPECT_EQ(columns.XOfDraw(draws, draws), DrawColumns::kNewestX);
    }
    const DrawColumns weekly = DrawColumnsFor(104);
    for (int k = 1; k <= 104; ++k) EXPECT_EQ(weekly.X(k), 6 * k + 4) << k;
}

// The boxes of a set of 6 or 7 stand inside the client area above the
// buttons, none over another, the set centred across the screen.
TEST(NumberScreensLayout, RandomBoxesFitApart) {
    constexpr int kButtonsTop = 386;
    for (int count : {6, 7}) {
        SCOPED_TRACE(count);
        for (int j = 0; j < count; ++j) {
            const RandomBoxLayout b = RandomBox(j, count);
            EXPECT_GE(b.left, 3);
            EXPECT_LE(b.right, 636);
            EXPECT_GE(b.top, 3);
            EXPECT_LT(b.bottom, kButtonsTop);
            EXPECT_GE(TensCellX(j, 0, count), b.left + 5);
            EXPECT_LE(UnitsCellX(j, 2, count) + 10, b.right - 5);
            for (int k = 0; k < j; ++k) {
                const RandomBoxLayout o = RandomBox(k, count);
                const bool apart = b.left > o.right || o.left > b.right || b.top > o.bottom || o.top > b.bottom;
                EXPECT_TRUE(apart) << j << " over " << k;
            }
        }
        const int left = RandomBox(0, count).left, right = RandomBox(count - 1, count).right;
        EXPECT_NEAR(left + right, 640, 2);
    }
}

struct GameCase {
    GameId game;
    int numbers, drawn;
};
constexpr GameCase kGames[] = {{GameId::Super7, 47, 7}, {GameId::Max, 50, 7}, {GameId::Lotto649, 49, 6}};

// The program of a game: Lotto Super 7's built-in history, the others' whole life.
std::unique_ptr<Harness> ProgramOf(GameId game) {
    return game == GameId::Super7 ? std::make_unique<Harness>() : std::make_unique<Harness>(game);
}

// A click on any row of a band indicates its number at once, and the newest
// draw's marks of that number turn yellow.
TEST(NumberScreensPatterns, AClickPicksTheNumberUnderIt) {
    for (const GameCase& g : kGames) {
        SCOPED_TRACE(g.numbers);
        auto h = ProgramOf(g.game);
        ScreenWindow& w = OpenFromMainMenu(*h, Screen::Patterns);
        const PatternsGrid grid = PatternsGridFor(g.numbers);
        for (int v = 1; v <= g.numbers; ++v) {
            for (int y : {grid.BandTop(v), grid.BandCentre(v), grid.BandTop(v) + grid.rowPitch - 1}) {
                h->state.TestedNumber = v == 1 ? 2 : 1;
                h->app->Mouse(w, MouseButton::Left, 300, y);
                EXPECT_EQ(h->state.TestedNumber, v) << "y " << y;
            }
        }
        const HistoryPeriods periods = PeriodsOf(h->state.history);
        const Draw& newest = h->state.history.DrawArchive.back();
        const int x = DrawColumnsFor(periods.length[1]).X(DrawColumnsFor(periods.length[1]).columns);
        for (int j = 1; j <= g.drawn; ++j) {
            h->app->Mouse(w, MouseButton::Left, 300, grid.BandCentre(newest[j]));
            EXPECT_EQ(PixelAt(w, x, grid.BandTop(newest[j]) + 3), colour::Yellow) << newest[j];
        }
        const int below = grid.BandTop(g.numbers) + grid.rowPitch;
        h->state.TestedNumber = 5;
        h->app->Mouse(w, MouseButton::Left, 300, below);
        EXPECT_EQ(h->state.TestedNumber, 5) << "a click below the last band";
    }
}

// The regression marks every draw of the last two years that holds the
// number: 208 columns on the games drawn twice a week.
TEST(NumberScreensRegression, MarksEachDrawOfTwoYears) {
    const struct {
        GameId game;
        int number, columns;
        const char* expected;  // with the bonus counted
    } cases[] = {{GameId::Max, 50, 208, "{16.00%}"}, {GameId::Max, 1, 208, "{16.00%}"},
                 {GameId::Lotto649, 49, 208, "{14.29%}"}, {GameId::Super7, 47, 104, "{17.02%}"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        auto h = ProgramOf(c.game);
        h->state.TestedNumber = c.number;
        ScreenWindow& w = OpenFromMainMenu(*h, Screen::RegressionAnalyzer);
        const HistoryPeriods periods = PeriodsOf(h->state.history);
        ASSERT_EQ(periods.length[1], c.columns);
        const DrawColumns columns = DrawColumnsFor(c.columns);
        const GameShape& game = h->state.history.game;
        int holding = 0;
        for (int row = 1; row <= c.columns; ++row) {
            const Draw& d = h->state.history.DrawArchive[periods.FirstDraw(1) + row - 1];
            bool holds = false;
            for (int j = 1; j <= game.drawn + game.bonus; ++j) holds |= d[j] == c.number;
            holding += holds;
            // A mark is purple from y 95 to 365 where no period's line crosses it.
            int purple = 0;
            for (int y = 96; y < 365; ++y) purple += PixelAt(w, columns.X(row), y) == colour::Purple;
            if (holds) EXPECT_GT(purple, 200) << "row " << row;
            else EXPECT_EQ(purple, 0) << "row " << row;
        }
        EXPECT_GT(holding, 0);
        EXPECT_EQ(TextAt(w, 570, 18), c.expected);
        EXPECT_EQ(TextAt(w, 610, 3), FormatNumber(c.number, 2));
    }
}

// "Number to Test" offers the game's numbers in popups of seven, captions in
// the column style of Lotto Super 7's, and its commands reach the game's last number.
TEST(NumberToTestMenu, OffersTheGamesNumbers) {
    const struct {
        int numbers;
        const char* lastCaption;
    } cases[] = {{47, " 43  44  45  46  47"}, {49, " 43  44  45  46  47  48  49"}, {50, " 50"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.numbers);
        for (const char* name : {"menu2", "menu9", "menu_2"}) {
            const MenuItem& popup = FindMenu(name, {c.numbers, GameTitles()})->popups.front();
            ASSERT_EQ(std::string(popup.text), "Number to Test");
            ASSERT_EQ(popup.items.size(), static_cast<std::size_t>((c.numbers + 6) / 7));
            EXPECT_EQ(std::string(popup.items[1].text), "   8    9  10  11  12  13  14");
            EXPECT_EQ(std::string(popup.items.back().text), c.lastCaption);
            int next = 1;
            for (const MenuItem& sub : popup.items)
                for (const MenuItem& item : sub.items) {
                    EXPECT_EQ(item.command, Menu::TestedNumberBase + next);
                    EXPECT_EQ(std::string(item.text), next < 8 ? std::to_string(next)
                                                               : (next < 10 ? "  " : "") + std::to_string(next));
                    ++next;
                }
            EXPECT_EQ(next, c.numbers + 1);
        }
    }
    EXPECT_EQ(FindMenu("menu2", {47, GameTitles()}), FindMenu("menu2", {47, GameTitles()}));
    EXPECT_EQ(FindMenu("menu2", {51, GameTitles()}), nullptr);
}

// On a screen the menu holds the game's numbers; choosing the last tests it,
// and a number past the game's range changes nothing.
TEST(NumberToTestMenu, TheScreensMenuChoosesTheGamesNumbers) {
    for (const GameCase& g : kGames) {
        SCOPED_TRACE(g.numbers);
        auto h = ProgramOf(g.game);
        ScreenWindow& w = OpenFromMainMenu(*h, Screen::SkippingHabit);
        const std::vector<int> commands = w.MenuCommands();
        EXPECT_EQ(std::count_if(commands.begin(), commands.end(),
                                [](int c) { return c > Menu::TestedNumberBase && c <= Menu::LastTestedNumberOfAnyGame; }),
                  g.numbers);
        h->Menu(Menu::TestedNumberBase + g.numbers);
        EXPECT_EQ(h->state.TestedNumber, g.numbers);
        EXPECT_EQ(TextAt(h->Painted(), 610, 7), std::to_string(g.numbers) + "  ");
        h->Menu(Menu::TestedNumberBase + 3);
        if (g.numbers < kMostNumbers) {
            h->Menu(Menu::LastTestedNumberOfAnyGame);
            EXPECT_EQ(h->state.TestedNumber, 3) << "past the range";
        }
        h->Click(Button::NumberDown);
        h->Click(Button::NumberDown);
        h->Click(Button::NumberDown);
        EXPECT_EQ(h->state.TestedNumber, g.numbers) << "down from 1 wraps to the game's last";
    }
}

// The skipping table counts over the game's periods and says so, each
// heading wide enough to erase the one before.
TEST(NumberScreensSkipping, HeadingsNameTheGamesPeriods) {
    const struct {
        GameId game;
        const char* twoYears;
        const char* dayOne;
    } cases[] = {{GameId::Max, "  Past 2 Years - 208 Draws", "  Draws since September 25, 2009"},
                 {GameId::Lotto649, "  Past 2 Years - 208 Draws", "  Draws since June 12, 1982"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dayOne);
        Harness h(c.game);
        ScreenWindow& w = OpenFromMainMenu(h, Screen::SkippingHabit);
        const std::string period1 = TextAt(w, 240, 7);
        EXPECT_EQ(period1.substr(0, std::string(c.twoYears).size()), c.twoYears);
        h.Menu(Menu::SinceDayOne);
        const std::string period6 = TextAt(w, 240, 7);
        EXPECT_EQ(period6.substr(0, std::string(c.dayOne).size()), c.dayOne);
        EXPECT_EQ(TextAt(w, 200, 7), std::to_string(h.state.history.DrawArchive.size()));
        EXPECT_EQ(period1.size(), period6.size());
        EXPECT_LE(period1.size(), 32u);
        h.Menu(Menu::PastSixWeeks);
        EXPECT_EQ(TextAt(w, 240, 7).substr(0, 25), "  Past 6 Weeks - 12 Draws");
    }
}

// The trend names the weekdays of the game's draws and steps by the range of
// the era graphed.
TEST(NumberScreensTrend, DatesAndLevelsAreTheGames) {
    const struct {
        GameId game;
        const char* from;
        const char* fromText;
        const char* toText;  // 600 draws on, or the newest
    } cases[] = {
        {GameId::Max, "2019-05-10", "Friday May 10, 2019", "Tuesday  February  4, 2025"},
        {GameId::Max, "2019-05-14", "Tuesday May 14, 2019", "Friday  February  7, 2025"},
        {GameId::Max, "2024-01-02", "Tuesday January  2, 2024", "Friday  November 27, 2026"},
        {GameId::Lotto649, "2025-06-04", "Wednesday June  4, 2025", "Wednesday  November 25, 2026"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        Harness h(c.game);
        OpenTrendFrom(h, c.game, c.from);
        ScreenWindow& w = h.Painted();
        EXPECT_EQ(TextAt(w, 140, 5), c.fromText);
        EXPECT_EQ(TextAt(w, 140, 20), c.toText);
    }
}

// Lotto Max's 50 graphed from the game's first draw: its line stays on the
// zero row over the draws before 2019-05-14, where 50 was not in play, and
// leaves it on the draws after, where each step's row is the analysis's.
TEST(NumberScreensTrend, FiftysLineIsFlatUntilItIsInPlay) {
    Harness h(GameId::Max);
    h.state.TestedNumber = 50;
    OpenTrendFrom(h, GameId::Max, "2009-09-25");
    ScreenWindow& w = h.Painted();
    const int first50 = DrawOnDate(GameId::Max, "2019-05-14");
    const TrendResult r = ComputeTrend(h.state.history, 0, 50, h.state.BonusMode);
    ASSERT_EQ(r.steps.size(), 600u);
    for (int k = 0; k < first50; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(PixelAt(w, 8 + k, 220), colour::Red);
        ASSERT_NE(PixelAt(w, 8 + k, 214), colour::Red);
        ASSERT_NE(PixelAt(w, 8 + k, 226), colour::Red);
    }
    int offZero = 0;
    for (int k = first50; k < 600; ++k) {
        const int row = TrendRow(r, static_cast<std::size_t>(k), 220);
        EXPECT_EQ(PixelAt(w, 8 + k, row), colour::Red) << k;
        offZero += row != 220;
    }
    EXPECT_GT(offZero, 50);
}

// Seeded sets of each game: the game's count of distinct numbers, every one
// of its current range, each number of the range reached; the rest stay 0.
TEST(NumberScreensRandom, SetsComeFromTheGamesRange) {
    for (const GameCase& g : kGames) {
        SCOPED_TRACE(g.numbers);
        RandomSetGenerator generator(20261224);
        const GameShape shape{g.numbers, g.drawn, 1};
        std::set<int> seen;
        for (int k = 0; k < 400; ++k) {
            const NumberSet set = generator.GenerateRandomSet(shape);
            const std::set<int> distinct(set.begin(), set.begin() + g.drawn);
            EXPECT_EQ(distinct.size(), static_cast<std::size_t>(g.drawn));
            EXPECT_GE(*distinct.begin(), 1);
            EXPECT_LE(*distinct.rbegin(), g.numbers);
            for (int i = g.drawn; i < 7; ++i) EXPECT_EQ(set[i], 0);
            seen.insert(distinct.begin(), distinct.end());
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(g.numbers));
    }
}

// The button draws the shown game's set, and the screen sorts the game's count alone.
TEST(NumberScreensRandom, TheButtonDrawsTheGamesSet) {
    for (const GameCase& g : kGames) {
        SCOPED_TRACE(g.numbers);
        auto h = ProgramOf(g.game);
        OpenFromMainMenu(*h, Screen::RandomNumbers);
        h->Click(Button::GenerateRandom);
        h->Painted();
        const NumberSet& set = RandomSetOf(h->state).set;
        EXPECT_TRUE(std::is_sorted(set.begin(), set.begin() + g.drawn));
        EXPECT_GE(set[0], 1);
        EXPECT_LE(set[g.drawn - 1], g.numbers);
        if (g.drawn < 7) EXPECT_EQ(set[6], 0);
    }
}

std::string AllTexts(const DialogResource& d) {
    std::string all = d.caption;
    for (const DialogControl& c : d.controls) all.append("\n").append(c.text);
    return all;
}

// Every help dialog reads for the game shown: its title and first draw in
// place of Lotto Super 7's, its count of random numbers; each text still
// inside its dialog. Lotto Super 7's dialogs are its own.
TEST(NumberScreensHelp, EveryDialogNamesTheGame) {
    const struct {
        GameId game;
        const char* title;
        const char* dayOne;
        const char* random;
    } cases[] = {
        {GameId::Max, "Lotto Max", "Friday September 25, 2009", "Generate a Set of 7 Random Numbers."},
        {GameId::Lotto649, "Lotto 6/49", "Saturday June 12, 1982", "Generate a Set of 6 Random Numbers."},
    };
    for (const DialogResource& own : HelpDialogs())
        EXPECT_EQ(HelpDialogFor(own.name, HelpGameOf(GameId::Super7)), &own) << own.name;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const HelpGame game = HelpGameOf(c.game);
        EXPECT_EQ(game.title, c.title);
        EXPECT_EQ(game.dayOne, c.dayOne);
        int namingDayOne = 0;
        for (const DialogResource& own : HelpDialogs()) {
            const DialogResource* d = HelpDialogFor(own.name, game);
            ASSERT_NE(d, nullptr);
            const std::string texts = AllTexts(*d);
            EXPECT_EQ(texts.find("Super 7"), std::string::npos) << own.name;
            EXPECT_EQ(texts.find("1994"), std::string::npos) << own.name;
            EXPECT_EQ(texts.find("47"), std::string::npos) << own.name;
            namingDayOne += texts.find(c.dayOne) != std::string::npos;
            for (std::size_t i = 0; i < d->controls.size(); ++i) {
                const DialogControl& ctl = d->controls[i];
                if (ctl.cx != own.controls[i].cx) EXPECT_LE(ctl.x + ctl.cx, d->cx) << ctl.text;
            }
        }
        EXPECT_EQ(namingDayOne, 5);  // the three of the frequency chart, the trend's date screen and the skipping table
        EXPECT_EQ(std::string(HelpDialogFor("DIALOG_0", game)->controls[0].text), c.random);
        EXPECT_NE(AllTexts(*HelpDialogFor("DIALOG_5", game)).find(std::string("Canadian ") + c.title),
                  std::string::npos);
    }
}

}  // namespace
}  // namespace morvane
