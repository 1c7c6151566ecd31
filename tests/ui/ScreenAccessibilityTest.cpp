// The painted screens read through QAccessible: their headings, one child per
// number carrying what its bar shows, and their buttons after them.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <span>

#include "analyses/ConjunctionAnalysis.h"
#include "history/DateTexts.h"
#include "analyses/FrequencyAnalysis.h"
#include "analyses/FrequencyChart.h"
#include "analyses/GamePeriods.h"
#include "analyses/OverdueRating.h"
#include "analyses/SkippingHabit.h"
#include "analyses/TrendGraph.h"
#include "resources/CommandIds.h"
#include "screens/analyses/ChartPeriod.h"
#include "support/Accessible.h"
#include "support/EntryHelpers.h"
#include "screens/analyses/PatternsScreen.h"
#include "screens/analyses/RandomSet.h"
#include "support/Harness.h"
#include "support/ScreenOpening.h"

namespace morvane {
namespace {

using testing::GameDraws;
using testing::Harness;
using testing::OfRole;
using testing::OpenEntry;
using testing::OpenFromMainMenu;
using testing::ReadChild;
using testing::ReadScreen;

// "17: drawn 23 times in the past 2 years" as its number and count; -1s when
// the name says something else.
std::pair<int, int> NumberAndCount(const QString& name) {
    // Group 1 is the number, group 2 either "once" or "N times", and group 3 the digits of N,
    // filled only in the second form. The pattern is static, so it is built once and not for each
    // bar.
    static const QRegularExpression shape(QStringLiteral("^(\\d+): drawn (once|(\\d+) times) in the (past .+)$"));
    const QRegularExpressionMatch m = shape.match(name);
    if (!m.hasMatch()) return {-1, -1};
    // "once" has no digits and group 3 would turn into 0, so it is told apart first: "17: drawn
    // once in the past 2 years" gives 17 and 1. A real count of 0 stays distinct from the -1 of a
    // name that does not fit.
    return {m.captured(1).toInt(), m.captured(2) == QStringLiteral("once") ? 1 : m.captured(3).toInt()};
}

// One run of the frequency screen: the game, the bonus mode to switch to and the period to choose.
struct FrequencyCase {
    GameId game;
    BonusMode mode;
    int periodCommand;  // 0 keeps the screen's first period
};

// GoogleTest finds this by argument lookup and prints the case with it when a check fails. A
// nonzero command is written as six weeks, so a case with another period needs a change here.
void PrintTo(const FrequencyCase& c, std::ostream* os) {
    *os << GameOf(c.game).name << (c.mode == BonusMode::Included ? " included" : " excluded")
        << (c.periodCommand ? " six weeks" : "");
}

class FrequencyReads : public ::testing::TestWithParam<FrequencyCase> {};

TEST_P(FrequencyReads, OneChildPerNumberWithItsCount) {
    const FrequencyCase& c = GetParam();
    Harness h(c.game);
    OpenFromMainMenu(h, Screen::FrequencyAnalyzer);
    if (c.mode == BonusMode::Excluded) h.Click(Button::BonusExcluded);
    if (c.periodCommand) h.Menu(c.periodCommand);
    ScreenWindow& screen = h.Painted();

    const ChartPeriod period = ChartPeriodOf(h.state.history, h.state.PeriodChoice);
    // The period is taken from the state the clicks left behind, but the mode from the case
    // itself. If the click on the bonus button had no effect, the counts would be worked out for
    // different modes and could differ.
    const FrequencyResult expected = ComputeFrequency(period.draws, h.state.history.game, c.mode);
    const std::vector<ReadChild> children = ReadScreen(screen);
    const std::vector<ReadChild> bars = OfRole(children, QAccessible::Graphic);
    const int numbers = h.state.history.game.numbers;
    // The loop below indexes the bars by number, so the test stops here if there are too few or
    // too many. Bar n - 1 must belong to number n.
    ASSERT_EQ(static_cast<int>(bars.size()), numbers);
    int total = 0;
    for (int n = 1; n <= numbers; ++n) {
        const auto [number, count] = NumberAndCount(bars[static_cast<std::size_t>(n - 1)].name);
        EXPECT_EQ(number, n) << bars[static_cast<std::size_t>(n - 1)].name.toStdString();
        EXPECT_EQ(count, expected.count[n]) << n;
        total += count;
    }
    // Zeros on both sides would agree as well, so some number must have been drawn in the period.
    EXPECT_GT(total, 0);

    // The headings come first, as the picture reads: the bonus mode, the period.
    ASSERT_GE(children.size(), 2u);
    EXPECT_EQ(children[0].name.toStdString(),
              std::string("Bonus Numbers: ") + (c.mode == BonusMode::Included ? "Included" : "Excluded"));
    EXPECT_EQ(children[1].name.toStdString(), period.label);
    // A bar's name ends with the part of the period's label before the first " - ", in small
    // letters. A label without that separator is used whole.
    EXPECT_TRUE(bars.front().name.endsWith(QString::fromStdString(period.label).section(" - ", 0, 0).toLower()));
}

INSTANTIATE_TEST_SUITE_P(, FrequencyReads,
                         ::testing::Values(FrequencyCase{GameId::Super7, BonusMode::Included, 0},
                                           FrequencyCase{GameId::Max, BonusMode::Included, 0},
                                           FrequencyCase{GameId::Lotto649, BonusMode::Included, 0},
                                           FrequencyCase{GameId::Max, BonusMode::Excluded, 0},
                                           FrequencyCase{GameId::Lotto649, BonusMode::Excluded,
                                                         Menu::PastSixWeeks}));

// The buttons follow the picture's items, with their texts and states.
TEST(ScreenAccessibility, ButtonsComeLastWithTheirTextsAndStates) {
    Harness h;
    ScreenWindow& screen = OpenFromMainMenu(h, Screen::FrequencyAnalyzer);
    // One button is disabled so that the state check works both ways: this one must read disabled
    // and the others must not.
    screen.Button(Button::BonusExcluded)->setEnabled(false);
    const std::vector<ReadChild> children = ReadScreen(screen);
    const std::vector<int> ids = screen.ButtonIds();
    // The subtraction below is unsigned and would wrap round if there were fewer children than
    // buttons, so the test stops here in that case.
    ASSERT_GE(children.size(), ids.size());
    // The buttons fill the last places in the order of ButtonIds(): with 60 children and 8 buttons
    // they are children 52 to 59.
    const std::size_t first = children.size() - ids.size();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const ReadChild& b = children[first + i];
        EXPECT_EQ(b.role, QAccessible::Button);
        EXPECT_EQ(b.name, screen.Button(ids[i])->text());
        EXPECT_EQ(b.state.disabled, ids[i] == Button::BonusExcluded) << b.name.toStdString();
    }
    // The window itself is read too: its accessible name must be its caption.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&screen)->text(QAccessible::Name).toStdString(),
              screen.Caption());
}

