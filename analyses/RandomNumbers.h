#pragma once
#include <array>
#include <cstdint>

namespace morvane {

using NumberSet = std::array<int, 7>;

// Hundredths of a second since midnight, local time.
std::uint32_t TimeOfDaySeed();

// Seven distinct numbers 1..47 in the order drawn; the same seed gives the
// same set.
NumberSet GenerateRandomSet(std::uint32_t seed);
// Seeds anew from the time of day.
NumberSet GenerateRandomSet();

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
