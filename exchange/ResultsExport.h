#pragma once
// The whole history as a results file in the lottery corporations' layout,
// which ParseResults reads back to the same draws.
#include <string>
#include <string_view>

#include "history/DrawHistory.h"

namespace morvane {

inline constexpr std::string_view kExportedProduct = "LOTTO SUPER 7";

// A header line, then one line per draw: the product, DRAW NUMBER =
// index + 1, SEQUENCE NUMBER 0, the date as YYYY-MM-DD, the seven numbers
// ascending and the bonus; every field quoted, lines ending in LF.
std::string ExportResults(const DrawHistory& history);

}  // namespace morvane