// Draws of `draws` holding `number` among their first `positions`.
int DrawsHolding(std::span<const Draw> draws, int number, int positions) {
    // Positions count from 1, and a draw is counted once, at its first match. Callers pass the
    // game's CountedPositions for the bonus mode, which decides whether the bonus is looked at.
    return static_cast<int>(std::count_if(draws.begin(), draws.end(), [&](const Draw& d) {
        for (int p = 1; p <= positions; ++p)
            if (d[p] == number) return true;
        return false;
    }));
}

// A chart's children of one number each: how many, and what the one of
// number n says, worked out from the analysis behind the screen.
struct ChartCase {
    const char* name;
    GameId game;
    // Runs first on a new harness and leaves the chart open; the two functions below read the
    // state it has set, so they must be called after it.
    std::function<void(Harness&)> reach;
    std::function<std::vector<int>(Harness&)> numbers;     // those with a child, in reading order
    // Compared only as the beginning of the name, so a chart may add to it, as the patterns do
    // with their newest mark.
    std::function<QString(Harness&, int n)> expected;      // the child's name
};

std::vector<int> AllNumbers(Harness& h) {
    std::vector<int> all;
    for (int n = 1; n <= h.state.history.game.numbers; ++n) all.push_back(n);
    return all;
}

// The chart is reached through its date screen, which must be open and painted before the button
// leading on to the chart is clicked. The ASSERT ends this helper alone, not the test that called
// it.
void OpenFrequencyChart(Harness& h) {
    h.Click(Button::OpenFrequencyChartDate);
    h.Painted();
    h.Click(Button::OpenSubScreen);
    ASSERT_EQ(h.state.ScreenState, Screen::FrequencyChart);
}

