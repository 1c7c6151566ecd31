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

}  // namespace morvane
