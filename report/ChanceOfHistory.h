#pragma once
// The stored history as the chance test takes it: the draws of a period as
// plain numbers under the history's one rule.
#include "chance/IsItChance.h"
#include "history/DrawHistory.h"

namespace morvane {

// The archive index of the first draw of period 1..6 (the last 104, 52, 26,
// 13 or 6 draws, or every draw), 0 when the history holds fewer.
int PeriodFirstDraw(const DrawHistory& h, int period);

// Archive draws first..newest.
ChanceInput ChanceInputOf(const DrawHistory& h, int first, BonusMode mode);

}  // namespace morvane
