#pragma once
// The shape of a game's draws: how many numbers there are to draw from, how
// many regular numbers a draw holds and how many bonus numbers follow them.
// Every rule that counts numbers or positions takes it as a value.
namespace morvane {

// Whether the analyses count a draw's bonus number beside its regular ones;
// the game's shape says which positions that is (CountedPositions).
enum class BonusMode { Excluded, Included };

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

// The largest game of the games' table, which sizes the values that hold a
// draw, a line or a set (each game uses its first positions) and the tables
// indexed by number. history/Games.cpp checks them against the table.
inline constexpr int kMostNumbers = 50;    // the widest range: 1..50
inline constexpr int kMostDrawn = 7;       // the most regular numbers of a draw
inline constexpr int kMostPositions = 8;   // the most numbers of a draw, the bonus numbers included

}  // namespace morvane
