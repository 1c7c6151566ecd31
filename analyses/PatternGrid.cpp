/*
 * Formats the indicated number and classifies marks; a position that is not counted is erased even
 * when it holds the indicated number.
 */
#include "analyses/PatternGrid.h"

#include "text/FormatNumber.h"

namespace morvane {

std::string IndicatedNumberText(int number) {
    return FormatNumber(number, 2).append(" ");
}

MarkKind PatternMarkKind(int position, int value, int positions, int indicated) {
    if (position > positions) return MarkKind::Erased;
    return value == indicated ? MarkKind::Indicated : MarkKind::Other;
}

}  // namespace morvane