QString ConjunctionName(Harness& h, int n) {
    const ChartPeriod period = ChartPeriodOf(h.state.history, h.state.PeriodChoice);
    const ConjunctionResult r = ComputeConjunction(period.draws, h.state.TestedNumber, h.state.history.game,
                                                   h.state.BonusMode);
    // A count of one has its own wording, "in 1 draw", while zero takes the plural with the rest.
    // With 50 tested, number 7 reads "7: drawn with 50 in 1 draw" or "7: drawn with 50 in 0
    // draws".
    if (r.count[n] == 1) return QStringLiteral("%1: drawn with %2 in 1 draw").arg(n).arg(h.state.TestedNumber);
    return QStringLiteral("%1: drawn with %2 in %3 draws").arg(n).arg(h.state.TestedNumber).arg(r.count[n]);
}

QString OverdueName(Harness& h, int n) {
    const HistoryPeriods periods = PeriodsOf(h.state.history);
    const OverdueResult r = ComputeOverdue(periods.Draws(h.state.history.DrawArchive, 1), periods.length,
                                           h.state.history.game, h.state.BonusMode);
    // The analysis gives steps, which RatingOf turns into the rating shown. It is written with one
    // decimal even when whole, so a rating of 7 reads "7.0 of 10".
    return QStringLiteral("%1: rating %2 of 10").arg(n).arg(RatingOf(r.steps[n]), 0, 'f', 1);
}

QString FrequencyChartName(Harness& h, int n) {
    // The counts depend on the selected draw and the bonus mode, both read from the state, so this
    // must run after the chart has been reached and its mode switched.
    const FrequencyChartResult r = ComputeFrequencyChart(h.state.history, h.state.SelectedDraw, h.state.BonusMode);
    if (r.count[n] == 1) return QStringLiteral("%1: drawn once").arg(n);
    return QStringLiteral("%1: drawn %2 times").arg(n).arg(r.count[n]);
}

// Only the count: the newest mark's place is checked on its own below.
QString PatternsCount(Harness& h, int n) {
    const std::span<const Draw> draws = PeriodsOf(h.state.history).Draws(h.state.history.DrawArchive, 1);
    const int marked = DrawsHolding(draws, n, h.state.history.game.CountedPositions(h.state.BonusMode));
    // Zero is worded as "none", while one mark needs no form of its own: a number held once in 200
    // draws reads "marked in 1 of the 200 draws".
    return marked == 0 ? QStringLiteral("%1: marked in none of the %2 draws").arg(n).arg(draws.size())
                       : QStringLiteral("%1: marked in %2 of the %3 draws").arg(n).arg(marked).arg(draws.size());
}

// Each chart runs twice: as it opens for Super7, and with the bonus excluded for another game. The
// names become part of the test names, so they must be unique and made of letters, digits and
// underscores.
const ChartCase kCharts[] = {
    {"conjunction", GameId::Super7, [](Harness& h) { OpenFromMainMenu(h, Screen::ConjunctionAnalyzer); },
     [](Harness& h) {
         std::vector<int> others = AllNumbers(h);
         // The tested number has no child of its own, as it is not counted against itself. Leaving
         // it in would shift each later number by one place.
         std::erase(others, h.state.TestedNumber);
         return others;
     },
     ConjunctionName},
    {"max_conjunction_excluded", GameId::Max,
     [](Harness& h) {
         // Set before opening, so that the screen is painted for it. The list of numbers below
         // leaves out the same literal 50, and the two must change together.
         h.state.TestedNumber = 50;
         OpenFromMainMenu(h, Screen::ConjunctionAnalyzer);
         h.Click(Button::BonusExcluded);
     },
     [](Harness& h) {
         std::vector<int> others = AllNumbers(h);
         std::erase(others, 50);
         return others;
     },
     ConjunctionName},
    {"overdue", GameId::Super7, [](Harness& h) { OpenFromMainMenu(h, Screen::OverdueChart); }, AllNumbers,
     OverdueName},
    {"649_overdue_excluded", GameId::Lotto649,
     [](Harness& h) {
         OpenFromMainMenu(h, Screen::OverdueChart);
         h.Click(Button::BonusExcluded);
     },
     AllNumbers, OverdueName},
    {"frequency_chart", GameId::Super7, OpenFrequencyChart, AllNumbers, FrequencyChartName},
    {"max_frequency_chart_excluded", GameId::Max,
     [](Harness& h) {
         // The bonus button is clicked on the chart itself, so the chart has to be open first.
         OpenFrequencyChart(h);
         h.Click(Button::BonusExcluded);
     },
     AllNumbers, FrequencyChartName},
    {"patterns", GameId::Super7, [](Harness& h) { OpenFromMainMenu(h, Screen::Patterns); }, AllNumbers,
     PatternsCount},
    {"649_patterns_excluded", GameId::Lotto649,
     [](Harness& h) {
         OpenFromMainMenu(h, Screen::Patterns);
         h.Click(Button::BonusExcluded);
     },
     AllNumbers, PatternsCount},
};

