#pragma once
// The shape of a game's draws: how many numbers there are to draw from, how
// many regular numbers a draw holds and how many bonus numbers follow them.
// Every rule that counts numbers or positions takes it as a value.
namespace morvane {

// Whether the analyses count a draw's bonus number beside its regular ones.
// The values are the positions a Lotto Super 7 draw then counts.
enum class BonusMode : int {
    Excluded = 7,
    Included = 8,
};

struct GameShape {
    int numbers;  // drawn from 1..numbers
    int drawn;    // regular numbers of a draw, positions 1..drawn
    int bonus;    // bonus numbers, the positions after the regular ones

    // The positions of a draw that the analyses count in `mode`.
    constexpr int CountedPositions(BonusMode mode) const {
        return mode == BonusMode::Included ? drawn + bonus : drawn;
    }
    constexpr int NumberDown(int n) const { return n <= 1 ? numbers : n - 1; }
    constexpr int NumberUp(int n) const { return n >= numbers ? 1 : n + 1; }
    constexpr bool operator==(const GameShape&) const = default;
};

inline constexpr GameShape kLottoSuper7{.numbers = 47, .drawn = 7, .bonus = 1};

// The most numbers any game draws from: the size of tables indexed by number.
inline constexpr int kMostNumbers = 50;

}  // namespace morvane
