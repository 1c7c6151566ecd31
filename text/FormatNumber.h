#pragma once
#include <string>

namespace morvane {

// The decimal digits of n, minus sign first when negative, with leading
// blanks up to at least `width` characters; a longer number is not cut.
std::string FormatNumber(int n, int width);

}  // namespace morvane