// Prints a failing case by its name; the functions inside it have nothing readable to show.
void PrintTo(const ChartCase& c, std::ostream* os) { *os << c.name; }

class ChartReads : public ::testing::TestWithParam<ChartCase> {};

TEST_P(ChartReads, OneChildPerNumberSayingWhatItShows) {
    const ChartCase& c = GetParam();
    Harness h(c.game);
    c.reach(h);
    ScreenWindow& screen = h.Painted();
    const std::vector<ReadChild> read = OfRole(ReadScreen(screen), QAccessible::Graphic);
    // Asked for only after the screen has been reached and painted, since the list can depend on
    // the tested number. Children and numbers are then paired by place, which is why their counts
    // must agree first.
    const std::vector<int> numbers = c.numbers(h);
    ASSERT_EQ(read.size(), numbers.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        const QString expected = c.expected(h, numbers[i]);
        EXPECT_TRUE(read[i].name.startsWith(expected))
            << read[i].name.toStdString() << " is not " << expected.toStdString();
    }
}

// The generator names each test after its case, so that a failure shows the chart and not just an
// index.
INSTANTIATE_TEST_SUITE_P(, ChartReads, ::testing::ValuesIn(kCharts),
                         [](const ::testing::TestParamInfo<ChartCase>& info) { return std::string(info.param.name); });

// The patterns name the indicated number's row, and a click on another row moves it there.
TEST(ScreenAccessibility, PatternsFollowTheIndicatedNumber) {
    Harness h;
    ScreenWindow& screen = OpenFromMainMenu(h, Screen::Patterns);
    // Reads the screen anew on each call and gathers every row marked as indicated, as a number
    // from 1. Comparing with a list of one number therefore fails both when no row is marked and
    // when two are.
    const auto indicated = [&] {
        std::vector<int> found;
        const std::vector<ReadChild> rows = OfRole(ReadScreen(screen), QAccessible::Graphic);
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].name.endsWith(QStringLiteral(", indicated"))) found.push_back(static_cast<int>(i) + 1);
        return found;
    };
    EXPECT_EQ(indicated(), std::vector<int>{h.state.TestedNumber});
    // The click must land on a row that is not yet indicated, or nothing would change and the test
    // would prove nothing. 20 serves unless it is already the tested number, and then 21 does.
    const int other = h.state.TestedNumber == 20 ? 21 : 20;
    // The grid depends on how many numbers the game has, so the height of the click is asked of it
    // and not written down.
    const PatternsGrid grid = PatternsGridFor(h.state.history.game.numbers);
    h.app->Mouse(screen, MouseButton::Left, 300, grid.BandCentre(other));
    h.Painted();
    EXPECT_EQ(h.state.TestedNumber, other);
    EXPECT_EQ(indicated(), std::vector<int>{other});
}

// The newest mark of a row stands as far back as the newest draw holding its number.
TEST(ScreenAccessibility, PatternsTellTheNewestMark) {
    Harness h;
    ScreenWindow& screen = OpenFromMainMenu(h, Screen::Patterns);
    const std::span<const Draw> draws = PeriodsOf(h.state.history).Draws(h.state.history.DrawArchive, 1);
    const std::vector<ReadChild> rows = OfRole(ReadScreen(screen), QAccessible::Graphic);
    const int positions = h.state.history.game.CountedPositions(h.state.BonusMode);
    ASSERT_EQ(static_cast<int>(rows.size()), h.state.history.game.numbers);
    for (int n = 1; n <= h.state.history.game.numbers; ++n) {
        // Counts back from the end of the span, where the newest draw stands: with 5 draws, back =
        // 0 looks at index 4 and back = 2 at index 2. The bound is tested first, so the
        // subtraction does not pass below zero. If no draw holds the number, back ends equal to
        // the number of draws.
        int back = 0;
        while (back < static_cast<int>(draws.size()) &&
               DrawsHolding(draws.subspan(draws.size() - 1 - static_cast<std::size_t>(back), 1), n, positions) == 0)
            ++back;
        const QString& name = rows[static_cast<std::size_t>(n - 1)].name;
        // Three wordings are possible: no mark at all, a mark in the latest draw, and a distance.
        // The distance keeps its plural even for one, as in "the newest 1 draws back".
        if (back == static_cast<int>(draws.size())) EXPECT_TRUE(name.contains(QStringLiteral("none"))) << n;
        else if (back == 0) EXPECT_TRUE(name.contains(QStringLiteral("the newest in the latest draw"))) << n;
        else EXPECT_TRUE(name.contains(QStringLiteral("the newest %1 draws back").arg(back))) << name.toStdString();
    }
}

