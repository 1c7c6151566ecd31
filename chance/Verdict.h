#pragma once
// The chance test's result in one plain sentence: whether the draws look
// like a fair draw, or which numbers stand out and how strongly.
#include <string>

namespace morvane {

struct ChanceResult;

std::string ChanceVerdict(const ChanceResult& r);

}  // namespace morvane
