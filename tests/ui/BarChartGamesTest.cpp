// The bar charts of Lotto Max and Lotto 6/49: 49 or 50 bars placed to fit,
// the periods counted in draws of the game's own calendar, the frequency
// chart across the change of Lotto Max's range, and a game of few draws.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <algorithm>
#include <functional>
#include <span>
#include <string>

#include "framework/SystemFont.h"
#include "history/DateTexts.h"
#include "history/GameCalendar.h"
#include "history/IsoDates.h"
#include "report/AnalysisReports.h"
#include "resources/CommandIds.h"
#include "screens/analyses/BarChart.h"
#include "screens/analyses/ConjunctionAnalyzerScreen.h"
#include "screens/analyses/FrequencyChartScreen.h"
#include "support/GoldenPicture.h"
#include "support/Harness.h"
#include "support/ScreenOpening.h"

namespace morvane {
namespace {

using testing::GameDraws;
using testing::Harness;
using testing::LastTextAt;
using testing::OpenFromMainMenu;
using testing::PixelAt;
using testing::TextAt;

// The first day Lotto Max draws from 1..50.
int FiftiesFirstDay() { return *ReadDayNumber("2019-05-14"); }

// Whether `number` stands among the first `positions` of `d`.
bool Holds(const Draw& d, int number, int positions) {
    for (int p = 1; p <= positions; ++p)
        if (d[p] == number) return true;
    return false;
}

// The draws of `draws` holding `number` among their first `positions`.
int DrawsHolding(std::span<const Draw> draws, int number, int positions) {
    return static_cast<int>(
        std::count_if(draws.begin(), draws.end(), [&](const Draw& d) { return Holds(d, number, positions); }));
}

// Opens the frequency chart at the draw the chart date screen shows after
// `steps` (menu commands); its "To:" text is the one the date screen made.
ScreenWindow& OpenFrequencyChart(Harness& h, std::initializer_list<int> steps) {
    h.Click(Button::OpenFrequencyChartDate);
    h.Painted();
    for (int command : steps) h.Menu(command);
    h.Painted();
    EXPECT_EQ(h.state.DateCountText,
              DateCountText(DateText(DrawDate(h.state.history.gameId, h.state.SelectedDraw)), h.state.SelectedDraw));
    h.Click(Button::OpenSubScreen);
    EXPECT_EQ(h.state.ScreenState, Screen::FrequencyChart);
    return h.Painted();
}

struct GoldenCase {
    const char* name;
    GameId game;
    std::function<void(Harness&)> reach;
};

const GoldenCase kGoldens[] = {
    {"max-frequency", GameId::Max, [](Harness& h) { OpenFromMainMenu(h, Screen::FrequencyAnalyzer); }},
    {"max-frequency-six-weeks", GameId::Max,
     [](Harness& h) {
         OpenFromMainMenu(h, Screen::FrequencyAnalyzer);
         h.Menu(Menu::PastSixWeeks);
     }},
    {"max-conjunction", GameId::Max,
     [](Harness& h) {
         ScreenWindow& w = OpenFromMainMenu(h, Screen::ConjunctionAnalyzer);
         const BarPlacement bars = BarsFor(50);
         h.app->Mouse(w, MouseButton::Left, bars.BarX(50), 200);
     }},
    {"max-overdue", GameId::Max, [](Harness& h) { OpenFromMainMenu(h, Screen::OverdueChart); }},
    {"max-frequency-chart", GameId::Max, [](Harness& h) { OpenFrequencyChart(h, {Menu::Back1000}); }},
    {"max-frequency-chart-50", GameId::Max, [](Harness& h) { OpenFrequencyChart(h, {}); }},
    {"649-frequency", GameId::Lotto649, [](Harness& h) { OpenFromMainMenu(h, Screen::FrequencyAnalyzer); }},
    {"649-conjunction", GameId::Lotto649,
     [](Harness& h) {
         h.state.TestedNumber = 49;
         OpenFromMainMenu(h, Screen::ConjunctionAnalyzer);
     }},
    {"649-overdue", GameId::Lotto649, [](Harness& h) { OpenFromMainMenu(h, Screen::OverdueChart); }},
    {"649-frequency-chart", GameId::Lotto649, [](Harness& h) { OpenFrequencyChart(h, {}); }},
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class BarChartGoldens : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(BarChartGoldens, MatchTheStoredPicture) {
    const GoldenCase& c = GetParam();
    Harness h(c.game);
    c.reach(h);
    testing::ExpectGolden(h.Painted().Surface(), c.name);
}

INSTANTIATE_TEST_SUITE_P(, BarChartGoldens, ::testing::ValuesIn(kGoldens),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             return testing::GoldenTestName(info.param.name);
                         });

// The widest character a number label may hold, blank included.
int LabelCellWidth() {
    const QFontMetrics metrics(SystemFont());
    int widest = metrics.horizontalAdvance(QLatin1Char(' '));
    for (char digit = '0'; digit <= '9'; ++digit)
        widest = std::max(widest, metrics.horizontalAdvance(QLatin1Char(digit)));
    return widest;
}

TEST(BarPlacement, EveryBarAndLabelFitsBesideItsNeighbours) {
    // Inside the field: right of the vertical axis (x 39..41) and the guides'
    // start, left of the end of the base line (x 630).
    constexpr int kFieldLeft = 45, kFieldRight = 629;
    const int cell = LabelCellWidth();
    const struct {
        int numbers, firstBarX, pitch;
    } cases[] = {{47, 61, 12}, {49, 73, 11}, {50, 67, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.numbers);
        const BarPlacement bars = BarsFor(c.numbers);
        EXPECT_EQ(bars.firstBarX, c.firstBarX);
        EXPECT_EQ(bars.barPitch, c.pitch);
        const NumberLabelRow labels = bars.Labels();
        for (int n = 1; n <= c.numbers; ++n) {
            SCOPED_TRACE(n);
            // A bar three pixels wide, its own column apart from the next bar's.
            EXPECT_GE(bars.BarX(n) - 1, kFieldLeft);
            EXPECT_LE(bars.BarX(n) + 1, kFieldRight);
            EXPECT_GE(labels.X(n), kFieldLeft);
            EXPECT_LE(labels.X(n) + cell, kFieldRight);
            // The label stands under its own bar.
            EXPECT_LE(labels.X(n), bars.BarX(n) - 1);
            EXPECT_GE(labels.X(n) + cell, bars.BarX(n) + 1);
            if (n < c.numbers) {
                EXPECT_LT(bars.BarX(n) + 1, bars.BarX(n + 1) - 1);
                EXPECT_LE(labels.X(n) + cell, labels.X(n + 1)) << "labels overlap";
            }
        }
    }
}

TEST(BarPlacement, TheScreensDrawEachGamesBarsAndLabelsWhereItPlacesThem) {
    const struct {
        GameId game;
        Screen screen;
        Rgb bar;
    } cases[] = {
        {GameId::Max, Screen::FrequencyAnalyzer, colour::Purple},
        {GameId::Max, Screen::OverdueChart, colour::Maroon},
        {GameId::Lotto649, Screen::FrequencyAnalyzer, colour::Purple},
        {GameId::Lotto649, Screen::ConjunctionAnalyzer, colour::Navy},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        Harness h(c.game);
        h.state.TestedNumber = 1;
        ScreenWindow& w = OpenFromMainMenu(h, c.screen);
        const int numbers = h.state.history.game.numbers;
        const BarPlacement bars = BarsFor(numbers);
        for (int n = c.screen == Screen::ConjunctionAnalyzer ? 2 : 1; n <= numbers; ++n) {
            SCOPED_TRACE(n);
            const std::string label = FormatNumber(n, 2);
            const TextRecord* top = LastTextAt(w.TextLog(), bars.Labels().X(n), 363);
            const TextRecord* bottom = LastTextAt(w.TextLog(), bars.Labels().X(n), 376);
            ASSERT_TRUE(top && bottom);
            EXPECT_EQ(top->text + bottom->text, label);
            // Every bar stands at least as a stub at the base line.
            EXPECT_EQ(PixelAt(w, bars.BarX(n), 355), c.bar);
            EXPECT_EQ(PixelAt(w, bars.BarX(n) + bars.barPitch / 2 + 1, 355), colour::LightGrey);
        }
        EXPECT_EQ(LastTextAt(w.TextLog(), bars.Labels().X(numbers + 1), 376), nullptr);
    }
}

TEST(ConjunctionPicking, AClickOnEachLottoMaxBarOrLabelPicksItsNumber) {
    Harness h(GameId::Max);
    ScreenWindow& w = OpenFromMainMenu(h, Screen::ConjunctionAnalyzer);
    const BarPlacement bars = BarsFor(50);
    const int cell = LabelCellWidth();
    for (int n = 1; n <= 50; ++n) {
        SCOPED_TRACE(n);
        for (const auto& [x, y] : {std::pair{bars.BarX(n) - 1, 300}, std::pair{bars.BarX(n) + 1, 100},
                                   std::pair{bars.Labels().X(n), 365},
                                   std::pair{bars.Labels().X(n) + cell - 1, 380}}) {
            h.state.TestedNumber = n == 1 ? 2 : 1;
            h.app->Mouse(w, MouseButton::Left, x, y);
            h.Painted();
            EXPECT_EQ(h.state.TestedNumber, n) << x << "," << y;
            EXPECT_EQ(TextAt(w, 480, 5), FormatNumber(n, 2));
        }
    }
    // Beside the first band and the last nothing is picked.
    const ConjunctionPicking picking = PickingFor(50);
    for (const int x : {picking.left - 1, picking.right + 1}) {
        h.state.TestedNumber = 7;
        h.app->Mouse(w, MouseButton::Left, x, 200);
        h.Painted();
        EXPECT_EQ(h.state.TestedNumber, 7) << x;
    }
}

TEST(BarChartPeriods, ATwoDrawAWeekGameCountsAndLabelsTheDrawsOfItsWeeks) {
    const struct {
        int command, draws;
        const char* label;
    } cases[] = {
        {Menu::PastTwoYears, 208, "Past 2 Years - 208 Draws"}, {Menu::PastYear, 104, "Past Year - 104 Draws"},
        {Menu::PastSixMonths, 52, "Past 6 Months - 52 Draws"}, {Menu::PastThreeMonths, 26, "Past 3 Months - 26 Draws"},
        {Menu::PastSixWeeks, 12, "Past 6 Weeks - 12 Draws"},
    };
    Harness h(GameId::Max);
    h.state.TestedNumber = 50;
    const std::vector<Draw>& archive = h.state.history.DrawArchive;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        OpenFromMainMenu(h, Screen::FrequencyAnalyzer);
        h.Menu(c.command);
        EXPECT_EQ(TextAt(h.Painted(), 450, 5), c.label);
        h.Click(Button::Exit);

        ScreenWindow& conjunction = OpenFromMainMenu(h, Screen::ConjunctionAnalyzer);
        h.Menu(c.command);
        h.Painted();
        EXPECT_EQ(TextAt(conjunction, 230, 5), c.label);
        // The draws holding 50 among the newest c.draws, bonus included.
        const int drawn = DrawsHolding(std::span<const Draw>(archive).last(c.draws), 50, 8);
        EXPECT_EQ(TextAt(conjunction, 558, 5), FormatNumber(drawn, 3));
        h.Click(Button::Exit);
    }
}

// Opens the frequency chart of the draw on the date `iso`.
ScreenWindow& OpenFrequencyChartOn(Harness& h, const char* iso) {
    h.Click(Button::OpenFrequencyChartDate);
    h.state.SelectedDraw = GameCalendar::Of(h.state.history.gameId).DrawOn(*ReadDayNumber(iso)).value();
    h.Painted();
    h.Click(Button::OpenSubScreen);
    EXPECT_EQ(h.state.ScreenState, Screen::FrequencyChart);
    return h.Painted();
}

// The texts written on row `y`, left to right.
std::vector<TextRecord> RecordsOnRow(ScreenWindow& w, int y) {
    std::vector<TextRecord> row;
    for (const TextRecord& t : w.TextLog())
        if (t.y == y) row.push_back(t);
    std::sort(row.begin(), row.end(), [](const TextRecord& a, const TextRecord& b) { return a.x < b.x; });
    return row;
}
std::vector<std::string> TextsOnRow(ScreenWindow& w, int y) {
    std::vector<std::string> texts;
    for (const TextRecord& t : RecordsOnRow(w, y)) texts.push_back(t.text);
    return texts;
}

// The chart and `report chart` agree on every date of Lotto Max: a chart of
// the 1..49 era has 49 bars, and one reaching 2019-05-14 has 50 and says for
// how many of its draws 50 was in play.
TEST(FrequencyChartScreen, ChartsTheNumbersInPlayAndAgreesWithTheReport) {
    const struct {
        const char* date;
        int numbers;
    } cases[] = {{"2009-09-25", 49}, {"2015-06-05", 49}, {"2019-05-10", 49},
                 {"2019-05-14", 50}, {"2022-01-04", 50}, {"2026-11-27", 50}};
    const GameCalendar& calendar = GameCalendar::Of(GameId::Max);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        Harness h(GameId::Max);
        ScreenWindow& w = OpenFrequencyChartOn(h, c.date);
        const int last = h.state.SelectedDraw;
        const ReportTable report =
            ChartTable(h.state.history, {.bonusMode = h.state.BonusMode, .period = 1, .number = 1, .draw = last});
        ASSERT_EQ(report.rows.size(), static_cast<std::size_t>(c.numbers));

        // A bar and a label for each number charted, none after them.
        const BarPlacement bars = BarsFor(c.numbers);
        for (int n = 1; n <= c.numbers; ++n) {
            SCOPED_TRACE(n);
            const TextRecord* top = LastTextAt(w.TextLog(), bars.Labels().X(n), 363);
            const TextRecord* bottom = LastTextAt(w.TextLog(), bars.Labels().X(n), 376);
            ASSERT_TRUE(top && bottom);
            EXPECT_EQ(top->text + bottom->text, FormatNumber(n, 2));
            EXPECT_EQ(PixelAt(w, bars.BarX(n), 355), colour::Purple);
        }
        EXPECT_EQ(LastTextAt(w.TextLog(), bars.Labels().X(c.numbers + 1), 376), nullptr);
        // The base line stands at the report's fewest.
        EXPECT_EQ(TextAt(w, 3, 355), FormatNumber(static_cast<int>(std::get<long long>(report.Field("lowest").value)), 4));

        // 50's draws in play, counted on the calendar, in the report and on the picture.
        int fiftyInPlay = 0;
        for (int i = 0; i <= last; ++i) fiftyInPlay += calendar.Day(i) >= FiftiesFirstDay();
        const std::vector<std::string> fromRow = TextsOnRow(w, 395);
        if (c.numbers == 49) {
            EXPECT_EQ(report.columns.size(), 2u);
            EXPECT_EQ(fromRow, (std::vector<std::string>{"From:", "Friday September 25, 2009"}));
        } else {
            ASSERT_EQ(report.columns.size(), 3u);
            EXPECT_EQ(report.At(49, "in_play"), Cell(fiftyInPlay));
            EXPECT_EQ(report.At(0, "in_play"), Cell(last + 1));
            EXPECT_EQ(fromRow, (std::vector<std::string>{"From:", "Friday September 25, 2009", "50 in play:",
                                                         std::to_string(fiftyInPlay) + " Draws"}));
        }
    }
}

