#pragma once
// A report table written as JSON, as CSV with a header row, or as a table
// for a terminal.
#include <string>

#include "report/Json.h"
#include "report/ReportTable.h"

namespace morvane {

enum class ReportFormat { Text, Json, Csv };

// {"analysis": ..., the fields, the lists, rowsName: [{column: value, ...}]}.
Json ReportJson(const ReportTable& t);
// The same document written as it goes, without the value held whole: a
// report of thousands of draws is written in a fraction of the time.
std::string ReportJsonText(const ReportTable& t);
Json CellJson(const Cell& c);

// The rows only: the fields are the same on every row or follow from them.
std::string ReportCsv(const ReportTable& t);
// The fields as "name: value" lines, then the rows in aligned columns.
std::string ReportText(const ReportTable& t);

// Each ends with a line break.
std::string FormatReport(const ReportTable& t, ReportFormat format);

}  // namespace morvane
