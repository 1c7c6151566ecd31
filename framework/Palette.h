/*
 * Names the colours that drawing code passes about as plain integers, red in the high byte of the
 * three and blue in the lowest.
 */
#pragma once
#include <cstdint>

namespace morvane {

using Rgb = std::uint32_t;  // 0xRRGGBB

namespace colour {
inline constexpr Rgb Black = 0x000000;
inline constexpr Rgb LightGrey = 0xC0C0C0;
inline constexpr Rgb DarkGrey = 0x7F7F7F;
inline constexpr Rgb Red = 0xFF0000;
inline constexpr Rgb Maroon = 0x7F0000;
inline constexpr Rgb Green = 0x00FF00;
inline constexpr Rgb DarkGreen = 0x007F00;
inline constexpr Rgb Blue = 0x0000FF;
inline constexpr Rgb Navy = 0x00007F;
inline constexpr Rgb Yellow = 0xFFFF00;
inline constexpr Rgb Cyan = 0x00FFFF;
inline constexpr Rgb Magenta = 0xFF00FF;
inline constexpr Rgb Purple = 0x7F007F;
inline constexpr Rgb Violet = 0x7F00FF;
inline constexpr Rgb Orange = 0xFF7F00;
// One green step from Orange (0x80 against 0x7F), so the two compare unequal.
inline constexpr Rgb Amber = 0xFF8000;
inline constexpr Rgb White = 0xFFFFFF;
}  // namespace colour

}  // namespace morvane
