#pragma once
#include "framework/DeviceContext.h"

namespace morvane {

// The numbers 1..numbers under a bar chart, each as two characters stacked
// at x = 12n + 45 (y 363 and 376), in `colour`; `highlighted` (if any) in
// `highlightColour`.
void WriteNumberLabels(DeviceContext& dc, int numbers, Rgb colour, int highlighted = 0,
                       Rgb highlightColour = colour::Yellow);

}  // namespace morvane
