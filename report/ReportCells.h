#pragma once
// Cells and tables that several reports share.
#include <vector>

#include "report/AnalysisReports.h"
#include "report/ReportTable.h"

namespace morvane {

Cell BonusName(BonusMode mode);

// A value that the analysis leaves undefined is written as none.
Cell DefinedOr(bool defined, double value);

// A number as a cell, none for 0 (a position not shown).
Cell NumberOrNone(int n);

// Columns n1..n<count>, one a regular number of a draw.
void AddNumberColumns(std::vector<Column>& columns, int count);

// One row a number 1..numbers with its count, leaving out `skip` (0: none).
ReportTable CountsTable(const char* analysis, std::vector<ReportField> fields, const NumberCounts& count,
                        int numbers, int skip = 0);

}  // namespace morvane
