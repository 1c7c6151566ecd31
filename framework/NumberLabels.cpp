/*
 * Writes chart numbers as two stacked characters, switching the text colour for the highlighted
 * one.
 */
#include "framework/NumberLabels.h"

#include "text/FormatNumber.h"

namespace morvane {

void WriteNumberLabels(DeviceContext& dc, const NumberLabelRow& row, int numbers, Rgb colour,
                       int highlighted, Rgb highlightColour) {
    for (int n = 1; n <= numbers; ++n) {
        dc.SetTextColor(n == highlighted ? highlightColour : colour);
        const std::string label = FormatNumber(n, 2);
        // With the default row, label "12" puts "1" at (189, 363) and "2" at (189, 376).
        dc.TextOut(row.X(n), row.topY, label.substr(0, 1), 1);
        dc.TextOut(row.X(n), row.bottomY, label.substr(1, 1), 1);
    }
}

}  // namespace morvane
