#pragma once
// What a wheel is asked to do. The player's chosen numbers are referred to by
// their place among the chosen, 0..numbers-1, so that a line is a bit mask of
// places: a wheel of up to 30 numbers fits a 32-bit word.
#include <cstdint>
#include <vector>

namespace morvane {

using Line = std::uint32_t;
inline constexpr int kMostWheelNumbers = 30;
// A wheel is over 8 numbers at the least, whatever the size of its lines.
inline constexpr int kFewestWheelNumbers = 8;

// "matches if drawn": whenever `drawn` of the drawn numbers are among the
// chosen, some line holds at least `matches` of them.
struct WheelShape {
    int numbers = 0;   // how many the player chose
    int lineSize = 0;  // how many numbers a line holds
    int matches = 0;
    int drawn = 0;
};

inline constexpr Line Bit(int place) { return Line{1} << place; }
inline constexpr Line AllPlaces(int numbers) { return numbers >= 32 ? ~Line{0} : Bit(numbers) - 1; }

using Lines = std::vector<Line>;

}  // namespace morvane
