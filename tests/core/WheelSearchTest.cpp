/*
 * Runs the wheel search on shapes small enough to prove and checks each result with ProveWheel,
 * apart from the search's own bookkeeping. A search is expected to end between two sizes: the
 * greedy wheel it starts from and a lower bound. It may stop on a number of rounds, on time, or on
 * reaching the bound.
 */
#include <gtest/gtest.h>

#include "wheels/GreedyWheel.h"
#include "wheels/WheelProof.h"
#include "wheels/WheelSearch.h"

namespace morvane {
namespace {

// A fixed amount of work, so that every run does the same.
SearchSettings Rounds(int rounds, std::uint64_t seed = 1, int chains = 3) {
    SearchSettings settings;
    settings.rounds = rounds;
    settings.seed = seed;
    settings.chains = chains;
    return settings;
}

TEST(SearchWheel, SmallWheelsMeetTheirGuaranteeAndAreNoLargerThanTheGreedyStart) {
    // The fields are numbers, line size, matches and drawn. In {9, 6, 2, 6} one line leaves out
    // three numbers, so any six drawn have at least three in it and a single line is enough.
    const WheelShape shapes[] = {
        {8, 7, 2, 2},  {10, 7, 3, 3}, {12, 7, 4, 4}, {11, 7, 5, 5}, {13, 7, 3, 3}, {14, 7, 3, 6},
        {12, 6, 3, 4}, {10, 6, 4, 5}, {16, 7, 4, 5}, {12, 7, 7, 7}, {9, 6, 2, 6},
    };
    for (const WheelShape& shape : shapes) {
        const SearchResult result = SearchWheel(shape, Rounds(4));
        const WheelProof proof = ProveWheel(shape, result.lines);
        const std::string name = std::to_string(shape.numbers) + " numbers, " + std::to_string(shape.matches) +
                                 " if " + std::to_string(shape.drawn);
        EXPECT_TRUE(proof.Holds()) << name;
        EXPECT_EQ(result.greedyLines, GreedyWheel(shape).CurrentLines().size()) << name;
        EXPECT_LE(result.lines.size(), result.greedyLines) << name;
        EXPECT_GE(result.lines.size(), result.bound.lines) << name;
    }
}

TEST(SearchWheel, TheGreedyStartMeetsEveryDrawnSet) {
    for (const WheelShape& shape : {WheelShape{15, 7, 3, 3}, WheelShape{13, 6, 4, 6}, WheelShape{11, 7, 5, 7}})
        EXPECT_TRUE(ProveWheel(shape, GreedyWheel(shape).CurrentLines()).Holds()) << shape.numbers;
}

TEST(SearchWheel, FindsTheFifteenLinesOfFifteenNumbersAndStopsThere) {
    // L(15,7,3) = 15, reached by the planes of a projective space.
    const SearchResult result = SearchWheel({15, 7, 3, 3}, Rounds(200));
    EXPECT_EQ(result.lines.size(), 15u);
    EXPECT_EQ(result.bound.lines, 15u);
    EXPECT_LT(result.rounds, 200);
    EXPECT_TRUE(ProveWheel({15, 7, 3, 3}, result.lines).Holds());
}

TEST(SearchWheel, TheSameSeedGivesTheSameWheel) {
    const WheelShape shape{16, 7, 4, 4};
    const SearchResult first = SearchWheel(shape, Rounds(6, 7));
    // Shows that the search moved away from the greedy start, which takes no seed; otherwise equal
    // wheels would say nothing about the seed.
    EXPECT_LT(first.lines.size(), first.greedyLines);
    EXPECT_EQ(SearchWheel(shape, Rounds(6, 7)).lines, first.lines);
    EXPECT_NE(SearchWheel(shape, Rounds(6, 8)).lines, first.lines);
}

TEST(SearchWheel, StopsAtTheTimeAllowed) {
    SearchSettings settings;
    settings.seconds = 0.2;
    settings.chains = 2;
    const SearchResult result = SearchWheel({18, 7, 4, 4}, settings);
    // Holds only while the search does not reach its bound early, so the shape must stay too hard
    // for 0.2 seconds.
    EXPECT_GE(result.seconds, 0.2);
    EXPECT_LT(result.seconds, 2.0);
    EXPECT_TRUE(ProveWheel({18, 7, 4, 4}, result.lines).Holds());
}

}  // namespace
}  // namespace morvane
