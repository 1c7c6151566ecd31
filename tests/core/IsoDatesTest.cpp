#include <gtest/gtest.h>

#include <optional>

#include "history/Draw.h"
#include "history/IsoDates.h"

namespace morvane {
namespace {

// Every dated draw's text reads back as that draw's day, a Friday: the
// calendar of DrawCalendar and the one the reader counts with agree.
TEST(IsoDates, EveryDrawDateReadsBackAsItsDay) {
    for (int i = 0; i <= kLastDatedDraw; ++i) {
        const auto day = ReadIsoDate(IsoDateOfDraw(i));
        ASSERT_TRUE(day) << i;
        ASSERT_EQ(day->daysSinceFirstDraw, 7 * i) << IsoDateOfDraw(i);
        ASSERT_EQ(day->weekday, 5) << IsoDateOfDraw(i);
        ASSERT_EQ(DrawOnIsoDate(IsoDateOfDraw(i)), i);
    }
    EXPECT_EQ(IsoDateOfDraw(797), "2009-09-18");
}

TEST(IsoDates, ReadsOnlyRealDatesWrittenYYYYMMDD) {
    struct Case {
        const char* text;
        std::optional<int> days;  // since 1994-06-10
        int weekday;
    } cases[] = {
        {"1994-06-09", -1, 4},   {"1996-02-29", 629, 4},  {"2000-02-29", 2090, 2},
        {"1996-02-30", {}, 0},   {"1900-02-29", {}, 0},   {"1994-13-01", {}, 0},
        {"1994-00-10", {}, 0},   {"1994-06-00", {}, 0},   {"1994-6-10", {}, 0},
        {"1994-06-10x", {}, 0},  {"1994/06/10", {}, 0},   {"-994-06-10", {}, 0},
        {"1994-+6-10", {}, 0},   {"10.06.1994", {}, 0},   {"", {}, 0},
    };
    for (const Case& c : cases) {
        const std::optional<IsoDay> day = ReadIsoDate(c.text);
        ASSERT_EQ(day.has_value(), c.days.has_value()) << c.text;
        if (!day) continue;
        EXPECT_EQ(day->daysSinceFirstDraw, *c.days) << c.text;
        EXPECT_EQ(day->weekday, c.weekday) << c.text;
    }
}

TEST(IsoDates, OnlyFridaysOfTheDatedDrawsAreDraws) {
    EXPECT_EQ(DrawOnIsoDate("1994-06-10"), 0);
    EXPECT_EQ(DrawOnIsoDate("1997-02-28"), 142);
    EXPECT_EQ(DrawOnIsoDate("1994-06-03"), std::nullopt);  // the Friday before draw 0
    EXPECT_EQ(DrawOnIsoDate("1997-02-27"), std::nullopt);  // a Thursday
    EXPECT_EQ(DrawOnIsoDate("2084-02-18"), std::nullopt);  // the Friday after the last dated draw
    EXPECT_EQ(DrawOnIsoDate("1997-02-30"), std::nullopt);
}

}  // namespace
}  // namespace morvane
