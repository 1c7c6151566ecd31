/*
 * Checks the counting of skips, the runs of draws in which a number does not appear. An appearance
 * inside the period adds one to the cell of the skip it ends, measured in full even if it began
 * earlier, and a number missing from the newest draw adds its running skip. Cell 99 also takes the
 * longer skips. Small archives with hits at chosen indices give exact histograms, and the built-in
 * history is checked against a plain recount.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <numeric>

#include "analyses/SkippingHabit.h"
#include "history/DrawHistory.h"
#include "support/DrawFixtures.h"

namespace morvane {
namespace {

using testing::MakeDraw;

constexpr int kTested = 47;
constexpr BonusMode kIn = BonusMode::Included;
constexpr BonusMode kEx = BonusMode::Excluded;
// The three draws differ only in where the tested number stands: nowhere, among the seven numbers,
// or as the bonus.
const Draw kMiss = MakeDraw({1, 2, 3, 4, 5, 6, 7}, 8);
const Draw kHit = MakeDraw({1, 2, 3, 4, 5, 6, kTested}, 8);
const Draw kBonusHit = MakeDraw({1, 2, 3, 4, 5, 6, 7}, kTested);

// `draws` draws, the tested number drawn at the given indices.
std::vector<Draw> ArchiveWithHits(int draws, std::vector<int> hits, const Draw& hit = kHit) {
    std::vector<Draw> archive(draws, kMiss);
    // The indices are not checked, so each must lie from 0 to draws - 1.
    for (int i : hits) archive[i] = hit;
    return archive;
}

// The non-zero counters, skip -> count.
std::map<int, int> NonZero(const SkipHistogram& h) {
    std::map<int, int> m;
    // The histogram has cells 0 to 99; leaving out zeros lets a case list just the cells it
    // expects.
    for (int s = 0; s < 100; ++s)
        if (h[s] != 0) m[s] = h[s];
    return m;
}

TEST(CountSkips, Cases) {
    struct Case {
        const char* name;
        std::vector<Draw> archive;
        BonusMode mode;
        int periodLength;
        std::map<int, int> expected;
    };
    // In the case of 20 draws with hits at 5 and 16 and a period of 6, the period is draws 14 to
    // 19. The hit at 16 ends a skip of draws 6 to 15, which is 10, and draws 17 to 19 make the
    // running skip of 3. The hit at 5 lies before the period and adds nothing.
    const Case cases[] = {
        {"consecutive appearances skip 0, then the running skip",
         ArchiveWithHits(10, {3, 4}), kIn, 10, {{3, 1}, {0, 1}, {5, 1}}},
        {"drawn on day one: a skip of 0", ArchiveWithHits(10, {0, 9}), kIn, 10, {{0, 1}, {8, 1}}},
        {"never drawn: one skip of all the draws", ArchiveWithHits(50, {}), kIn, 6, {{50, 1}}},
        {"never drawn in the shipped-size history: the last cell", ArchiveWithHits(143, {}), kIn, 104,
         {{99, 1}}},
        {"a skip that began before the period and ended in it counts; one ended before does not",
         ArchiveWithHits(20, {5, 16}), kIn, 6, {{10, 1}, {3, 1}}},
        {"drawn in the newest draw only: no running skip", ArchiveWithHits(10, {9}), kIn, 6, {{9, 1}}},
        {"skips of 98 and 99 and the running one",
         ArchiveWithHits(200, {98, 198}), kIn, 200, {{98, 1}, {99, 1}, {1, 1}}},
        {"a long skip that ended before the period is not counted",
         ArchiveWithHits(160, {150, 155}), kIn, 6, {{4, 2}}},
        {"a bonus appearance counts with the bonus", ArchiveWithHits(10, {2}, kBonusHit), kIn, 10,
         {{2, 1}, {7, 1}}},
        {"and is ignored without it", ArchiveWithHits(10, {2}, kBonusHit), kEx, 10, {{10, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NonZero(CountSkips(c.archive, kTested, kLottoSuper7, c.mode, c.periodLength)), c.expected);
    }
}

TEST(CountSkips, ALongSkipEndingInThePeriodGoesToTheLastCell) {
    // Drawn at 150 after never before: that skip of 150 ends in the period.
    EXPECT_EQ(NonZero(CountSkips(ArchiveWithHits(160, {150}), kTested, kLottoSuper7, kIn, 10)),
              (std::map<int, int>{{99, 1}, {9, 1}}));
}

TEST(CountSkips, CountsAddUpToTheAppearancesInThePeriodAndTheRunningSkip) {
    const DrawHistory h = InitialHistory();
    const int total = static_cast<int>(h.DrawArchive.size());
    for (int number = 1; number <= kLottoSuper7.numbers; ++number) {
        for (int period = 1; period <= 6; ++period) {
            const int length = SkipPeriodLength(period, total);
            const SkipHistogram counts = CountSkips(h.DrawArchive, number, kLottoSuper7, kIn, length);
            int appearances = 0;
            // Places 1 to 8 take in the bonus, to match the mode passed to the count above.
            for (int i = total - length; i < total; ++i)
                for (int p = 1; p <= 8; ++p) appearances += h.DrawArchive[i][p] == number;
            bool inNewest = false;
            for (int p = 1; p <= 8; ++p) inNewest |= h.DrawArchive[total - 1][p] == number;
            // Each appearance in the period ends exactly one skip, if only one of length 0. The
            // running skip adds one more unless the newest draw holds the number.
            ASSERT_EQ(std::accumulate(counts.begin(), counts.end(), 0), appearances + (inNewest ? 0 : 1))
                << "number " << number << " period " << period;
        }
    }
}

TEST(SkipPeriod, LengthsAndTitlesWithTheirBlanks) {
    // Period 6 is the whole history, so its length is the total passed in, here 143.
    const int lengths[] = {104, 52, 26, 13, 6, 143};
    const std::size_t titleLengths[] = {29, 32, 29, 29, 29, 27};
    for (int p = 1; p <= 6; ++p) {
        EXPECT_EQ(SkipPeriodLength(p, 143), lengths[p - 1]);
        EXPECT_EQ(std::strlen(SkipPeriodTitle(p)), titleLengths[p - 1]);
    }
}

}  // namespace
}  // namespace morvane
