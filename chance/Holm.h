#pragma once
// p-values adjusted for testing several hypotheses at once (Holm's
// step-down method): a family of tests whose adjusted values fall below
// alpha holds a false finding at most alpha of the time.
#include <vector>

namespace morvane {

std::vector<double> HolmAdjusted(const std::vector<double>& p);

}  // namespace morvane