// The skipping habit's hundred cells, a row of the table at a time, each
// naming the skip it counts and the count, for the tested number of the moment.
TEST(ScreenAccessibility, SkippingHabitCellsFollowTheTestedNumber) {
    Harness h(GameId::Max);
    ScreenWindow& screen = OpenFromMainMenu(h, Screen::SkippingHabit);
    // The first pass reads the screen as it opened, the second after the tested number has gone up
    // by a click. Both use the same harness, so the second shows that the cells are worked out
    // again.
    for (const bool up : {false, true}) {
        if (up) h.Click(Button::NumberUp);
        h.Painted();
        const HistoryPeriods periods = PeriodsOf(h.state.history);
        // Counted inside the loop from the state of the moment; a histogram kept from the first
        // pass would belong to the old number.
        const SkipHistogram counts = CountSkips(h.state.history.DrawArchive, h.state.TestedNumber,
                                                h.state.history.game, h.state.BonusMode,
                                                periods.length[h.state.PeriodChoice]);
        const std::vector<ReadChild> children = ReadScreen(screen);
        const std::vector<ReadChild> cells = OfRole(children, QAccessible::Cell);
        ASSERT_EQ(cells.size(), counts.size());
        // Stops before the last cell, which gathers the skips of 99 and more and has its own
        // wording below. Only k = 1 takes the singular; k = 0 reads "skips of 0 draws".
        for (int k = 0; k < 99; ++k) {
            const int count = counts[static_cast<std::size_t>(k)];
            EXPECT_EQ(cells[static_cast<std::size_t>(k)].name,
                      k == 1 ? QStringLiteral("skips of 1 draw: %1").arg(count)
                             : QStringLiteral("skips of %1 draws: %2").arg(k).arg(count));
        }
        EXPECT_EQ(cells.back().name, QStringLiteral("skips of 99 draws or more: %1").arg(counts[99]));
        const auto tested = std::find_if(children.begin(), children.end(), [](const ReadChild& c) {
            return c.name.startsWith(QStringLiteral("Tested Number: "));
        });
        // The heading is looked up by its beginning, since its number changes between passes. It
        // must have been found before the next line reads through the iterator.
        ASSERT_NE(tested, children.end());
        EXPECT_EQ(tested->name, QStringLiteral("Tested Number: %1").arg(h.state.TestedNumber));
    }
}

// The regression screen reads each period's figures as drawn, and how many
// of the draws hold the tested number.
TEST(ScreenAccessibility, RegressionReadsItsPeriodsAndTheTestedNumbersDraws) {
    Harness h(GameId::Lotto649);
    ScreenWindow& screen = OpenFromMainMenu(h, Screen::RegressionAnalyzer);
    h.Click(Button::BonusExcluded);
    h.Painted();
    const std::vector<ReadChild> children = ReadScreen(screen);
    const std::span<const Draw> draws = PeriodsOf(h.state.history).Draws(h.state.history.DrawArchive, 1);
    // The mode is written out here and not read from the state, so the figure is right only if the
    // click above really excluded the bonus.
    const int held = DrawsHolding(draws, h.state.TestedNumber, h.state.history.game.CountedPositions(BonusMode::Excluded));
    const std::vector<ReadChild> graphic = OfRole(children, QAccessible::Graphic);
    // The whole picture is one child here, unlike the charts with a child for each number.
    ASSERT_EQ(graphic.size(), 1u);
    EXPECT_EQ(graphic[0].name,
              QStringLiteral("%1: drawn in %2 of the %3 draws").arg(h.state.TestedNumber).arg(held).arg(draws.size()));
    // Each period's line carries the figures the screen draws on its row.
    std::vector<ReadChild> lines;
    for (const ReadChild& c : children)
        if (c.name.contains(QStringLiteral("Reg.Factor="))) lines.push_back(c);
    // Five lines are needed before they are indexed by period, the first line belonging to period
    // 1.
    ASSERT_EQ(lines.size(), 5u);
    // simplified() trims the ends and makes one space of each run of them, so padding in the drawn
    // texts does not count against the spoken line.
    const auto drawn = [&](int x, int y) { return QString::fromStdString(testing::TextAt(screen, x, y)).simplified(); };
    for (int p = 1; p <= 5; ++p) {
        const int y = 15 * p + 3;
        // All six texts go into one arg() call, which fills the places in a single pass. Chained
        // calls would search the texts already put in, and a percent sign followed by a digit
        // there would be taken for a place to fill.
        const QString expected = QStringLiteral("%1: Reg.Factor= %2, Cor= %3 %4, Freq= %5 %6")
                                     .arg(drawn(10, y), drawn(205, y), drawn(310, y), drawn(370, y), drawn(510, y),
                                          drawn(570, y));
        EXPECT_EQ(lines[static_cast<std::size_t>(p - 1)].name, expected);
    }
    EXPECT_TRUE(std::any_of(children.begin(), children.end(),
                            [](const ReadChild& c) { return c.name == QStringLiteral("Bonus Numbers: Excluded"); }));
}

