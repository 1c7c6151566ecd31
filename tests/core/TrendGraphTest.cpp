#include <gtest/gtest.h>

#include <chrono>

#include "analyses/TrendGraph.h"
#include "history/DateTexts.h"
#include "history/DrawHistory.h"
#include "support/DrawFixtures.h"

namespace morvane {
namespace {

TEST(TrendGraph, OneDrawWithAndWithoutAHit) {
    const DrawHistory h = InitialHistory();  // draw 142: 8 9 16 20 30 39 43, bonus 42
    struct Case { int tested, bonusMode, y; };
    const Case cases[] = {{8, 8, 215}, {8, 7, 214}, {1, 8, 221}, {1, 7, 221}, {42, 8, 215}, {42, 7, 221}};
    for (const Case& c : cases) {
        SCOPED_TRACE("number " + std::to_string(c.tested) + " bonus mode " + std::to_string(c.bonusMode));
        const TrendResult r = ComputeTrend(h.DrawArchive, 142, c.tested, c.bonusMode);
        EXPECT_EQ(r.span, 1);
        EXPECT_EQ(r.countText, "1 Draw");
        EXPECT_EQ(r.toDateText, "Friday  February 28, 1997");
        ASSERT_EQ(r.points.size(), 1u);
        EXPECT_EQ(r.points[0].x, 8);
        EXPECT_EQ(r.points[0].y, c.y);
    }
}

TEST(TrendGraph, WholeHeightsAreNotTruncatedShort) {
    // Number 1 in every draw, bonus left out: each hit rises 47/7 - 1 pixels,
    // so after 7h draws the line stands exactly 40h pixels higher.
    const std::vector<Draw> archive(120, testing::MakeDraw({1, 2, 3, 4, 5, 6, 7}, 8));
    const TrendResult r = ComputeTrend(archive, 0, 1, 7);
    for (int h = 1; h <= 5; ++h) EXPECT_EQ(r.points[7 * h - 1].y, 220 - 40 * h) << h;
    // Above the window it truncates toward zero: 260 - 268.57 is -8, not -9.
    EXPECT_EQ(r.points[39].y, -8);
}

TEST(TrendGraph, FromDayOneOverTheShippedHistory) {
    const DrawHistory h = InitialHistory();
    const TrendResult r = ComputeTrend(h.DrawArchive, 0, 5, 8);
    EXPECT_EQ(r.countText, "143  Draws");
    EXPECT_EQ(r.endDraw, 142);
    ASSERT_EQ(r.points.size(), 143u);
    EXPECT_EQ(r.points.front().x, 8);
    EXPECT_EQ(r.points.back().x, 150);
}

TEST(TrendGraph, BonusHitsCountOnlyWithTheBonus) {
    // 5 among the regular numbers of draws 0..7 and the bonus of draws 8..15.
    // After n draws with h hits the line stands at 220 + n - 47 h / mode,
    // truncated: with the bonus 236 - 47 x 16 / 8 = 142 at the end, without
    // it 236 - 47 x 8 / 7 = 182.3.
    std::vector<Draw> archive(8, testing::MakeDraw({1, 2, 3, 4, 5, 6, 7}, 8));
    archive.insert(archive.end(), 8, testing::MakeDraw({1, 2, 3, 4, 6, 7, 9}, 5));
    struct Case { int mode; int after1, after3, after8, after16; };
    // 221 - 47/8 = 215.1, 223 - 3 x 47/8 = 205.4, 228 - 47 = 181;
    // 221 - 47/7 = 214.3, 223 - 3 x 47/7 = 202.9, 228 - 8 x 47/7 = 174.3.
    for (const Case c : {Case{8, 215, 205, 181, 142}, Case{7, 214, 202, 174, 182}}) {
        SCOPED_TRACE("bonus mode " + std::to_string(c.mode));
        const TrendResult r = ComputeTrend(archive, 0, 5, c.mode);
        ASSERT_EQ(r.points.size(), 16u);
        EXPECT_EQ(r.points[0].y, c.after1);
        EXPECT_EQ(r.points[2].y, c.after3);
        EXPECT_EQ(r.points[7].y, c.after8);
        EXPECT_EQ(r.points[15].y, c.after16);
    }
}

TEST(TrendGraph, ANumberNeverDrawnSinksOnePixelADraw) {
    std::vector<Draw> archive(150, testing::MakeDraw({1, 2, 3, 4, 5, 6, 7}, 8));
    const TrendResult r = ComputeTrend(archive, 10, 47, 8);
    ASSERT_EQ(r.points.size(), 140u);
    for (std::size_t k = 0; k < r.points.size(); ++k) EXPECT_EQ(r.points[k].y, 221 + static_cast<int>(k));
}

TEST(TrendGraph, AtMost600DrawsFromTheStart) {
    const std::vector<Draw> archive = testing::CyclicArchive(4679);
    using namespace std::chrono;
    auto dateOf = [](int draw) {
        const year_month_day d{sys_days{1994y / June / 10d} + days{7 * draw}};
        const CalendarDate c{int(d.year()), int(unsigned(d.month())), int(unsigned(d.day()))};
        return "Friday  " + std::string(MonthNames[c.month]) + " " + DayText(c.day) + ", " +
               std::to_string(c.year);
    };
    struct Case { int start, span, end; const char* count; };
    const Case cases[] = {
        {0, 4679, 599, "600  Draws"},
        {4078, 601, 4677, "600  Draws"},
        {4079, 600, 4678, "600  Draws"},
        {4080, 599, 4678, "599  Draws"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("start " + std::to_string(c.start));
        const TrendResult r = ComputeTrend(archive, c.start, 1, 8);
        EXPECT_EQ(r.span, c.span);
        EXPECT_EQ(r.endDraw, c.end);
        EXPECT_EQ(r.countText, c.count);
        EXPECT_EQ(r.toDateText, dateOf(c.end));
        EXPECT_EQ(static_cast<int>(r.points.size()), c.end - c.start + 1);
        EXPECT_LE(r.points.back().x, 607);
    }
}

}  // namespace
}  // namespace morvane
