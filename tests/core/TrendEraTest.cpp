// The trend graph across Lotto Max's change of range: each draw steps by
// the numbers of its own era, and 50 stays level on the draws before it was
// in play. Games of one range step as they always did.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "analyses/TrendGraph.h"
#include "history/DrawHistory.h"
#include "history/GameCalendar.h"
#include "history/IsoDates.h"
#include "report/AnalysisReports.h"
#include "support/GameHistories.h"
#include "support/NamedModes.h"

namespace morvane {
namespace {

constexpr int kZeroRow = 220;
constexpr BonusMode kModes[] = {BonusMode::Included, BonusMode::Excluded};

int FiftiesFirstDay() { return *ReadDayNumber("2019-05-14"); }

// The draw of Lotto Max on `iso`.
int MaxDrawOn(const char* iso) { return GameCalendar::Of(GameId::Max).DrawOn(*ReadDayNumber(iso)).value(); }

bool Holds(const Draw& d, int number, int positions) {
    for (int p = 1; p <= positions; ++p)
        if (d[p] == number) return true;
    return false;
}

// The level after each draw from `start`, worked out draw by draw from the
// calendar: a draw of an era whose range holds the number lifts it by the
// era's numbers over the positions less one when it holds the number, lowers
// it by one when not; any other draw leaves it.
std::vector<double> LevelsByHand(const DrawHistory& h, int start, int tested, BonusMode mode) {
    const GameCalendar& calendar = GameCalendar::Of(h.gameId);
    std::vector<double> levels;
    double level = 0;
    for (int i = start; i < static_cast<int>(h.DrawArchive.size()) && levels.size() < 600; ++i) {
        const GameShape shape = calendar.ShapeOf(i);
        const int positions = shape.CountedPositions(mode);
        if (tested <= shape.numbers)
            level += Holds(h.DrawArchive[static_cast<std::size_t>(i)], tested, positions)
                         ? static_cast<double>(shape.numbers) / positions - 1
                         : -1;
        levels.push_back(level);
    }
    return levels;
}

// On a made-up history that is fair in each era, the numbers 1..49 share
// what the draws of 1..49 hand out: their mean level is 0 at the last draw
// of that era, whatever the seed. Stepping those draws by 50 numbers would
// lift it by 1/49 a draw, to about +10.
TEST(TrendEras, TheMeanLevelOfOneToFortyNineIsZeroAtTheEndOfTheirEra) {
    const int lastOf49 = MaxDrawOn("2019-05-10");
    for (const std::uint32_t seed : {17u, 4u, 2027u}) {
        const DrawHistory h = testing::WholeLifeHistory(GameId::Max, testing::kWholeLifeLastDay, seed);
        for (const BonusMode mode : kModes) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << " " << mode);
            double sum = 0, rows = 0;
            for (int n = 1; n <= 49; ++n) {
                const TrendResult r = ComputeTrend(h, 0, n, mode);
                ASSERT_GT(r.steps.size(), static_cast<std::size_t>(lastOf49));
                sum += TrendLevel(r, static_cast<std::size_t>(lastOf49));
                rows += kZeroRow - TrendRow(r, static_cast<std::size_t>(lastOf49), kZeroRow);
            }
            EXPECT_NEAR(sum / 49, 0.0, 1e-9);
            // The drawn rows are truncated toward zero, each by less than one.
            EXPECT_LT(std::abs(rows / 49), 1.0);
        }
    }
}

