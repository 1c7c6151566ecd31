#pragma once
#include <cmath>

namespace morvane {

// A real turned into a pixel count or position, truncated toward zero. The
// statistics are exact fractions worked out in binary floating point, so a
// whole number can arrive a hair below itself (17.999999999999993 for 18);
// such a value is taken as the whole number, not truncated one short.
inline int TruncateReal(double v) {
    const double whole = std::round(v);
    if (std::fabs(v - whole) < 1e-9) return static_cast<int>(whole);
    return static_cast<int>(v);
}

// Below this a range of scores is rounding noise: the exact range is zero.
inline constexpr double kNoiseLevel = 1e-9;

}  // namespace morvane
