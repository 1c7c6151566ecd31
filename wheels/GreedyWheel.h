#pragma once
// The starting wheel: lines added one at a time until every drawn set is met.
#include "wheels/Coverage.h"

namespace morvane {

// Each line starts from `matches` places of a set still unmet and takes,
// place by place, the one that meets the most unmet sets (the lowest place on
// a tie), so the result depends on the shape alone.
Coverage GreedyWheel(const WheelShape& shape);

}  // namespace morvane
