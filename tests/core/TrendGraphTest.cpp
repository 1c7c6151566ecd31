/*
 * Checks a graph that follows one number through the draws: the line sinks one pixel with each
 * draw and rises 47/7 pixels at a hit, or 47/8 when the bonus counts. ComputeTrend turns an
 * archive, a first draw and a number into steps with a running count of hits, along with the texts
 * for count and end date. TrendRow then turns a step into a pixel row, where a smaller row is
 * higher up. The tests work out rows by hand and also cover the limit of 600 steps.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "analyses/TrendGraph.h"
#include "history/DateTexts.h"
#include "history/DrawHistory.h"
#include "support/DrawFixtures.h"
#include "support/NamedModes.h"

namespace morvane {
namespace {

// The trend graph's zero line: the row each step's level is drawn against.
constexpr int kZeroRow = 220;

// Fixes the game, so a test varies only the archive, the first draw, the number and the bonus
// mode.
TrendResult Trend(const std::vector<Draw>& archive, int start, int tested, BonusMode mode) {
    return ComputeTrend(archive, start, tested, kLottoSuper7, mode);
}

// `k` counts steps from 0, so the row after n draws is that of step n - 1.
int RowAfter(const TrendResult& r, std::size_t k) { return TrendRow(r, k, kZeroRow); }

TEST(TrendGraph, OneDrawWithAndWithoutAHit) {
    const DrawHistory h = InitialHistory();  // draw 142: 8 9 16 20 30 39 43, bonus 42
    struct Case { int tested; BonusMode mode; bool drawn; int y; };
    // A miss sinks one pixel to 221. A hit gives 221 - 47/8 = 215.1 with the bonus and 221 - 47/7
    // = 214.3 without, both truncated. 42 is the bonus of this draw, so it is a hit only where the
    // bonus is included.
    const Case cases[] = {{8, BonusMode::Included, true, 215},   {8, BonusMode::Excluded, true, 214},
                          {1, BonusMode::Included, false, 221},  {1, BonusMode::Excluded, false, 221},
                          {42, BonusMode::Included, true, 215},  {42, BonusMode::Excluded, false, 221}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "number " << c.tested << " " << c.mode);
        const TrendResult r = Trend(h.DrawArchive, 142, c.tested, c.mode);
        EXPECT_EQ(r.span, 1);
        EXPECT_EQ(r.countText, "1 Draw");
        EXPECT_EQ(r.toDateText, "Friday  February 28, 1997");
        // ASSERT, because the lines below read step 0 and must not run on an empty list.
        ASSERT_EQ(r.steps.size(), 1u);
        EXPECT_EQ(r.steps[0].drawn, c.drawn);
        EXPECT_EQ(r.steps[0].hits, c.drawn ? 1 : 0);
        EXPECT_EQ(RowAfter(r, 0), c.y);
    }
}

TEST(TrendGraph, WholeHeightsAreNotTruncatedShort) {
    // Number 1 in every draw, bonus left out: each hit rises 47/7 - 1 pixels,
    // so after 7h draws the line stands exactly 40h pixels higher.
    const std::vector<Draw> archive(120, testing::MakeDraw({1, 2, 3, 4, 5, 6, 7}, 8));
    const TrendResult r = Trend(archive, 0, 1, BonusMode::Excluded);
    // Every seventh draw lands on a whole pixel: for h = 1, step 6 stands at 220 - 40 = 180. A sum
    // of rounded fractions could fall just under that and be truncated to 179.
    for (int h = 1; h <= 5; ++h) EXPECT_EQ(RowAfter(r, 7 * h - 1), 220 - 40 * h) << h;
    // Above the window it truncates toward zero: 260 - 268.57 is -8, not -9.
    EXPECT_EQ(RowAfter(r, 39), -8);
}

TEST(TrendGraph, FromDayOneOverTheShippedHistory) {
    const DrawHistory h = InitialHistory();
    const TrendResult r = Trend(h.DrawArchive, 0, 5, BonusMode::Included);
    EXPECT_EQ(r.countText, "143  Draws");
    EXPECT_EQ(r.endDraw, 142);
    ASSERT_EQ(r.steps.size(), 143u);
    // The hits run up by one at each draw holding 5.
    int hits = 0;
    for (std::size_t k = 0; k < r.steps.size(); ++k) {
        bool drawn = false;
        // Counts independently of ComputeTrend. Places 1 to 7 are the regular numbers and place 8
        // is the bonus, which this mode includes.
        for (int p = 1; p <= 8; ++p) drawn |= h.DrawArchive[k][p] == 5;
        hits += drawn;
        ASSERT_EQ(r.steps[k].drawn, drawn) << k;
        ASSERT_EQ(r.steps[k].hits, hits) << k;
    }
    // Without a single hit, the comparisons above would prove little.
    EXPECT_GT(hits, 0);
}

TEST(TrendGraph, BonusHitsCountOnlyWithTheBonus) {
    // 5 among the regular numbers of draws 0..7 and the bonus of draws 8..15.
    // After n draws with h hits the line stands at 220 + n - 47 h / mode,
    // truncated: with the bonus 236 - 47 x 16 / 8 = 142 at the end, without
    // it 236 - 47 x 8 / 7 = 182.3.
    std::vector<Draw> archive(8, testing::MakeDraw({1, 2, 3, 4, 5, 6, 7}, 8));
    archive.insert(archive.end(), 8, testing::MakeDraw({1, 2, 3, 4, 6, 7, 9}, 5));
    // The first four values are rows after that many draws; `hits` is the final count.
    struct Case { BonusMode mode; int after1, after3, after8, after16, hits; };
    // 221 - 47/8 = 215.1, 223 - 3 x 47/8 = 205.4, 228 - 47 = 181;
    // 221 - 47/7 = 214.3, 223 - 3 x 47/7 = 202.9, 228 - 8 x 47/7 = 174.3.
    for (const Case c : {Case{BonusMode::Included, 215, 205, 181, 142, 16},
                         Case{BonusMode::Excluded, 214, 202, 174, 182, 8}}) {
        SCOPED_TRACE(c.mode);
        const TrendResult r = Trend(archive, 0, 5, c.mode);
        ASSERT_EQ(r.steps.size(), 16u);
        EXPECT_EQ(RowAfter(r, 0), c.after1);
        EXPECT_EQ(RowAfter(r, 2), c.after3);
        EXPECT_EQ(RowAfter(r, 7), c.after8);
        EXPECT_EQ(RowAfter(r, 15), c.after16);
        EXPECT_EQ(r.steps[15].hits, c.hits);
    }
}

TEST(TrendGraph, ANumberNeverDrawnSinksOnePixelADraw) {
    std::vector<Draw> archive(150, testing::MakeDraw({1, 2, 3, 4, 5, 6, 7}, 8));
    const TrendResult r = Trend(archive, 10, 47, BonusMode::Included);
    // The graph starts at draw 10 of 150, which leaves 140 steps.
    ASSERT_EQ(r.steps.size(), 140u);
    for (std::size_t k = 0; k < r.steps.size(); ++k) {
        EXPECT_FALSE(r.steps[k].drawn) << k;
        EXPECT_EQ(RowAfter(r, k), 221 + static_cast<int>(k));
    }
}

TEST(TrendGraph, AtMost600DrawsFromTheStart) {
    const std::vector<Draw> archive = testing::CyclicArchive(4679);
    using namespace std::chrono;
    // Works out the expected date apart from the program: draw 0 fell on Friday, June 10, 1994,
    // and each later draw is a week on.
    auto dateOf = [](int draw) {
        const year_month_day d{sys_days{1994y / June / 10d} + days{7 * draw}};
        const CalendarDate c{int(d.year()), int(unsigned(d.month())), int(unsigned(d.day()))};
        return "Friday  " + std::string(MonthNames[c.month]) + " " + DayText(c.day) + ", " +
               std::to_string(c.year);
    };
    // `span` counts all draws from the start to the end of the archive, while the graph stops
    // after 600. From 4078 there are 601, so it ends at 4078 + 599 = 4677, one short of the last
    // draw.
    struct Case { int start, span, end; const char* count; };
    const Case cases[] = {
        {0, 4679, 599, "600  Draws"},
        {4078, 601, 4677, "600  Draws"},
        {4079, 600, 4678, "600  Draws"},
        {4080, 599, 4678, "599  Draws"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("start " + std::to_string(c.start));
        const TrendResult r = Trend(archive, c.start, 1, BonusMode::Included);
        EXPECT_EQ(r.span, c.span);
        EXPECT_EQ(r.endDraw, c.end);
        EXPECT_EQ(r.countText, c.count);
        EXPECT_EQ(r.toDateText, dateOf(c.end));
        EXPECT_EQ(static_cast<int>(r.steps.size()), c.end - c.start + 1);
        EXPECT_LE(r.steps.size(), 600u);
    }
}

}  // namespace
}  // namespace morvane
