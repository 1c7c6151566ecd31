#pragma once
#include <array>
#include <cstdint>
#include <random>

#include "history/GameShape.h"

namespace morvane {

using NumberSet = std::array<int, kMostDrawn>;  // the first `drawn` of them are used

// Draws the random sets from one engine that lives as long as the generator,
// so that each set is independent of the one before however fast they are
// asked for. Each set is the game's count of distinct numbers from its range,
// in the order drawn, every number equally likely.
class RandomSetGenerator {
public:
    // Seeded from the system's entropy source and the clock.
    RandomSetGenerator();
    // The same seed gives the same sequence of sets.
    explicit RandomSetGenerator(std::uint64_t seed);

    NumberSet GenerateRandomSet(const GameShape& game);

private:
    std::mt19937 engine_;
};

// The first `count` numbers ascending, by the exchange sort the screen runs
// at every paint.
void SortRandomSet(NumberSet& set, int count = 7);

// Seven rows of three cells per digit, '#' filled.
inline constexpr std::array<std::array<const char*, 7>, 10> DigitFont{{
    {"###", "#.#", "#.#", "#.#", "#.#", "#.#", "###"},
    {".#.", ".#.", ".#.", ".#.", ".#.", ".#.", ".#."},
    {"###", "#.#", "..#", ".#.", "#..", "#..", "###"},
    {"###", "#.#", "..#", ".##", "..#", "#.#", "###"},
    {"#..", "#.#", "#.#", "###", "..#", "..#", "..#"},
    {"###", "#..", "#..", "###", "..#", "#.#", "###"},
    {"###", "#.#", "#..", "#..", "###", "#.#", "###"},
    {"###", "..#", "..#", ".#.", ".#.", "#..", "#.."},
    {"###", "#.#", "###", ".#.", "###", "#.#", "###"},
    {"###", "#.#", "###", "..#", "..#", "#.#", "###"},
}};

inline bool DigitCellFilled(int digit, int row, int column) {
    return DigitFont[digit][row][column] == '#';
}

// Where box j of the sorted set of `count` numbers stands: the even ones on
// the top row, the odd ones below and between them; a set of fewer than
// seven is moved right by half a box a missing number, so that it stands in
// the middle.
struct RandomBoxLayout {
    int left, top, right, bottom;
    int yOffset;  // of the digit rows
};
inline constexpr int RandomSetShift(int count) { return 40 * (7 - count); }
inline constexpr RandomBoxLayout RandomBox(int j, int count = 7) {
    const bool top = j % 2 == 0;
    const int left = 80 * j + 18 + RandomSetShift(count);
    return {left, top ? 10 : 208, left + 122, top ? 180 : 378, top ? 0 : 198};
}
// Left x of the cells in column c of the tens and the units digit of box j.
inline constexpr int TensCellX(int j, int c, int count = 7) { return 80 * j + 10 * c + 44 + RandomSetShift(count); }
inline constexpr int UnitsCellX(int j, int c, int count = 7) { return 80 * j + 10 * c + 87 + RandomSetShift(count); }
inline constexpr int DigitCellY(int j, int r) { return 19 * r + 28 + RandomBox(j).yOffset; }

}  // namespace morvane
