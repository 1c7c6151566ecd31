#pragma once
// An import's summary, which the core writes in English for the command
// line, as the window shows it: line by line in the window's language. A
// line of no known form (a warning, a problem) stays as the core wrote it.
#include <QString>
#include <string>

namespace morvane {

QString ImportSummaryText(const std::string& english);

}  // namespace morvane