// The random numbers read box by box, left to right, as the set stands sorted.
TEST(ScreenAccessibility, RandomNumbersReadTheSet) {
    for (const GameId game : {GameId::Super7, GameId::Lotto649}) {
        Harness h(game);
        ScreenWindow& screen = OpenFromMainMenu(h, Screen::RandomNumbers);
        h.Click(Button::GenerateRandom);
        h.Painted();
        // Taken after the click, so that it is the set just generated and now painted. Its numbers
        // are indexed from 0, while the names count the boxes from 1.
        const NumberSet& set = RandomSetOf(h.state).set;
        const int count = h.state.history.game.drawn;
        const std::vector<ReadChild> boxes = OfRole(ReadScreen(screen), QAccessible::StaticText);
        // The boxes must be the only static texts on this screen, as any further one would break
        // the count.
        ASSERT_EQ(static_cast<int>(boxes.size()), count);
        for (int j = 0; j < count; ++j)
            EXPECT_EQ(boxes[static_cast<std::size_t>(j)].name,
                      QStringLiteral("Random number %1 of %2: %3").arg(j + 1).arg(count).arg(set[j]));
        // The strict comparison demands rising order and also rules out a number standing twice in
        // the set.
        for (int j = 1; j < count; ++j) EXPECT_LT(set[j - 1], set[j]);
    }
}

// The trend graph reads its headings as drawn and where its line ends.
TEST(ScreenAccessibility, TrendGraphReadsItsHeadingsAndLine) {
    // Each tested number gets a harness of its own, so the second graph does not start from the
    // state left by the first.
    for (const int tested : {8, 1}) {
        Harness h;
        h.Click(Button::OpenTrendGraphDate);
        h.Painted();
        // The step back and the tested number both come before the graph opens, since it is drawn
        // for the draw and number chosen by then.
        h.Click(Button::DrawBack);
        h.state.TestedNumber = tested;
        h.Click(Button::OpenSubScreen);
        ASSERT_EQ(h.state.ScreenState, Screen::TrendGraph);
        ScreenWindow& screen = h.Painted();
        const std::vector<ReadChild> children = ReadScreen(screen);
        const auto named = [&](const QString& name) {
            return std::any_of(children.begin(), children.end(), [&](const ReadChild& c) { return c.name == name; });
        };
        const auto drawn = [&](int x, int y) { return QString::fromStdString(testing::TextAt(screen, x, y)).simplified(); };
        EXPECT_TRUE(named(drawn(10, 5)));
        // The dates are drawn without their words at this place, so "From: " and "To: " are added
        // to match the spoken names.
        EXPECT_TRUE(named(QStringLiteral("From: ") + drawn(140, 5)));
        EXPECT_TRUE(named(QStringLiteral("To: ") + drawn(140, 20)));
        EXPECT_TRUE(named(QStringLiteral("Tested Number: %1").arg(tested)));

        const TrendResult r = ComputeTrend(h.state.history, h.state.SelectedDraw, tested, h.state.BonusMode);
        // The last step is looked up as size() - 1, which would wrap round for an empty line.
        ASSERT_FALSE(r.steps.empty());
        // Turns the pixel row of the line's end back into a level: zero lies at row 220, one level
        // is 18 pixels, and rows grow downwards. Row 166 gives (220 - 166) / 18 = 3.0, and row 229
        // gives -0.5.
        const double end = (220 - TrendRow(r, r.steps.size() - 1, 220)) / 18.0;
        const std::vector<ReadChild> line = OfRole(children, QAccessible::Graphic);
        ASSERT_EQ(line.size(), 1u);
        // QString::number writes a minus but no plus, so the plus is put in by hand. A line ending
        // on the zero row reads "+0.0".
        const QString endText = (end >= 0 ? QStringLiteral("+") : QString()) + QString::number(end, 'f', 1);
        EXPECT_TRUE(line[0].name.startsWith(QStringLiteral("%1: the line ends at %2 ").arg(tested).arg(endText)))
            << line[0].name.toStdString();
    }
}

