/*
 * Checks the analysis reports, and the tables made from them, on archives small enough to work out
 * by hand. Most cases use FillerHistory, 110 equal draws in which number 1 is placed where a test
 * needs it; others use a cyclic archive that spreads the numbers evenly. A test passes the history
 * and its Settings to a Make function and compares the fields, or the cells that TableOf gives.
 * Draws are counted from 0, so the newest filler draw is 109.
 */
#include <gtest/gtest.h>

#include <vector>

#include "report/AnalysisReports.h"
#include "support/DrawFixtures.h"

namespace morvane {
namespace {

using testing::CyclicArchive;
using testing::MakeDraw;

const Draw kFiller = MakeDraw({2, 3, 4, 5, 6, 7, 8}, 9);
// Differs from kFiller in one number, so in any span the counts of 1 and 2 add up to its draws.
const Draw kOne = MakeDraw({1, 3, 4, 5, 6, 7, 8}, 9);

// 110 filler draws (2..8, bonus 9); number 1 stands in place of 2 in the
// draws given.
DrawHistory FillerHistory(std::vector<int> withOne = {}) {
    // The indexes given must lie within 0 to 109; they are not checked.
    std::vector<Draw> archive(110, kFiller);
    for (int i : withOne) archive[i] = kOne;
    return HistoryFromArchive(std::move(archive));
}

constexpr BonusMode kIn = BonusMode::Included;
constexpr BonusMode kEx = BonusMode::Excluded;

// Number 1 is the default because it is the one that FillerHistory places.
ReportSettings Settings(BonusMode mode, int period = 1, int number = 1, int draw = 0) {
    return {.bonusMode = mode, .period = period, .number = number, .draw = draw};
}

// Period 5 covers the last six draws, 104 to 109. Number 1 is in draw 109 alone and 2 in the other
// five, while 3 and the bonus 9 are in all six. Number 10 is never drawn and makes the lowest
// count 0.
TEST(FrequencyReport, CountsAndScaleOfTheSixWeeks) {
    const DrawHistory h = FillerHistory({109});
    const FrequencyReport with = MakeFrequencyReport(h, Settings(kIn, 5));
    EXPECT_EQ(with.draws, 6);
    EXPECT_EQ(with.count[1], 1);
    EXPECT_EQ(with.count[2], 5);
    EXPECT_EQ(with.count[3], 6);
    EXPECT_EQ(with.count[9], 6);
    EXPECT_EQ(with.count[10], 0);
    EXPECT_EQ(with.lowest, 0);
    EXPECT_EQ(with.highest, 6);
    // Without the bonus 9 loses its six hits, and the regular numbers keep theirs.
    const FrequencyReport without = MakeFrequencyReport(h, Settings(kEx, 5));
    EXPECT_EQ(without.count[9], 0);
    EXPECT_EQ(without.count[3], 6);
}

// The six-week series 0, 1, 0, 0, 1, 1 of the regression screen's own case.
TEST(RegressionReport, SixWeekSeriesAsPrintedAndInFull) {
    // Draws 105, 108 and 109 are the second, fifth and sixth of the span from 104, which gives the
    // series above.
    const RegressionReport r = MakeRegressionReport(FillerHistory({105, 108, 109}), Settings(kIn));
    const RegressionPeriod& six = r.periods[4];
    EXPECT_EQ(six.period, 5);
    EXPECT_EQ(six.draws, 6);
    EXPECT_EQ(six.firstDraw, 104);
    // The slope over weeks 1 to 6 is 2.5 / 17.5 = 1/7, given in thousandths. The correlation is
    // 2.5 / sqrt(17.5 * 1.5) = 0.488, and its square is the 23.81% of the determination.
    EXPECT_NEAR(six.factor, 1000.0 / 7, 1e-9);
    EXPECT_NEAR(six.correlation, 0.487950036474, 1e-9);
    EXPECT_NEAR(six.determination, 23.8095238095, 1e-8);
    EXPECT_DOUBLE_EQ(six.frequency, 50.0);
    EXPECT_EQ(six.factorText, " 142.86");
    EXPECT_EQ(six.correlationText, "  0.4880");
    EXPECT_EQ(six.determinationText, "{23.810%}");
    EXPECT_EQ(six.frequencyText, "50.00%");
    // Eight numbers of 47 are drawn with the bonus counted: 8 / 47 = 17.02%.
    EXPECT_EQ(r.expectedText, "{17.02%}");
    EXPECT_EQ(r.drawnIn, (std::vector<int>{105, 108, 109}));
    // The first period holds 104 draws, with the same three hits.
    EXPECT_NEAR(r.periods[0].frequency, 300.0 / 104, 1e-12);
}

TEST(RegressionReport, UndefinedCorrelationIsNoneInTheTable) {
    // Number 1 is in none of these draws, so its series does not vary and the correlation would
    // divide by zero. The value's cell is then empty and the text's cell holds dashes, but the
    // slope is still a true 0.
    const ReportTable t = TableOf(MakeRegressionReport(FillerHistory(), Settings(kIn, 1, 1)));
    EXPECT_EQ(t.At(0, "correlation"), Cell());
    EXPECT_EQ(t.At(0, "correlation_text"), Cell("  --.---"));
    EXPECT_EQ(t.At(0, "reg_factor"), Cell(0.0));
    EXPECT_EQ(t.At(4, "from"), Cell("1996-06-07"));
}

// Number 1 is in three draws. It took the place of 2 there, so 2 never stands beside it, while 3
// and the bonus 9 do each time. The tested number's own count stays 0.
TEST(ConjunctionReport, CountsBesideTheTestedNumber) {
    const DrawHistory h = FillerHistory({105, 108, 109});
    const ConjunctionReport with = MakeConjunctionReport(h, Settings(kIn, 1, 1));
    EXPECT_EQ(with.drawn, 3);
    EXPECT_EQ(with.count[1], 0);
    EXPECT_EQ(with.count[2], 0);
    EXPECT_EQ(with.count[3], 3);
    EXPECT_EQ(with.count[9], 3);
    EXPECT_EQ(MakeConjunctionReport(h, Settings(kEx, 1, 1)).count[9], 0);
    const ReportTable t = TableOf(with);
    ASSERT_EQ(t.rows.size(), 46u);  // the tested number has no row
    EXPECT_EQ(t.At(0, "number"), Cell(2));
}

// Numbers 2..9 in every draw, the rest never: the hottest score 0, the
// never-drawn ones 62/3, 16 rating steps a unit of score, ratings of
// 4 * trunc(62/3 * 4) = 328 steps.
TEST(OverdueReport, ScoresAndRatingsOfFillerDraws) {
    const OverdueReport r = MakeOverdueReport(FillerHistory(), Settings(kIn));
    EXPECT_DOUBLE_EQ(r.score[5], 0.0);
    EXPECT_DOUBLE_EQ(r.rating[5], 0.0);
    EXPECT_NEAR(r.score[1], 62.0 / 3, 1e-12);
    EXPECT_NEAR(r.score[47], 62.0 / 3, 1e-12);
    // 62/3 * 4 is 82.67, cut to 82, and 4 * 82 = 328; rounding would give 332.
    EXPECT_DOUBLE_EQ(r.rating[47], 328.0 / 33);
}

TEST(PatternsReport, BonusAndIndicatedMarks) {
    const DrawHistory h = FillerHistory({109});
    const PatternsReport bonus = MakePatternsReport(h, Settings(kIn, 1, 9));
    ASSERT_EQ(bonus.draws.size(), 104u);
    // The report covers the last 104 of the 110 draws, so it starts at draw 6.
    EXPECT_EQ(bonus.draws.front().draw, 6);
    EXPECT_EQ(bonus.draws.back().draw, 109);
    EXPECT_EQ(bonus.draws.back().regular, (std::array<int, 7>{1, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(bonus.draws.back().bonus, 9);
    // The mark is the tested number's place in the draw: 9 is the bonus, which comes eighth, after
    // the seven regular numbers.
    EXPECT_EQ(bonus.draws.back().indicated, 8);

    const PatternsReport excluded = MakePatternsReport(h, Settings(kEx, 1, 9));
    // With the bonus left out, its number and its mark are both 0.
    EXPECT_EQ(excluded.draws.back().bonus, 0);
    EXPECT_EQ(excluded.draws.back().indicated, 0);
    const ReportTable t = TableOf(MakePatternsReport(h, Settings(kEx, 1, 3)));
    // Row 103 is the last of the 104, draw 109. Number 3 is a regular number, so it keeps its mark
    // without the bonus.
    EXPECT_EQ(t.At(103, "indicated"), Cell("regular"));
    EXPECT_EQ(t.At(103, "bonus"), Cell());
    EXPECT_EQ(t.At(103, "date"), Cell("1996-07-12"));
}

// Number 1 of the cyclic archive of 104 draws stands in draws 0, 40..47 and
// 87..94 (bonus included): skips of 0, 39 twice, and 9 still running.
TEST(SkippingReport, SkipsOfTheCyclicArchive) {
    const DrawHistory h = HistoryFromArchive(CyclicArchive(104));
    const SkippingReport all = MakeSkippingReport(h, Settings(kIn, 6, 1));
    EXPECT_EQ(all.periodDraws, 104);
    // Each run of eight hits holds seven skips of 0, and the hit in draw 0 adds one: 7 + 7 + 1 =
    // 15. The skips of 39 are draws 1 to 39 and 48 to 86.
    EXPECT_EQ(all.counts[0], 15);
    EXPECT_EQ(all.counts[39], 2);
    EXPECT_EQ(all.counts[9], 1);
    const SkippingReport sixWeeks = MakeSkippingReport(h, Settings(kIn, 5, 1));
    EXPECT_EQ(sixWeeks.periodDraws, 6);
    EXPECT_EQ(sixWeeks.counts[0], 0);
    // The running skip, draws 95 to 103, counts with its full length of 9, although the period has
    // just six draws.
    EXPECT_EQ(sixWeeks.counts[9], 1);
    const ReportTable t = TableOf(all);
    ASSERT_EQ(t.rows.size(), 100u);
    // The rows stand for skips of 0 to 99, and the last one also takes the longer ones.
    EXPECT_EQ(t.At(99, "or_more"), Cell(true));
}

// Every run of 47 cyclic draws holds each number seven times as a regular
// number and once as the bonus.
TEST(ChartReport, CountsToTheSelectedDraw) {
    const DrawHistory h = HistoryFromArchive(CyclicArchive(104));
    // Draw 46 is the last one counted, so draws 0 to 46 make exactly one run of 47.
    const ChartReport with = MakeChartReport(h, Settings(kIn, 1, 1, 46));
    const ChartReport without = MakeChartReport(h, Settings(kEx, 1, 1, 46));
    for (int n : {1, 23, 47}) {
        EXPECT_EQ(with.count[n], 8) << n;
        EXPECT_EQ(without.count[n], 7) << n;
    }
    EXPECT_EQ(with.lowest, 8);
    EXPECT_EQ(with.highest, 8);
    EXPECT_EQ(TableOf(with).Field("to"), Cell("1995-04-28"));
    EXPECT_EQ(TableOf(with).Field("draws"), Cell(47));
}

// A hit lifts the line by 47/8 - 1 = 4.875; the drawn line truncates y, so
// the pixel height runs ahead of the exact level.
TEST(TrendReport, StepsOfAnAlwaysAndANeverDrawnNumber) {
    const DrawHistory h = FillerHistory();
    // The graph runs from the selected draw to the newest: 107, 108 and 109 make three steps.
    const TrendReport hit = MakeTrendReport(h, Settings(kIn, 1, 3, 107));
    ASSERT_EQ(hit.steps.size(), 3u);
    EXPECT_EQ(hit.endDraw, 109);
    const int heights[] = {5, 10, 15};
    const double levels[] = {4.875, 9.75, 14.625};
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(hit.steps[k].drawn);
        EXPECT_EQ(hit.steps[k].height, heights[k]);
        EXPECT_DOUBLE_EQ(hit.steps[k].level, levels[k]);
    }
    // Number 47 is never drawn, and a miss lowers the line by exactly 1. After two steps the
    // height and the level are both -2.
    const TrendReport miss = MakeTrendReport(h, Settings(kEx, 1, 47, 108));
    ASSERT_EQ(miss.steps.size(), 2u);
    EXPECT_FALSE(miss.steps[1].drawn);
    EXPECT_EQ(miss.steps[1].height, -2);
    EXPECT_DOUBLE_EQ(miss.steps[1].level, -2.0);
}

TEST(HistoryTable, DatesNumbersAndSources) {
    const ReportTable t = HistoryTable(InitialHistory());
    // Rows 0 to 142 are a week apart, so the last date is 142 weeks after 1994-06-10.
    ASSERT_EQ(t.rows.size(), 143u);
    EXPECT_EQ(t.At(0, "date"), Cell("1994-06-10"));
    EXPECT_EQ(t.At(0, "n1"), Cell(12));
    EXPECT_EQ(t.At(0, "bonus"), Cell(36));
    EXPECT_EQ(t.At(0, "source"), Cell("published"));
    EXPECT_EQ(t.At(5, "source"), Cell("stand-in"));
    EXPECT_EQ(t.At(142, "date"), Cell("1997-02-28"));
}

}  // namespace
}  // namespace morvane
