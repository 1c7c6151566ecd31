#pragma once
// The starting wheel: lines added one at a time until every drawn set is met.
#include <functional>

#include "wheels/Coverage.h"

namespace morvane {

// Each line starts from `matches` places of a set still unmet and takes,
// place by place, the one that meets the most unmet sets (the lowest place on
// a tie), so the result depends on the shape alone.
//
// `stop`, asked before each place is weighed, cuts that choice short: from
// then on each set still unmet gets a line of its own places and others
// taken in turn, which costs one pass over the sets the line meets. The
// wheel then meets every set all the same, with more lines.
Coverage GreedyWheel(const WheelShape& shape, const std::function<bool()>& stop = {});

}  // namespace morvane