// A date screen: one day of the calendar selected, the selected draw's day,
// and the draw's numbers in its boxes; a step back moves the selection.
TEST(ScreenAccessibility, DateScreensReadTheSelectedDrawAndItsNumbers) {
    for (const GameId game : {GameId::Super7, GameId::Max}) {
        Harness h(game);
        h.Click(Button::OpenFrequencyChartDate);
        ScreenWindow& screen = h.Painted();
        // The first pass checks the draw selected on opening, with 0 meaning no click; the second
        // steps back one draw on the same screen. The cast gives both entries the type int, as the
        // list needs.
        for (const int step : {0, int(Button::DrawBack)}) {
            if (step) h.Click(step);
            h.Painted();
            const CalendarPage page = CalendarPageForDraw(h.state.history.gameId, h.state.SelectedDraw);
            const std::vector<ReadChild> children = ReadScreen(screen);
            // All selected days are gathered, not just the first, so a day left selected after the
            // step back would be noticed.
            std::vector<QString> selected;
            for (const ReadChild& c : OfRole(children, QAccessible::Cell))
                if (c.state.selected) selected.push_back(c.name);
            ASSERT_EQ(selected.size(), 1u);
            // The expected name joins the weekday of the selected column with the day of the
            // month, both from the calendar page made for the selected draw.
            EXPECT_EQ(selected[0], QStringLiteral("%1 %2").arg(QString::fromLatin1(DayNames[page.selectedColumn]),
                                                               QString::number(page.date.day)));
            const auto named = [&](const QString& name) {
                return std::any_of(children.begin(), children.end(), [&](const ReadChild& c) { return c.name == name; });
            };
            EXPECT_TRUE(named(QString::fromStdString(page.dateLine).simplified()));
            const Draw& d = h.state.history.DrawArchive[static_cast<std::size_t>(h.state.SelectedDraw)];
            const int drawn = h.state.history.game.drawn;
            for (int j = 1; j <= drawn; ++j) EXPECT_TRUE(named(QStringLiteral("Number %1: %2").arg(j).arg(d[j]))) << j;
            // A draw holds its numbers at positions 1 to `drawn` and the bonus right after them:
            // with seven drawn, the bonus is d[8].
            EXPECT_TRUE(named(QStringLiteral("Bonus: %1").arg(d[drawn + 1])));
        }
    }
}

// The main menu names its game's picture and the line it draws under it:
// with no draws the notice, with draws the newest one.
TEST(ScreenAccessibility, MainMenuNamesItsPictureAndNotice) {
    for (const GameDraws draws : {GameDraws::WholeLife, GameDraws::None}) {
        Harness h(GameId::Max, draws);
        ScreenWindow& menu = h.app->MainMenu();
        menu.InvalidateDrawingArea();
        // Invalidating alone only asks for a painting; the flush carries it out, so that the text
        // log holds the notice before it is read.
        menu.FlushPaint();
        const std::vector<ReadChild> children = ReadScreen(menu);
        ASSERT_FALSE(children.empty());
        EXPECT_EQ(children[0].role, QAccessible::Graphic);
        EXPECT_TRUE(children[0].name.startsWith(QString::fromLatin1(GameOf(GameId::Max).title)));
        const std::vector<ReadChild> texts = OfRole(children, QAccessible::StaticText);
        const TextRecord* notice = nullptr;
        // The notice is known by its height, y = 209. The loop runs to the end without stopping,
        // so the latest text written there is the one kept.
        for (const TextRecord& r : menu.TextLog())
            if (r.y == 209) notice = &r;
        ASSERT_TRUE(notice);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].name.toStdString(), notice->text);
        const std::string start = draws == GameDraws::None ? "No draws of Lotto Max yet" : "Friday November 27, 2026: ";
        // rfind with position 0 can match only at the very start, so this tests how the notice
        // begins. The rest of it is covered by the comparison with the accessible text above.
        EXPECT_EQ(notice->text.rfind(start, 0), 0u) << notice->text;
    }
}

