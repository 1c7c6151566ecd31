/*
 * Checks a container that makes one state object per C++ type on request and passes game shape
 * changes to the states it has made so far. Two small structs serve as states: one records the
 * numbers field of each shape in order, the other counts its calls. The later tests put the random
 * set's state through SharedState, using seeded generators so that two draws can be compared
 * exactly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/ScreenOwnedStates.h"
#include "framework/SharedState.h"
#include "screens/analyses/RandomSet.h"

namespace morvane {
namespace {

constexpr GameShape kSmall{.numbers = 10, .drawn = 3, .bonus = 0};
constexpr GameShape kLarge{.numbers = 50, .drawn = 7, .bonus = 0};

// A screen's state that remembers every game shape it was told of.
struct ShapesSeen {
    std::vector<int> numbers;
    void GameShapeChanged(const GameShape& now) { numbers.push_back(now.numbers); }
};
struct Untold {
    int changes = 0;
    void GameShapeChanged(const GameShape&) { ++changes; }
};

TEST(ScreenOwnedStates, OneStateOfEachTypeIsMadeOnceAndKept) {
    ScreenOwnedStates owned;
    // The 7 must still be there at the later request; a state made anew would come back with an
    // empty vector.
    owned.Of<ShapesSeen>().numbers.push_back(7);
    EXPECT_EQ(&owned.Of<ShapesSeen>(), &owned.Of<ShapesSeen>());
    EXPECT_EQ(owned.Of<ShapesSeen>().numbers, std::vector<int>{7});
    EXPECT_EQ(owned.Of<Untold>().changes, 0);
}

TEST(ScreenOwnedStates, EveryStateMadeIsToldOfANewShapeAndOnlyThose) {
    ScreenOwnedStates owned;
    owned.Of<ShapesSeen>();
    // Untold has not been asked for yet, so this change reaches ShapesSeen alone. That is why the
    // count below is 1 and not 2.
    owned.GameShapeChanged(kSmall);
    owned.Of<Untold>();
    owned.GameShapeChanged(kLarge);
    EXPECT_EQ(owned.Of<ShapesSeen>().numbers, (std::vector<int>{10, 50}));
    EXPECT_EQ(owned.Of<Untold>().changes, 1);
}

TEST(ScreenOwnedStates, ACopyKeepsItsOwnStates) {
    ScreenOwnedStates first;
    first.Of<ShapesSeen>().numbers.push_back(1);
    ScreenOwnedStates second = first;
    second.Of<ShapesSeen>().numbers.push_back(2);
    // Reaches the copy only: second holds the copied 1, its own 2 and then 10, while first stays
    // at {1}.
    second.GameShapeChanged(kSmall);
    EXPECT_EQ(first.Of<ShapesSeen>().numbers, std::vector<int>{1});
    EXPECT_EQ(second.Of<ShapesSeen>().numbers, (std::vector<int>{1, 2, 10}));
}

// A copy of the state (as render draws from) goes on from the same
// generator, and drawing there leaves the original where it was.
TEST(RandomSetState, ACopiedStateDrawsWhatTheOriginalWouldAndLeavesItAlone) {
    SharedState original;
    RandomSetOf(original).generator = RandomSetGenerator(20270104);
    RandomSetOf(original).Draw(kLarge);
    const NumberSet shown = RandomSetOf(original).set;
    SharedState copy = original;
    RandomSetOf(copy).Draw(kLarge);
    EXPECT_EQ(RandomSetOf(original).set, shown);
    RandomSetOf(original).Draw(kLarge);
    EXPECT_EQ(RandomSetOf(original).set, RandomSetOf(copy).set);
    EXPECT_NE(RandomSetOf(copy).set, shown);
}

// A new game shape draws the set again, from the new range.
TEST(RandomSetState, ANewGameShapeDrawsTheSetAgainFromItsRange) {
    SharedState s;
    RandomSetOf(s).generator = RandomSetGenerator(5);
    RandomSetOf(s).Draw(kLarge);
    RandomSetGenerator same(5);
    // The reference generator must also spend its first draw on kLarge, or it would be one draw
    // behind the state's generator when the shape changes.
    same.GenerateRandomSet(kLarge);
    s.owned.GameShapeChanged(kSmall);
    EXPECT_EQ(RandomSetOf(s).set, same.GenerateRandomSet(kSmall));
    for (int i = 0; i < kSmall.drawn; ++i) EXPECT_LE(RandomSetOf(s).set[i], kSmall.numbers);
}

}  // namespace
}  // namespace morvane
