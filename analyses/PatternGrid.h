#pragma once
#include <string>

namespace morvane {

// The number whose row band holds a click at y, or 0 when y lies outside
// the grid (24..352).
int PatternRowAt(int y);

// The indicated number in three characters: " 7 ", "23 ".
std::string IndicatedNumberText(int number);

enum class MarkKind { Erased, Indicated, Other };

// How the mark of `value` at `position` (1..8) of a draw is drawn.
MarkKind PatternMarkKind(int position, int value, int bonusMode, int indicated);

}  // namespace morvane
