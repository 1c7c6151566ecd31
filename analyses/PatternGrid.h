#pragma once
#include <string>

namespace morvane {

// The indicated number in three characters: " 7 ", "23 ".
std::string IndicatedNumberText(int number);

enum class MarkKind { Erased, Indicated, Other };

// How the mark of `value` at `position` of a draw is drawn when the first
// `positions` positions are counted.
MarkKind PatternMarkKind(int position, int value, int positions, int indicated);

}  // namespace morvane
