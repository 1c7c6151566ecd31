#pragma once
// Period choices 1..6 as the command line names them: "2y", "1y", "6m", "3m", "6w", "all".
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

// The name of choice `period`, "" outside 1..6.
const char* PeriodOptionName(int period);

// The first `periods` names joined by '|': "2y|1y|6m|3m|6w" for 5.
std::string PeriodOptionList(int periods);

// The choice of 1..periods called `name`, or nothing.
std::optional<int> PeriodOptionNamed(std::string_view name, int periods);

}  // namespace morvane
