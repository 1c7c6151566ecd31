/*
 * Checks the straight line fitted to a series of 0s and 1s, whether a number was drawn in each
 * draw of a period, along with the correlation and the fixed-width texts made from the figures.
 * Row 104 is the newest draw, and periods 1 to 5 start ever later, the fifth covering the last six
 * draws. The tests shape a number's series by replacing rows of the filler draws, or pick a number
 * whose series there is level.
 */
#include <gtest/gtest.h>

#include "analyses/RegressionAnalysis.h"
#include "support/DrawRows.h"

namespace morvane {
namespace {

using testing::FillerRows;
using testing::MakeDraw;
using testing::Rows;

// Number 1 is drawn in those of the last six draws whose flag is set.
Rows SixWeeks(std::array<int, 6> series) {
    Rows rows = FillerRows();
    // series[0] goes to row 99, the oldest of the six and x = 1 in the fit; series[5] goes to row
    // 104, x = 6.
    for (int k = 0; k < 6; ++k)
        if (series[k]) rows[99 + k] = MakeDraw({1, 3, 4, 5, 6, 7, 8}, 9);
    return rows;
}

RegressionResult Regression(const Rows& rows, int number, BonusMode mode = BonusMode::Included) {
    return ComputeRegression(rows, number, kLottoSuper7, mode);
}

struct SixWeekCase {
    std::array<int, 6> series;
    double slope, correlation;
    const char *factor, *cor, *det, *freq;
};

TEST(Regression, SixWeekSeries) {
    const SixWeekCase cases[] = {
        {{0, 1, 0, 0, 1, 1}, 0.142857, 0.487950, " 142.86", "  0.4880", "{23.810%}", "50.00%"},
        {{1, 0, 0, 0, 0, 0}, -0.142857, -0.654654, "-142.86", " -0.6547", "{42.857%}", "16.67%"},
    };
    for (const SixWeekCase& c : cases) {
        const RegressionResult r = Regression(SixWeeks(c.series), 1);
        const PeriodRegression& p = r.periods[5];
        SCOPED_TRACE(c.factor);
        EXPECT_EQ(p.firstRow, 99);
        EXPECT_EQ(p.length, 6);
        EXPECT_DOUBLE_EQ(p.meanX, 3.5);
        EXPECT_NEAR(p.slope, c.slope, 1e-6);
        EXPECT_NEAR(p.correlation, c.correlation, 1e-6);
        EXPECT_TRUE(p.correlationDefined);
        EXPECT_EQ(p.factorText, c.factor);
        EXPECT_EQ(p.correlationText, c.cor);
        EXPECT_EQ(p.determinationText, c.det);
        EXPECT_EQ(p.frequencyText, c.freq);
    }
}

TEST(Regression, FirstSeriesSums) {
    // The draws fall at x = 2, 5 and 6 around a mean of 3.5, so sxy = -1.5 + 1.5 + 2.5 = 2.5 and
    // the slope is 2.5 / 17.5 = 0.142857. The intercept is 0.5 - 3.5 x 0.142857 = 0, and the value
    // at x = 6 is 0.857143.
    const PeriodRegression p = Regression(SixWeeks({0, 1, 0, 0, 1, 1}), 1).periods[5];
    EXPECT_DOUBLE_EQ(p.meanY, 0.5);
    EXPECT_DOUBLE_EQ(p.sxy, 2.5);
    EXPECT_DOUBLE_EQ(p.sxx, 17.5);
    EXPECT_DOUBLE_EQ(p.syy, 1.5);
    EXPECT_NEAR(p.intercept, 0.0, 1e-12);
    EXPECT_NEAR(p.newestValue, 0.857143, 1e-6);
}

TEST(Regression, NeverOrAlwaysDrawnShowsPlaceholders) {
    // 47 is in no filler draw, 3 in every one.
    const struct {
        int number;
        const char* freq;
    } cases[] = {{47, " 0.00%"}, {3, "100.00%"}};
    // Entry 0 only pads the list, so that the index is the period's number.
    const int firstRows[] = {0, 1, 53, 79, 92, 99};
    for (const auto& c : cases) {
        const RegressionResult r = Regression(FillerRows(), c.number);
        for (int p = 1; p <= 5; ++p) {
            SCOPED_TRACE("number " + std::to_string(c.number) + " period " + std::to_string(p));
            const PeriodRegression& g = r.periods[p];
            EXPECT_EQ(g.firstRow, firstRows[p]);
            // A level series has syy = 0, and the correlation would divide by zero; the texts then
            // show dashes in place of digits.
            EXPECT_FALSE(g.correlationDefined);
            EXPECT_EQ(g.correlationText, "  --.---");
            EXPECT_EQ(g.determinationText, "{--.---%}");
            EXPECT_EQ(g.factorText, "   0.00");
            EXPECT_EQ(g.frequencyText, c.freq);
            // A level series: the fitted value is the same at both ends.
            EXPECT_DOUBLE_EQ(g.newestValue, g.intercept);
        }
    }
}

TEST(Regression, BonusOnlyDrawCountsOnlyWithTheBonus) {
    Rows rows = FillerRows();
    rows[104] = MakeDraw({2, 3, 4, 5, 6, 7, 8}, 1);
    const RegressionResult with = Regression(rows, 1, BonusMode::Included);
    EXPECT_TRUE(with.drawn[104]);
    EXPECT_EQ(with.periods[5].frequencyText, "16.67%");
    EXPECT_TRUE(with.periods[5].correlationDefined);
    // Eight of the 47 numbers come up in a draw when the bonus counts, 800 / 47 = 17.02, and seven
    // when it does not, 700 / 47 = 14.89.
    EXPECT_DOUBLE_EQ(with.expectedFrequency, 800.0 / 47);
    EXPECT_EQ(with.expectedText, "{17.02%}");

    const RegressionResult without = Regression(rows, 1, BonusMode::Excluded);
    EXPECT_FALSE(without.drawn[104]);
    EXPECT_EQ(without.periods[5].frequencyText, " 0.00%");
    // Without the bonus the six draws are all 0 for number 1, so the correlation is undefined
    // again.
    EXPECT_FALSE(without.periods[5].correlationDefined);
    EXPECT_DOUBLE_EQ(without.expectedFrequency, 700.0 / 47);
    EXPECT_EQ(without.expectedText, "{14.89%}");
}

}  // namespace
}  // namespace morvane
