#pragma once
// The stored history as the chance test takes it: the draws of a period as
// plain numbers under the rule of each one's era.
#include "chance/IsItChance.h"
#include "history/DrawHistory.h"

namespace morvane {

// The archive index of the first draw of period 1..6 (the draws of the last
// 104, 52, 26, 13 or 6 weeks, or every draw), 0 when the history holds fewer.
int PeriodFirstDraw(const DrawHistory& h, int period);

// Archive draws first..newest, each under the rule of its era of the odds,
// and how many of them are stand-ins.
ChanceInput ChanceInputOf(const DrawHistory& h, int first, BonusMode mode);

}  // namespace morvane
