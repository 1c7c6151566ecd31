#include "analyses/PatternGrid.h"

#include "text/FormatNumber.h"

namespace morvane {

int PatternRowAt(int y) { return y >= 24 && y <= 352 ? (y - 24) / 7 + 1 : 0; }

std::string IndicatedNumberText(int number) {
    return FormatNumber(number, 2).append(" ");
}

MarkKind PatternMarkKind(int position, int value, int bonusMode, int indicated) {
    if (position > bonusMode) return MarkKind::Erased;
    return value == indicated ? MarkKind::Indicated : MarkKind::Other;
}

}  // namespace morvane
