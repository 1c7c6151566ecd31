#pragma once
#include <array>
#include <cstdint>

#include "history/GameShape.h"

namespace morvane {

// One draw: positions 1..drawn are the regular numbers in ascending order,
// the bonus numbers follow them, as the game's shape says; the positions the
// game does not use are 0. All zeros stands for a draw not yet entered.
struct Draw {
    std::array<std::uint8_t, kMostPositions> values{};

    std::uint8_t operator[](int position) const { return values[position - 1]; }
    std::uint8_t& operator[](int position) { return values[position - 1]; }
    bool operator==(const Draw&) const = default;
};

inline constexpr int kRingSize = 104;      // draws in the ring and the working table
inline constexpr int kBlankRow = 105;      // the working table's row for the next draw
// The calendar's day counter 7 * i + 10 must fit in 16 signed bits: draws 0..4679 have dates.
inline constexpr int kLastDatedDraw = (32767 - 10) / 7;
// A history holds at most that many draws, so that the next draw to enter,
// index TotalDraws, still has a date.
inline constexpr int kMaxTotalDraws = kLastDatedDraw;

}  // namespace morvane
