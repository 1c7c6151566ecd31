#include <gtest/gtest.h>

#include <sched.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "text/UsableCores.h"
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

// Held to some of the cores, as taskset holds a process, the search runs
// one chain on each of them, not one on each core of the machine.
TEST(SearchWheel, RunsOneChainForEachCoreItMayUse) {
    cpu_set_t whole;
    ASSERT_EQ(sched_getaffinity(0, sizeof whole, &whole), 0);
    std::vector<int> cores;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &whole)) cores.push_back(c);
    for (const std::size_t allowed : {std::size_t{1}, std::size_t{2}, cores.size()}) {
        if (allowed > cores.size()) continue;
        cpu_set_t some;
        CPU_ZERO(&some);
        for (std::size_t i = 0; i < allowed; ++i) CPU_SET(cores[i], &some);
        ASSERT_EQ(sched_setaffinity(0, sizeof some, &some), 0);
        EXPECT_EQ(UsableCores(), allowed);
        const SearchResult result = SearchWheel({12, 7, 4, 4}, Rounds(2, 1, 0));
        EXPECT_EQ(result.chains, static_cast<int>(allowed)) << allowed << " cores";
        EXPECT_FALSE(result.lines.empty());
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof whole, &whole), 0);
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

TEST(GreedyWheel, CutShortItStillMeetsEveryDrawnSetAndIsAskedNoMore) {
    // The stop says yes at its n-th question, or never: the greedy start is
    // then the one made without a stop, after as many questions as it weighs places.
    const WheelShape shapes[] = {{16, 7, 4, 5}, {14, 7, 3, 6}, {12, 7, 5, 5}};
    for (const WheelShape& shape : shapes) {
        int questions = 0;
        const Lines whole = GreedyWheel(shape).CurrentLines();
        EXPECT_EQ(GreedyWheel(shape, [&] { return ++questions < 0; }).CurrentLines(), whole);
        ASSERT_GT(questions, 4) << shape.numbers;
        for (const int yesAt : {1, 2, questions / 2, questions, questions + 1}) {
            int asked = 0;
            const Coverage cut = GreedyWheel(shape, [&] { return ++asked >= yesAt; });
            const std::string name = std::to_string(shape.numbers) + " numbers, stop at " + std::to_string(yesAt);
            EXPECT_EQ(cut.UncoveredCount(), 0u) << name;
            EXPECT_TRUE(ProveWheel(shape, cut.CurrentLines()).Holds()) << name;
            EXPECT_EQ(asked, std::min(yesAt, questions)) << name;
            if (yesAt > questions) EXPECT_EQ(cut.CurrentLines(), whole) << name;
        }
    }
}

// 30 numbers, 3 if 7: a greedy start of more than a second, each place it
// weighs counting some hundred thousand sets.
const WheelShape kSlowStart{30, 7, 3, 7};
// What follows a greedy start cut short, its quick lines and the proof, takes
// some 0.2 s there. Under the sanitizers the clock measures the sanitizers,
// many times slower and with every other test on the machine: the time
// bounds are the plain build's to hold, and the sanitized run checks the rest.
constexpr double kAfterCut = 0.2;
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kTimed = false;
#else
constexpr bool kTimed = true;
#endif

TEST(SearchWheel, CancelledDuringTheGreedyStartItReturnsAProvenWheelPromptly) {
    std::atomic<bool> cancel{false};
    SearchSettings settings;
    settings.seconds = 600;
    settings.cancel = &cancel;
    const auto begin = std::chrono::steady_clock::now();
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        cancel = true;
    });
    const SearchResult result = SearchWheel(kSlowStart, settings);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    canceller.join();
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(result.rounds, 0);
    if (kTimed) EXPECT_LT(seconds, 0.8 + kAfterCut);
    EXPECT_TRUE(ProveWheel(kSlowStart, result.lines).Holds());
}

TEST(SearchWheel, TheTimeAllowedHoldsOverASlowGreedyStart) {
    // Within a tenth and 0.2 s, the sets the cut start left unmet included.
    SearchSettings settings;
    settings.seconds = 1;
    const SearchResult result = SearchWheel(kSlowStart, settings);
    EXPECT_FALSE(result.cancelled);
    EXPECT_GE(result.seconds, 0.9);
    if (kTimed) EXPECT_LE(result.seconds, 1.1 + kAfterCut);
    EXPECT_TRUE(ProveWheel(kSlowStart, result.lines).Holds());
}

TEST(SearchWheel, TheChainsOfTheLargestShapeKeepTheirTablesWithinBounds) {
    // Cancelled before it starts: the greedy start is cut at once and met
    // by quick lines, and the chains are only counted. Each chain holds two
    // tables at the most, while it takes over another's wheel.
    const std::atomic<bool> cancel{true};
    SearchSettings settings;
    settings.chains = 64;
    settings.cancel = &cancel;
    const WheelShape largest{30, 7, 6, 7};
    const SearchResult capped = SearchWheel(largest, settings);
    EXPECT_LE(2 * Coverage::TableBytes(largest) * static_cast<std::size_t>(capped.chains), std::size_t{320} << 20);
    EXPECT_GE(capped.chains, 16);
    EXPECT_TRUE(capped.cancelled);
    EXPECT_TRUE(ProveWheel(largest, capped.lines).Holds());
    // A small shape keeps every chain asked for.
    const SearchResult small = SearchWheel({16, 7, 4, 4}, settings);
    EXPECT_EQ(small.chains, 64);
    EXPECT_TRUE(ProveWheel({16, 7, 4, 4}, small.lines).Holds());
}

}  // namespace
}  // namespace morvane
