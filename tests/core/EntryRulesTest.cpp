/*
 * Applies picks to an entry one after another and checks the draw that results, its validity flag
 * and the number whose frame must be erased. A pick is placed in the entry state, ApplyEntryPick
 * consumes it and changes the draw in the same state, so the outcome depends on the order of the
 * picks. The shape of the game decides how many positions must be filled and where the bonus
 * stands.
 */
#include <gtest/gtest.h>

#include <vector>

#include "entry/EntryRules.h"

namespace morvane {
namespace {

// Picks given as numbers: positive a regular pick of n, negative a bonus pick of -n.
EntryState PickThrough(Draw start, const std::vector<int>& picks, std::vector<int>* erased = nullptr) {
    EntryState e;
    e.EntryDraw = start;
    for (int pick : picks) {
        e.Pick = EntryPick{.number = pick > 0 ? pick : -pick, .bonus = pick < 0};
        const int gone = ApplyEntryPick(e, kLottoSuper7);
        // The pick must be gone after the call; left in the state, a second call would toggle the
        // same number again.
        EXPECT_FALSE(e.Pick.has_value()) << "a pick is applied once";
        if (erased) erased->push_back(gone);
    }
    return e;
}

// For Super 7 the first seven values are the regular numbers in rising order, with zeros for empty
// places on the left, and the eighth is the bonus.
Draw D(std::array<std::uint8_t, 8> v) { return Draw{v}; }

TEST(EntryPick, SequencesOfPicks) {
    const Draw empty{};
    const Draw old = D({2, 7, 10, 16, 18, 19, 20, 35});
    struct Case {
        const char* what;
        Draw start;
        std::vector<int> picks;
        Draw expected;
        int invalid;
    };
    // In the case {10, 40}, taking out 10 leaves a zero in the first place, and 40 fills it and is
    // sorted in behind 20. In {10, 35}, the 10 goes first to make room, so that 35 is refused for
    // being the bonus and not because the draw is full.
    const std::vector<Case> cases{
        {"30 then 5 fill from the right", empty, {30, 5}, D({0, 0, 0, 0, 0, 5, 30, 0}), 1},
        {"47 can be selected", empty, {47}, D({0, 0, 0, 0, 0, 0, 47, 0}), 1},
        {"an eighth regular number is refused", old, {40}, old, 0},
        {"deselecting frees the first box", old, {10}, D({0, 2, 7, 16, 18, 19, 20, 35}), 1},
        {"deselect then select another", old, {10, 40}, D({2, 7, 16, 18, 19, 20, 40, 35}), 0},
        {"a bonus pick on a regular number keeps the bonus", old, {-7}, old, 0},
        {"a bonus pick elsewhere moves the bonus", old, {-41}, D({2, 7, 10, 16, 18, 19, 20, 41}), 0},
        {"a regular pick of the bonus does nothing", old, {10, 35}, D({0, 2, 7, 16, 18, 19, 20, 35}), 1},
        {"the last place makes it valid", empty, {1, 2, 3, 4, 5, 6, -9, 7}, D({1, 2, 3, 4, 5, 6, 7, 9}), 0},
        {"seven numbers without a bonus stay invalid", empty, {1, 2, 3, 4, 5, 6, 7}, D({1, 2, 3, 4, 5, 6, 7, 0}), 1},
        {"the next deselection makes it invalid again", empty, {1, 2, 3, 4, 5, 6, -9, 7, 3},
         D({0, 1, 2, 4, 5, 6, 7, 9}), 1},
        {"a bonus chosen first cannot then be a regular number", empty, {-12, 12}, D({0, 0, 0, 0, 0, 0, 0, 12}), 1},
    };
    for (const Case& c : cases) {
        const EntryState e = PickThrough(c.start, c.picks);
        EXPECT_EQ(e.EntryDraw, c.expected) << c.what;
        EXPECT_EQ(e.EntryInvalid, c.invalid) << c.what;
    }
}

TEST(EntryPick, ReportsTheFrameToErase) {
    const Draw old = D({2, 7, 10, 16, 18, 19, 20, 35});
    std::vector<int> erased;
    // The picks share one entry, so their order counts: 40 finds a place just because 10 was taken
    // out before it.
    PickThrough(old, {-41, 10, 40, -7, 41}, &erased);
    // Old bonus 35, deselected 10, nothing for a select, nothing for a refused bonus,
    // nothing for a regular pick of the bonus.
    EXPECT_EQ(erased, (std::vector<int>{35, 10, 0, 0, 0}));
}

TEST(EntryPick, APickOfNoNumberOrNoPickOnlyValidates) {
    const std::optional<EntryPick> picks[] = {std::nullopt, EntryPick{0, false}, EntryPick{0, true}};
    for (const std::optional<EntryPick>& pick : picks) {
        EntryState e;
        e.EntryDraw = D({1, 2, 3, 4, 5, 6, 7, 8});
        // The flag starts out wrong for a complete draw, so the 0 expected below shows that
        // validation ran even without a number to apply.
        e.EntryInvalid = 1;
        e.Pick = pick;
        EXPECT_EQ(ApplyEntryPick(e, kLottoSuper7), 0);
        EXPECT_EQ(e.EntryDraw, D({1, 2, 3, 4, 5, 6, 7, 8}));
        EXPECT_EQ(e.EntryInvalid, 0);
        EXPECT_FALSE(e.Pick.has_value());
    }
}

TEST(EntryValidity, EveryPositionOfTheGameMustBeFilled) {
    EXPECT_FALSE(EntryIsInvalid(D({1, 2, 3, 4, 5, 6, 7, 8}), kLottoSuper7));
    // Emptying one position at a time shows that no place is exempt, the bonus in position 8
    // included.
    for (int p = 1; p <= 8; ++p) {
        Draw d = D({1, 2, 3, 4, 5, 6, 7, 8});
        d[p] = 0;
        EXPECT_TRUE(EntryIsInvalid(d, kLottoSuper7)) << p;
    }
    // A game of six numbers and a bonus leaves the eighth position unused.
    const GameShape sixAndBonus{.numbers = 49, .drawn = 6, .bonus = 1};
    EXPECT_FALSE(EntryIsInvalid(D({1, 2, 3, 4, 5, 6, 9, 0}), sixAndBonus));
    EXPECT_TRUE(EntryIsInvalid(D({1, 2, 3, 4, 5, 6, 0, 0}), sixAndBonus));
}

TEST(EntryPick, TheBonusFollowsTheGamesRegularNumbers) {
    // Six numbers a draw: the bonus stands in position 7 and 49 is a number.
    const GameShape sixAndBonus{.numbers = 49, .drawn = 6, .bonus = 1};
    EntryState e;
    // The regular picks come unsorted and must end up as 1, 3, 7, 12, 30, 49. The bonus 44 goes to
    // position 7, and position 8 stays 0 without making the entry invalid.
    for (int pick : {49, 3, 30, 12, 7, 1, -44}) {
        e.Pick = EntryPick{.number = pick > 0 ? pick : -pick, .bonus = pick < 0};
        ApplyEntryPick(e, sixAndBonus);
    }
    EXPECT_EQ(e.EntryDraw, D({1, 3, 7, 12, 30, 49, 44, 0}));
    EXPECT_EQ(e.EntryInvalid, 0);
}

}  // namespace
}  // namespace morvane
