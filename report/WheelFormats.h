#pragma once
// A proven wheel for a terminal, as JSON, or as CSV (its lines alone, one a
// row, for a spreadsheet or another program).
#include <string>

#include "report/Json.h"
#include "wheels/WheelBuild.h"

namespace morvane {

std::string WheelText(const BuiltWheel& wheel);
Json WheelJson(const BuiltWheel& wheel);
std::string WheelCsv(const BuiltWheel& wheel);

}  // namespace morvane