// The in-play line stands right of the From date and left of the buttons,
// also with a count of four digits (a history holds at most 10,000 draws).
TEST(FrequencyChartScreen, TheInPlayLineOverlapsNothing) {
    Harness h(GameId::Max);
    ScreenWindow& w = OpenFrequencyChartOn(h, "2026-11-27");
    const QFontMetrics metrics(SystemFont());
    const auto width = [&](const std::string& text) { return metrics.horizontalAdvance(QString::fromStdString(text)); };
    const std::vector<TextRecord> row = RecordsOnRow(w, 395);
    ASSERT_EQ(row.size(), 4u);
    for (std::size_t i = 0; i + 1 < row.size(); ++i) EXPECT_LT(row[i].x + width(row[i].text), row[i + 1].x) << row[i].text;
    const int firstButtonX = 373;  // Bonus INCL, from row 396 down
    EXPECT_LT(row[3].x + std::max(width(row[3].text), width("9999 Draws")), firstButtonX);
}

// Lotto Super 7 and Lotto 6/49 draw from one range: their charts write no
// in-play line and their reports keep their two columns.
TEST(FrequencyChartScreen, AGameOfOneRangeSaysNothingOfDrawsInPlay) {
    for (const GameId game : {GameId::Super7, GameId::Lotto649}) {
        SCOPED_TRACE(GameOf(game).name);
        Harness h(game);
        ScreenWindow& w = OpenFrequencyChart(h, {});
        EXPECT_EQ(TextsOnRow(w, 395).size(), 2u);
        const ReportTable report = ChartTable(
            h.state.history, {.bonusMode = h.state.BonusMode, .period = 1, .number = 1, .draw = h.state.SelectedDraw});
        EXPECT_EQ(report.columns.size(), 2u);
        EXPECT_EQ(report.rows.size(), static_cast<std::size_t>(h.state.history.game.numbers));
    }
}

