#pragma once
#include "framework/DeviceContext.h"

namespace morvane {

// Where the numbers stand under a bar chart: number n's two characters one
// above the other at x = firstX + pitch * (n - 1), on rows 363 and 376.
struct NumberLabelRow {
    int firstX = 57;
    int pitch = 12;
    int topY = 363, bottomY = 376;
    constexpr int X(int number) const { return firstX + pitch * (number - 1); }
};

// The numbers 1..numbers on `row` in `colour`; `highlighted` (if any) in
// `highlightColour`.
void WriteNumberLabels(DeviceContext& dc, const NumberLabelRow& row, int numbers, Rgb colour,
                       int highlighted = 0, Rgb highlightColour = colour::Yellow);

}  // namespace morvane
