#pragma once
#include <string>
#include <string_view>

namespace morvane {

// Blanks in front of `text` until it has at least `width` characters; a
// longer text is not cut.
std::string PadLeft(std::string_view text, int width);

// The decimal digits of n, minus sign first when negative, padded on the
// left to at least `width` characters.
inline std::string FormatNumber(int n, int width) { return PadLeft(std::to_string(n), width); }

// v with `decimals` digits after the point (0..17), rounded as printf's
// "%.*f" rounds it, from v's exact binary value: "6.55" for 6.5456 and 2.
std::string FixedDecimal(double v, int decimals);

}  // namespace morvane