TEST(FrequencyChartScreen, FromTheGamesOwnFirstDraw) {
    const struct {
        GameId game;
        const char* from;
    } cases[] = {{GameId::Super7, "Friday June 10, 1994"},
                 {GameId::Max, "Friday September 25, 2009"},
                 {GameId::Lotto649, "Saturday June 12, 1982"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        Harness h(c.game);
        ScreenWindow& w = OpenFrequencyChart(h, {Menu::Back100});
        EXPECT_EQ(TextAt(w, 51, 395), c.from);
    }
}

// The "To:" line counts the draws charted: on the newest draw, every draw of
// the game's whole life, Fridays and the later second draw days alike.
TEST(FrequencyChartScreen, CountsEveryDrawUpToItsDate) {
    const struct {
        GameId game;
        const char* to;
    } cases[] = {{GameId::Max, "Friday November 27, 2026      (1291 Draws)"},
                 {GameId::Lotto649, "Wednesday November 25, 2026   (4471 Draws)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        Harness h(c.game);
        ScreenWindow& w = OpenFrequencyChart(h, {});
        EXPECT_EQ(TextAt(w, 51, 415), c.to);
    }
}

TEST(BarCharts, AGameOfFewDrawsChartsTheDrawsItHas) {
    const struct {
        GameId game;
        int numbers;
    } cases[] = {{GameId::Max, 49}, {GameId::Lotto649, 49}};
    for (const auto& c : cases) {
        SCOPED_TRACE(GameOf(c.game).name);
        Harness h(c.game, GameDraws::None);
        std::vector<Draw> archive = testing::WholeLifeHistory(c.game).DrawArchive;
        archive.resize(20);
        h.UseHistory(GameHistory(c.game, archive));
        ASSERT_EQ(h.state.history.game.numbers, c.numbers);
        h.state.TestedNumber = archive.back()[1];

        ScreenWindow& frequency = OpenFromMainMenu(h, Screen::FrequencyAnalyzer);
        EXPECT_EQ(TextAt(frequency, 450, 5), "Past 2 Years - 20 Draws");
        h.Menu(Menu::PastSixWeeks);
        EXPECT_EQ(TextAt(h.Painted(), 450, 5), "Past 6 Weeks - 6 Draws");
        h.Click(Button::Exit);

        ScreenWindow& conjunction = OpenFromMainMenu(h, Screen::ConjunctionAnalyzer);
        EXPECT_EQ(TextAt(conjunction, 230, 5), "Past 2 Years - 20 Draws");
        const int drawn = DrawsHolding(archive, h.state.TestedNumber, GameOf(c.game).drawn + 1);
        EXPECT_EQ(TextAt(conjunction, 558, 5), FormatNumber(drawn, 3));
        h.Click(Button::Exit);

        // Every rating on its 0..10 scale, the hottest at 0.
        ScreenWindow& overdue = OpenFromMainMenu(h, Screen::OverdueChart);
        const BarPlacement bars = BarsFor(c.numbers);
        int atZero = 0;
        for (int n = 1; n <= c.numbers; ++n) {
            EXPECT_EQ(PixelAt(overdue, bars.BarX(n), 355), colour::Maroon) << n;
            EXPECT_EQ(PixelAt(overdue, bars.BarX(n), 355 - 331), colour::LightGrey) << n;
            atZero += PixelAt(overdue, bars.BarX(n), 353) == colour::LightGrey;
        }
        EXPECT_GE(atZero, 1);
        h.Click(Button::Exit);

        // The chart's bars stand at the counts of the 20 draws, the fewest on
        // the base line and the most at the top.
        ScreenWindow& chart = OpenFrequencyChart(h, {});
        EXPECT_EQ(h.state.SelectedDraw, 19);
        std::vector<int> count(static_cast<std::size_t>(c.numbers) + 1);
        for (int n = 1; n <= c.numbers; ++n) count[n] = DrawsHolding(archive, n, GameOf(c.game).drawn + 1);
        const int fewest = *std::min_element(count.begin() + 1, count.end());
        const int most = *std::max_element(count.begin() + 1, count.end());
        ASSERT_GT(most, fewest);
        EXPECT_EQ(TextAt(chart, 3, 355), FormatNumber(fewest, 4));
        for (int n = 1; n <= c.numbers; ++n) {
            SCOPED_TRACE(n);
            const int height = (count[n] - fewest) * 331 / (most - fewest);
            // The wide pen of a stub reaches a row above the base line.
            const int top = bars.baseY - std::max(height, 1);
            EXPECT_EQ(PixelAt(chart, bars.BarX(n), top), colour::Purple);
            EXPECT_NE(PixelAt(chart, bars.BarX(n), top - 1), colour::Purple);
        }
    }
}

}  // namespace
}  // namespace morvane
