/*
 * Checks how the text a user gives for a wheel becomes a request: a list of numbers or a count,
 * plus a guarantee, read against the limits of one game. Games are looked up by name first, since
 * line size, highest number and draw size decide what is accepted. Accepted input is checked by
 * the resulting numbers and shape, refused input by the wording of its error. The search's time
 * and seed are read separately, with no game involved.
 */
#include <gtest/gtest.h>

#include "wheels/WheelRequest.h"

namespace morvane {
namespace {

// The lookup gives null for an unknown name, so the dereference relies on "super7" being in the
// table.
const WheelGame& Super7() { return *FindWheelGame("super7"); }

TEST(ReadWheelRequest, NumbersOrACountAndTheGuarantee) {
    // The list is out of order and has a space after a comma; the request still holds it
    // ascending. Its eight entries give the shape's 8, the 7 comes from the game, and "3/6" splits
    // into 3 matches and 6 drawn.
    const auto chosen = ReadWheelRequest(Super7(), {"44, 3,5,8,13,21,34,40", std::nullopt, "3/6"});
    ASSERT_TRUE(chosen) << chosen.error();
    EXPECT_EQ(chosen->numbers, (std::vector<int>{3, 5, 8, 13, 21, 34, 40, 44}));
    EXPECT_EQ(chosen->shape.numbers, 8);
    EXPECT_EQ(chosen->shape.lineSize, 7);
    EXPECT_EQ(chosen->shape.matches, 3);
    EXPECT_EQ(chosen->shape.drawn, 6);

    // A count stands in for a list: "30" yields thirty numbers ending in 30. A guarantee without a
    // slash sets both sides, so "4" means 4 if 4.
    const auto counted = ReadWheelRequest(Super7(), {std::nullopt, "30", "4"});
    ASSERT_TRUE(counted) << counted.error();
    EXPECT_EQ(counted->numbers.size(), 30u);
    EXPECT_EQ(counted->numbers.back(), 30);
    EXPECT_EQ(counted->shape.matches, 4);
    EXPECT_EQ(counted->shape.drawn, 4);
}

TEST(ReadWheelRequest, RefusesWhatNoWheelCanTake) {
    // Exactly one of numbers and count is set in each case. The repeated 7 makes eight entries, so
    // the duplicate is reported rather than too few numbers, and a trailing comma leaves an empty
    // entry that is refused, not dropped. In the last case each set of seven needs its own line,
    // and 30 choose 7 is 2035800.
    struct Case {
        std::optional<std::string> numbers, count;
        std::string guarantee, error;
    } cases[] = {
        {"1,2,3,4,5,6,7", {}, "3", "a wheel takes 8 to 30 numbers, not 7"},
        {{}, "31", "3", "a wheel takes 8 to 30 numbers, not 31"},
        {{}, "0", "3", "--count takes how many numbers, not '0'"},
        {"1,2,3,4,5,6,7,7", {}, "3", "7 is given twice; the numbers must differ"},
        {"1,2,3,4,5,6,7,48", {}, "3", "'48' is not a number from 1 to 47"},
        {"1,2,3,4,5,6,7,", {}, "3", "'' is not a number from 1 to 47"},
        {"1,2,3,4,5,6,7,x8", {}, "3", "'x8' is not a number from 1 to 47"},
        {{}, "10", "4/3", "the guarantee '4/3' promises more matches than drawn numbers"},
        {{}, "10", "3/8", "the guarantee '3/8' counts 8 drawn numbers; a draw has 7"},
        {{}, "10", "1", "the guarantee '1' promises fewer than 2 matches"},
        {{}, "10", "3/", "the guarantee '3/' is not T or T/M"},
        {{}, "10", "", "the guarantee '' is not T or T/M"},
        {{}, "30", "7", "the guarantee 7 on 30 numbers takes at least 2035800 lines; a wheel here has at most 100000"},
    };
    for (const Case& c : cases) {
        const auto request = ReadWheelRequest(Super7(), {c.numbers, c.count, c.guarantee});
        EXPECT_FALSE(request) << c.error;
        // Only the start of the message is compared, so an error may go on after the expected
        // words.
        EXPECT_EQ(request.error().substr(0, c.error.size()), c.error);
    }
}

// Lotto Max's and 6/49's wheels: lines of the game's count over 8..30 of its
// numbers; what fits one game and not the other is refused in its words.
TEST(ReadWheelRequest, EachGameTakesItsCountAndRange) {
    struct Case {
        const char* game;
        std::optional<std::string> numbers, count;
        std::string guarantee;
        int lineSize;       // of the request made, 0 when refused
        std::string error;  // the start of the refusal
    } cases[] = {
        {"max", "1,2,3,4,5,6,7,50", {}, "3", 7, ""},
        {"max", "1,2,3,4,5,6,7,51", {}, "3", 0, "'51' is not a number from 1 to 50"},
        {"max", "1,2,3,4,5,6,7", {}, "3", 0, "a wheel takes 8 to 30 numbers, not 7"},
        {"max", {}, "10", "3/7", 7, ""},
        {"649", "1,2,3,4,5,6,7,49", {}, "3", 6, ""},
        {"649", "1,2,3,4,5,6,7,50", {}, "3", 0, "'50' is not a number from 1 to 49"},
        {"649", "1,2,3,4,5,6,7", {}, "3", 0, "a wheel takes 8 to 30 numbers, not 7"},
        {"649", {}, "31", "3", 0, "a wheel takes 8 to 30 numbers, not 31"},
        {"649", {}, "10", "3/7", 0, "the guarantee '3/7' counts 7 drawn numbers; a draw has 6"},
        {"649", {}, "10", "3/6", 6, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.game) + " " + c.numbers.value_or(c.count.value_or("")) + " " + c.guarantee);
        const WheelGame& game = *FindWheelGame(c.game);
        // The fewest is 8 for both games, though their lines hold 7 and 6 numbers, so it can't be
        // derived as line size plus one.
        EXPECT_EQ(FewestWheelNumbers(game), 8);
        EXPECT_EQ(MostWheelNumbers(game), 30);
        const auto request = ReadWheelRequest(game, {c.numbers, c.count, c.guarantee});
        // A line size of 0 marks a refusal; the assertion inside ends the test before error() is
        // read from a request that succeeded.
        if (c.lineSize == 0) {
            ASSERT_FALSE(request);
            EXPECT_EQ(request.error().substr(0, c.error.size()), c.error);
            continue;
        }
        ASSERT_TRUE(request) << request.error();
        EXPECT_EQ(request->shape.lineSize, c.lineSize);
    }
}

TEST(ReadSearchSettings, TheTimeAllowedAndTheSeed) {
    const auto defaults = ReadSearchSettings(std::nullopt, std::nullopt);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->seconds, 10);
    // 4294967295 is the largest 32-bit unsigned value; the seed one higher is refused below. 0.5
    // is exact in binary, so plain equality holds.
    const auto given = ReadSearchSettings("0.5", "4294967295");
    ASSERT_TRUE(given) << given.error();
    EXPECT_EQ(given->seconds, 0.5);
    EXPECT_EQ(given->seed, 4294967295u);
    // 86401 is one second more than a day. "nan" needs its own case because it compares false with
    // every limit.
    for (const char* seconds : {"0", "-1", "x", "86401", "nan"})
        EXPECT_FALSE(ReadSearchSettings(seconds, "1")) << seconds;
    for (const char* seed : {"-1", "4294967296", "1.5", ""}) EXPECT_FALSE(ReadSearchSettings("1", seed)) << seed;
}

// Every game has wheels: lines of its count over its widest range.
TEST(WheelGames, EveryGameWithItsLineSizeAndRange) {
    struct Case {
        const char* name;
        int lineSize, highest;
        GameId game;
    };
    for (const Case& c : {Case{"super7", 7, 47, GameId::Super7}, Case{"max", 7, 50, GameId::Max},
                          Case{"649", 6, 49, GameId::Lotto649}}) {
        // A null result ends the test here, before the fields are read through the pointer.
        const WheelGame* g = FindWheelGame(c.name);
        ASSERT_NE(g, nullptr) << c.name;
        EXPECT_EQ(g->lineSize, c.lineSize) << c.name;
        EXPECT_EQ(g->highest, c.highest) << c.name;
        EXPECT_EQ(g->game, c.game) << c.name;
    }
    EXPECT_EQ(FindWheelGame("keno"), nullptr);
    // The lookup goes by the short name, so the game's full title finds nothing.
    EXPECT_EQ(FindWheelGame("Lotto Max"), nullptr);
    EXPECT_EQ(WheelGameNames(), "super7, max, 649");
}

}  // namespace
}  // namespace morvane