// Number 50 does not move before 2019-05-14: every step there leaves its
// line on the zero row. From that draw on it steps as any number does.
TEST(TrendEras, FiftyIsLevelUntilItIsInPlayThenMoves) {
    const DrawHistory h = testing::WholeLifeHistory(GameId::Max);
    const GameCalendar& calendar = GameCalendar::Of(GameId::Max);
    const int first50 = MaxDrawOn("2019-05-14");
    for (const int start : {0, MaxDrawOn("2015-06-05")}) {
        for (const BonusMode mode : kModes) {
            SCOPED_TRACE(::testing::Message() << "from draw " << start << " " << mode);
            const TrendResult r = ComputeTrend(h, start, 50, mode);
            ASSERT_GT(start + static_cast<int>(r.steps.size()), first50 + 50);
            std::set<int> rowsAfter;
            for (std::size_t k = 0; k < r.steps.size(); ++k) {
                const int draw = start + static_cast<int>(k);
                const bool inPlay = calendar.Day(draw) >= FiftiesFirstDay();
                ASSERT_EQ(r.steps[k].inPlay, inPlay) << draw;
                if (!inPlay) {
                    ASSERT_EQ(TrendRow(r, k, kZeroRow), kZeroRow) << draw;
                    ASSERT_EQ(TrendLevel(r, k), 0.0) << draw;
                } else {
                    rowsAfter.insert(TrendRow(r, k, kZeroRow));
                }
            }
            // Once in play its line leaves the zero row: a miss lowers it by one.
            const std::size_t first = static_cast<std::size_t>(first50 - start);
            EXPECT_EQ(r.steps[first].moves, 1);
            EXPECT_EQ(TrendLevel(r, first), r.steps[first].drawn ? 50.0 / r.positions - 1 : -1.0);
            EXPECT_GT(rowsAfter.size(), 5u);
        }
    }
}

// Every step of 1, 49 and 50 across the change, against the levels worked
// out draw by draw, in the analysis and in `report trend`.
TEST(TrendEras, EachDrawStepsByTheRangeOfItsEra) {
    const DrawHistory h = testing::WholeLifeHistory(GameId::Max);
    const int start = MaxDrawOn("2015-06-05");  // 600 draws reach 2022
    for (const int tested : {1, 49, 50}) {
        for (const BonusMode mode : kModes) {
            SCOPED_TRACE(::testing::Message() << "number " << tested << " " << mode);
            const std::vector<double> expected = LevelsByHand(h, start, tested, mode);
            const TrendResult r = ComputeTrend(h, start, tested, mode);
            const TrendReport report =
                MakeTrendReport(h, {.bonusMode = mode, .period = 1, .number = tested, .draw = start});
            ASSERT_EQ(r.steps.size(), expected.size());
            ASSERT_EQ(report.steps.size(), expected.size());
            for (std::size_t k = 0; k < expected.size(); ++k) {
                ASSERT_NEAR(TrendLevel(r, k), expected[k], 1e-9) << k;
                ASSERT_NEAR(report.steps[k].level, expected[k], 1e-9) << k;
                ASSERT_EQ(report.steps[k].height, kZeroRow - TrendRow(r, k, kZeroRow)) << k;
            }
        }
    }
}

// A game of one range steps every draw by that range, as before: the draws
// that moved are all the draws, the lift the range times the hits.
TEST(TrendEras, AGameOfOneRangeStepsEveryDrawByIt) {
    const struct {
        DrawHistory history;
        int start, tested;
    } cases[] = {
        {InitialHistory(), 0, 5},
        {InitialHistory(), 100, 47},
        {testing::WholeLifeHistory(GameId::Lotto649), 3000, 49},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << GameOf(c.history.gameId).name << " number " << c.tested);
        const int numbers = c.history.game.numbers;
        for (const BonusMode mode : kModes) {
            const TrendResult r = ComputeTrend(c.history, c.start, c.tested, mode);
            const TrendResult fixed = ComputeTrendSteps(c.history.DrawArchive, c.start, c.tested, c.history.game, mode);
            ASSERT_EQ(r.steps.size(), fixed.steps.size());
            ASSERT_FALSE(r.steps.empty());
            for (std::size_t k = 0; k < r.steps.size(); ++k) {
                ASSERT_TRUE(r.steps[k].inPlay);
                ASSERT_EQ(r.steps[k].moves, static_cast<int>(k) + 1);
                ASSERT_EQ(r.steps[k].lift, numbers * r.steps[k].hits);
                ASSERT_EQ(r.steps[k].hits, fixed.steps[k].hits);
                // The row as it was drawn before: the range times the hits.
                const int drawnBefore =
                    ((kZeroRow + static_cast<int>(k) + 1) * r.positions - numbers * r.steps[k].hits) / r.positions;
                ASSERT_EQ(TrendRow(r, k, kZeroRow), drawnBefore) << k;
            }
        }
    }
}

}  // namespace
}  // namespace morvane
