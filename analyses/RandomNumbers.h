#pragma once
#include <array>
#include <cstdint>
#include <random>

#include "history/GameShape.h"

namespace morvane {

using NumberSet = std::array<int, 7>;  // the first `drawn` of them are used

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

    NumberSet GenerateRandomSet(const GameShape& game = kLottoSuper7);

private:
    std::mt19937 engine_;
};

// Ascending, by the exchange sort the screen runs at every paint.
void SortRandomSet(NumberSet& set);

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

// Where box j of the sorted set stands: the even ones on the top row, the
// odd ones below and between them.
struct RandomBoxLayout {
    int left, top, right, bottom;
    int yOffset;  // of the digit rows
};
inline constexpr RandomBoxLayout RandomBox(int j) {
    const bool top = j % 2 == 0;
    return {80 * j + 18, top ? 10 : 208, 80 * j + 140, top ? 180 : 378, top ? 0 : 198};
}
// Left x of the cells in column c of the tens and the units digit of box j.
inline constexpr int TensCellX(int j, int c) { return 80 * j + 10 * c + 44; }
inline constexpr int UnitsCellX(int j, int c) { return 80 * j + 10 * c + 87; }
inline constexpr int DigitCellY(int j, int r) { return 19 * r + 28 + RandomBox(j).yOffset; }

}  // namespace morvane
