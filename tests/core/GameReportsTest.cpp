#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analyses/TrendGraph.h"
#include "chance/PrizeGames.h"
#include "history/GameCalendar.h"
#include "history/IsoDates.h"
#include "report/AnalysisReports.h"
#include "report/ChanceOfHistory.h"
#include "report/CheckExpectations.h"
#include "report/ReportOptions.h"

namespace morvane {
namespace {

// The bonus counts as a drawn number in these tests, which is why the filler's bonus 8 is counted
// in each Lotto 6/49 draw.
constexpr BonusMode kIn = BonusMode::Included;

// Periods 1 to 5 are windows that end at the last draw, from the longest to the shortest, and 6 is
// the whole history. The draw matters to the chart, which ends at it.
ReportSettings Settings(int period = 1, int number = 1, int draw = 0) {
    return {.bonusMode = kIn, .period = period, .number = number, .draw = draw};
}

// `total` draws of `game` holding 2..drawn+1 and the bonus drawn+2 after
// them; number 1 stands in place of 2 in the draws of `withOne`.
DrawHistory FillerHistory(GameId game, int total, const std::vector<int>& withOne = {}) {
    const Game& g = GameOf(game);
    std::vector<Draw> archive(static_cast<std::size_t>(total));
    for (Draw& d : archive)
        for (int p = 1; p <= g.drawn + 1; ++p) d[p] = static_cast<std::uint8_t>(p + 1);
    // Position 1 holds 2 in the filler, so putting 1 there keeps the draw ascending and free of
    // duplicates.
    for (int i : withOne) archive[static_cast<std::size_t>(i)][1] = 1;
    return GameHistory(game, std::move(archive));
}

// Lotto 6/49 to 2026-12-23, a Wednesday: two draws a week for decades.
constexpr int k649Draws = 4479;

TEST(GameReports, PeriodsOfTwoDrawsAWeekHoldTheDrawsOfTheirWeeks) {
    // Number 1 is planted in draws 4478, 4466 and 4179. The first lies in all five periods, the
    // second in all but the 12 draws of period 5, and the third before even the 208 of period 1.
    const DrawHistory h = FillerHistory(GameId::Lotto649, k649Draws, {k649Draws - 1, k649Draws - 13, k649Draws - 300});
    // Two draws a week turn 104 weeks into 208 draws and six weeks into 12. Entry 0 only fills the
    // place, so that a period's number is its index.
    const int lengths[] = {0, 208, 104, 52, 26, 12};
    for (int p = 1; p <= 5; ++p) {
        const FrequencyReport f = MakeFrequencyReport(h, Settings(p));
        EXPECT_EQ(f.draws, lengths[p]);
        EXPECT_EQ(f.numbers, 49);
        // Draw 4466 lies in the last 26 weeks but not in the last 6.
        EXPECT_EQ(f.count[1], p == 5 ? 1 : 2) << p;
        EXPECT_EQ(f.count[8], lengths[p]);  // the bonus
    }
    const RegressionReport r = MakeRegressionReport(h, Settings());
    const GameCalendar& calendar = GameCalendar::Of(GameId::Lotto649);
    // Draw 4179 is missing because the longest period starts at 4479 - 208 = 4271.
    EXPECT_EQ(r.drawnIn, (std::vector<int>{k649Draws - 13, k649Draws - 1}));
    for (int p = 1; p <= 5; ++p) {
        // The report's periods are stored from 0, the settings number them from 1.
        EXPECT_EQ(r.periods[p - 1].draws, lengths[p]);
        EXPECT_EQ(r.periods[p - 1].firstDraw, k649Draws - lengths[p]);
    }
    // The six weeks after Wednesday 2026-11-11.
    EXPECT_EQ(calendar.IsoDate(r.periods[4].firstDraw), "2026-11-14");
    EXPECT_EQ(MakeSkippingReport(h, Settings(5)).periodDraws, 12);
    EXPECT_EQ(MakeSkippingReport(h, Settings(6)).periodDraws, k649Draws);
}

TEST(GameReports, PatternsListTheGamesNumbersAndItsBonus) {
    const DrawHistory h = FillerHistory(GameId::Lotto649, k649Draws);
    // Number 8 is the filler's bonus in Lotto 6/49, so the indicated column has to name the bonus
    // and not one of the six numbers.
    const ReportTable t = TableOf(MakePatternsReport(h, Settings(1, 8)));
    ASSERT_EQ(t.rows.size(), 208u);
    std::vector<std::string> columns;
    for (const Column& c : t.columns) columns.push_back(c.name);
    EXPECT_EQ(columns, (std::vector<std::string>{"date", "n1", "n2", "n3", "n4", "n5", "n6", "bonus", "indicated"}));
    // Row 207 is the last of the 208, so the rows run from the oldest draw to the newest.
    EXPECT_EQ(t.At(207, "date"), Cell("2026-12-23"));
    EXPECT_EQ(t.At(207, "bonus"), Cell(8));
    EXPECT_EQ(t.At(207, "indicated"), Cell("bonus"));
}

TEST(GameReports, TheOverdueRatingWeighsTheWeeksOfTwoDraws) {
    // 1 in each of the last twelve draws, the last six weeks, weighed 5 over
    // 6 draws; 9 in each of the twelve before, in the 14 draws of the six
    // weeks before those, weighed 4 over 13.
    DrawHistory h = FillerHistory(GameId::Lotto649, k649Draws);
    std::vector<Draw> archive = h.DrawArchive;
    // Draws 4455 to 4466 get 9 in place of 3, and draws 4467 to 4478 get 1 in place of 2. Number 4
    // is left alone, so it stays in all the draws.
    for (int i = k649Draws - 24; i < k649Draws; ++i)
        if (i < k649Draws - 12) archive[i][2] = 9;
        else archive[i][1] = 1;
    const OverdueReport r = MakeOverdueReport(GameHistory(GameId::Lotto649, archive), Settings());
    EXPECT_EQ(r.numbers, 49);
    EXPECT_EQ(r.rating[4], 0);  // drawn every time
    // A higher rating means more overdue: 1 came up most recently, 9 before it, and 10 not at all.
    EXPECT_LT(r.rating[1], r.rating[9]);
    EXPECT_LT(r.rating[9], r.rating[10]);
    for (int n = 10; n <= 49; ++n) EXPECT_EQ(r.rating[n], r.rating[10]) << n;  // never drawn
    // Being drawn lowers the score. The twelve draws of 1 cost it 5 * 12 / 6 = 10 and those of 9
    // cost it 4 * 12 / 13, about 3.69, so 9 ends about 6.31 higher. Whatever the two scores share
    // cancels out in the difference.
    EXPECT_NEAR(r.score[9] - r.score[1], 5.0 * 12 / 6 - 4.0 * 12 / 13, 1e-9);
}

TEST(GameReports, AHistoryOfOneDrawHasNoSlopeAndNoNaN) {
    const DrawHistory h = FillerHistory(GameId::Max, 1, {0});
    const RegressionReport r = MakeRegressionReport(h, Settings());
    // Each period is cut to the one draw there is. A line through a single point has no slope, so
    // the flags must say undefined and the text shows dashes, while the frequency is a plain 100
    // percent because that draw holds number 1.
    for (const RegressionPeriod& p : r.periods) {
        EXPECT_EQ(p.draws, 1);
        EXPECT_FALSE(p.factorDefined);
        EXPECT_FALSE(p.correlationDefined);
        EXPECT_EQ(p.frequency, 100);
        EXPECT_EQ(p.correlationText, "  --.---");
    }
    const OverdueReport o = MakeOverdueReport(h, Settings());
    for (int n = 1; n <= 50; ++n) EXPECT_FALSE(std::isnan(o.score[n])) << n;
}

TEST(GameReports, TheChartCountsTheNumbersOfItsLastDrawsEra) {
    // The 600 draws reach past draw 503, the first from 1..50. A chart that ends at draw 275 must
    // still count 49 numbers, although the history's own game has 50.
    const DrawHistory h = FillerHistory(GameId::Max, 600);
    EXPECT_EQ(MakeChartReport(h, Settings(1, 1, 275)).numbers, 49);  // 2015-01-02
    EXPECT_EQ(MakeChartReport(h, Settings(1, 1, 570)).numbers, 50);  // 2020-01-03
    EXPECT_EQ(TableOf(MakeChartReport(h, Settings(1, 1, 570))).rows.size(), 50u);
    EXPECT_EQ(h.game.numbers, 50);
}

TEST(GameReports, TheHistoryListsEachMaxMillionsDrawAfterItsDraw) {
    DrawHistory h = FillerHistory(GameId::Max, 3);
    // Both belong to the draw at index 1, so the five rows are main draw 0, main draw 1, its two
    // extra draws, then main draw 2.
    h.ExtraDraws = {{1, 1, Draw{{1, 2, 3, 4, 5, 6, 7, 0}}, Provenance::Imported},
                    {1, 2, Draw{{11, 12, 13, 14, 15, 16, 49, 0}}, Provenance::Imported}};
    const ReportTable t = HistoryTable(h);
    EXPECT_EQ(t.Field("MAXMILLIONS_draws"), Cell(2));
    ASSERT_EQ(t.rows.size(), 5u);
    EXPECT_EQ(t.At(1, "date"), Cell("2009-10-02"));
    EXPECT_EQ(t.At(1, "sequence"), Cell(0));
    EXPECT_EQ(t.At(2, "sequence"), Cell(1));
    // The table numbers draws from 1, so index 1 is shown as 2.
    EXPECT_EQ(t.At(2, "draw"), Cell(2));
    EXPECT_EQ(t.At(3, "n7"), Cell(49));
    // An extra draw's bonus is an empty cell, not the 0 stored in its numbers.
    EXPECT_EQ(t.At(3, "bonus"), Cell());
    EXPECT_EQ(t.At(4, "date"), Cell("2009-10-09"));
}

// Without --date a game still drawn graphs its newest 600 draws; Lotto Super
// 7, whose whole life is history, starts on its first.
TEST(GameReports, TheTrendStartsWhereItsGraphEndsOnTheNewestDrawOfAGameStillDrawn) {
    struct Case {
        GameId game;
        int draws;
        int start;
    };
    const Case cases[] = {
        {GameId::Super7, 143, 0}, {GameId::Super7, 798, 0},    {GameId::Max, 1298, 698},
        {GameId::Max, 600, 0},    {GameId::Max, 601, 1},       {GameId::Lotto649, 4479, 3879},
        {GameId::Lotto649, 12, 0},
    };
    const ReportRequest trend{"trend"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(GameOf(c.game).name) + " " + std::to_string(c.draws));
        EXPECT_EQ(TrendDefaultStart(GameOf(c.game), c.draws), c.start);
        const GameShape shape = GameOf(c.game).ShapeIn(GameOf(c.game).eras.back());
        const ReportChoice choice = ChooseReport(trend, shape, c.draws, c.game);
        EXPECT_EQ(choice.settings.draw, c.start);
        if (GameOf(c.game).lastDraw == nullptr)
            EXPECT_EQ(TrendEndDraw(choice.settings.draw, c.draws), c.draws - 1);
    }
}

TEST(GameReports, DatesAndNumbersAreTheGames) {
    const GameShape max = GameOf(GameId::Max).ShapeIn(GameOf(GameId::Max).eras.back());
    ReportRequest request{"chart", {}, {}, {}, "2020-01-07"};
    EXPECT_EQ(ChooseReport(request, max, 1298, GameId::Max).settings.draw, 571);
    request.date = "2015-01-06";
    EXPECT_EQ(ChooseReport(request, max, 1298, GameId::Max).error,
              "--date takes the date of a stored draw as YYYY-MM-DD (a draw day from 2009-09-25 to 2026-12-22), "
              "not '2015-01-06'");
    const ReportRequest fifty{"trend", {}, {}, "50", {}};
    EXPECT_EQ(ChooseReport(fifty, max, 1298, GameId::Max).settings.number, 50);
    const GameShape six = GameOf(GameId::Lotto649).ShapeIn(GameOf(GameId::Lotto649).eras.back());
    EXPECT_EQ(ChooseReport(fifty, six, 4479, GameId::Lotto649).error, "--number takes 1..49, not '50'");
    // A date refused is refused input; a choice outside --bonus's is a usage error.
    EXPECT_TRUE(ChooseReport(request, max, 1298, GameId::Max).refused);
    EXPECT_TRUE(ChooseReport(fifty, six, 4479, GameId::Lotto649).refused);
    const ReportRequest maybe{"frequency", "maybe"};
    EXPECT_FALSE(ChooseReport(maybe, max, 1298, GameId::Max).error.empty());
    EXPECT_FALSE(ChooseReport(maybe, max, 1298, GameId::Max).refused);
    const ReportTable named = NamingTheGame(FrequencyTable(FillerHistory(GameId::Max, 10), Settings()), GameOf(GameId::Max));
    EXPECT_EQ(named.fields.front().name, "game");
    EXPECT_EQ(named.Field("game"), Cell("max"));
}

// The odds' games are the games' table's: an era wherever the range or the
// prize table changes, joined where only the draw days differ.
TEST(GameReports, TheOddsKnowEachGamesErasOfRangeAndCategories) {
    ASSERT_EQ(PrizeGames().size(), Games().size());
    const PrizeGame& six = PrizeGameOf(*FindGame("649"));
    ASSERT_EQ(six.eras.size(), 3u);
    EXPECT_STREQ(six.eras[1].from, "2004-06-02");
    EXPECT_STREQ(six.eras[2].from, "2013-09-18");
    for (const PrizeEra& era : six.eras) EXPECT_EQ(era.rule, (DrawRule{49, 6, true})) << era.from;
    const PrizeGame& max = PrizeGameOf(*FindGame("max"));
    ASSERT_EQ(max.eras.size(), 2u);
    EXPECT_STREQ(max.eras[1].from, "2019-05-14");
    EXPECT_EQ(max.eras[0].rule, (DrawRule{49, 7, true}));
    EXPECT_EQ(max.eras[1].rule, (DrawRule{50, 7, true}));
    EXPECT_EQ(max.eras[0].categories.size(), 7u);
    EXPECT_EQ(max.eras[1].categories.size(), 9u);
    EXPECT_STREQ(PrizeGameOf(*FindGame("super7")).lastDraw, "2009-09-18");
}

TEST(GameReports, ExpectedWinsWeighEachDrawByItsEra) {
    const Game& max = GameOf(GameId::Max);
    // 5/7 + bonus, category 3, is paid from 2019-05-14, draw 503, on.
    EXPECT_EQ(GameExpectations(GameCalendar::Of(max), {0, 502})[3].expected, 0);
    const double six = GameExpectations(GameCalendar::Of(max), {503, 508})[3].expected;
    EXPECT_GT(six, 0);
    EXPECT_DOUBLE_EQ(GameExpectations(GameCalendar::Of(max), {497, 508})[3].expected, six);
    // Lotto Super 7's, as the check gives them.
    EXPECT_DOUBLE_EQ(GameExpectations(GameCalendar::Of(GameOf(GameId::Super7)), {0, 142})[6].expected, PrizeExpectations(GameOf(GameId::Super7), 143)[6].expected);
}

TEST(GameReports, TheChanceTestReadsEachDrawUnderItsEra) {
    const DrawHistory h = FillerHistory(GameId::Max, 600);  // to 2020-06-02
    const ReportTable t = ChanceTable(h, Settings(6));
    EXPECT_EQ(t.Field("draws"), Cell(600));
    EXPECT_EQ(t.Field("from"), Cell("2009-09-25"));
    EXPECT_EQ(t.Field("to"), Cell(GameCalendar::Of(GameId::Max).IsoDate(599)));
    ASSERT_EQ(t.rows.size(), 50u);
    // 50 can be drawn only in the 97 draws from 2019-05-14, eight numbers of 50 each with the bonus.
    EXPECT_NEAR(std::get<double>(t.At(49, "expected").value), 97 * 8.0 / 50, 1e-9);
    // The last year of two draws a week.
    EXPECT_EQ(TableOf(MakeFrequencyReport(h, Settings(2))).Field("draws"), ChanceTable(h, Settings(2)).Field("draws"));
}

// The chance test takes an era for each range, not for each prize table:
// Lotto 6/49's three tables draw the same 6 of 1..49.
TEST(GameReports, TheChanceTestHasAnEraForEachRange) {
    struct Case {
        GameId game;
        int draws;
        std::vector<DrawRule> eras;
    } cases[] = {
        {GameId::Lotto649, k649Draws, {{49, 6, true}}},
        {GameId::Max, 600, {{49, 7, true}, {50, 7, true}}},
    };
    for (const Case& c : cases) {
        const ChanceInput in = ChanceInputOf(FillerHistory(c.game, c.draws), 0, BonusMode::Excluded);
        EXPECT_EQ(in.eras, c.eras) << GameOf(c.game).name;
        ASSERT_EQ(in.draws.size(), static_cast<std::size_t>(c.draws));
        EXPECT_EQ(in.draws.back().era, static_cast<int>(c.eras.size()) - 1);
    }
}

}  // namespace
}  // namespace morvane