// Clicks the middle of number n's box on the entry screen's own grid.
void ClickBox(Harness& h, DrawEntryScreen& screen, int n, MouseButton button) {
    const Box b = screen.Grid().NumberBox(n);
    h.app->Mouse(screen, button, (b.left + b.right) / 2, (b.top + b.bottom) / 2);
}

class EntryReads : public ::testing::TestWithParam<GameId> {};

// Two numbers and a bonus picked: their boxes read checked, as picked or as
// the bonus, every other box unchecked; taking one back unchecks it.
TEST_P(EntryReads, BoxesTellTheirPickedOrBonusState) {
    Harness h(GetParam());
    DrawEntryScreen& screen = OpenEntry(h, 105);
    const int numbers = screen.Shape().numbers;
    // Three different boxes in each game, worked out from its size: with 49 numbers they are 3, 48
    // and 24. The first two are in rising order, which the sorted places below rely on.
    const int first = 3, second = numbers - 1, bonus = numbers / 2;
    ClickBox(h, screen, first, MouseButton::Left);
    ClickBox(h, screen, second, MouseButton::Left);
    // The right button sets the bonus, where the left one picks a number.
    ClickBox(h, screen, bonus, MouseButton::Right);

    std::vector<ReadChild> boxes = OfRole(ReadScreen(screen), QAccessible::CheckBox);
    ASSERT_EQ(static_cast<int>(boxes.size()), numbers);
    for (int n = 1; n <= numbers; ++n) {
        const ReadChild& box = boxes[static_cast<std::size_t>(n - 1)];
        const bool picked = n == first || n == second;
        EXPECT_TRUE(box.state.checkable) << n;
        // The bonus counts as checked too; only the name tells it from a picked number, and a box
        // that is neither reads as its bare number.
        EXPECT_EQ(box.state.checked, picked || n == bonus) << n;
        const QString expected = picked ? QStringLiteral("%1: picked").arg(n)
                                 : n == bonus ? QStringLiteral("%1: bonus").arg(n)
                                              : QString::number(n);
        EXPECT_EQ(box.name, expected);
    }

    // The entry's own boxes read the numbers it holds, sorted after the empty ones.
    const int drawn = screen.Shape().drawn;
    const std::vector<ReadChild> texts = OfRole(ReadScreen(screen), QAccessible::StaticText);
    const auto has = [&](const QString& name) {
        return std::any_of(texts.begin(), texts.end(), [&](const ReadChild& c) { return c.name == name; });
    };
    // The two picks take the last two places in rising order. With six drawn, 3 stands at place 5
    // and the larger number at place 6, while places 1 to 4 are still empty.
    EXPECT_TRUE(has(QStringLiteral("Number %1: %2").arg(drawn - 1).arg(first)));
    EXPECT_TRUE(has(QStringLiteral("Number %1: %2").arg(drawn).arg(second)));
    EXPECT_TRUE(has(QStringLiteral("Number 1: empty")));
    EXPECT_FALSE(has(QStringLiteral("Number %1: empty").arg(drawn)));
    EXPECT_TRUE(has(QStringLiteral("Bonus: %1").arg(bonus)));
    // Two numbers are fewer than a draw needs, so the entry must say that it cannot be saved even
    // though the bonus is set.
    EXPECT_TRUE(has(QStringLiteral("Data is INVALID and CAN'T be Saved")));

    ClickBox(h, screen, first, MouseButton::Left);
    // The list read earlier is a copy of how things stood then, so the screen is read again after
    // the second click on the same box has taken the number back.
    boxes = OfRole(ReadScreen(screen), QAccessible::CheckBox);
    ASSERT_EQ(static_cast<int>(boxes.size()), numbers);
    EXPECT_FALSE(boxes[first - 1].state.checked);
    EXPECT_EQ(boxes[first - 1].name, QString::number(first));
    // Taking one number back must leave the other pick as it was.
    EXPECT_TRUE(boxes[static_cast<std::size_t>(second - 1)].state.checked);
}

// The same picks run for all three games, whose grids and numbers drawn differ. Each test bears
// its game's name, which must therefore be valid within a test name.
INSTANTIATE_TEST_SUITE_P(, EntryReads, ::testing::Values(GameId::Super7, GameId::Max, GameId::Lotto649),
                         [](const ::testing::TestParamInfo<GameId>& info) {
                             return std::string(GameOf(info.param).name);
                         });

}  // namespace
}  // namespace morvane
