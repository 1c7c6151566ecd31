/*
 * Holds the small conversions and the count table that reports share, so that absent values become
 * empty cells in one way.
 */
#include "report/ReportCells.h"

namespace morvane {

Cell BonusName(BonusMode mode) { return mode == BonusMode::Included ? "included" : "excluded"; }

Cell DefinedOr(bool defined, double value) { return defined ? Cell(value) : Cell(); }

Cell NumberOrNone(int n) { return n == 0 ? Cell() : Cell(n); }

void AddNumberColumns(std::vector<Column>& columns, int count) {
    for (int n = 1; n <= count; ++n) {
        std::string name(1, 'n');
        name += std::to_string(n);
        columns.push_back({std::move(name)});
    }
}

ReportTable CountsTable(const char* analysis, std::vector<ReportField> fields, const NumberCounts& count,
                        int numbers, int skip) {
    ReportTable t{analysis, std::move(fields), {}, "numbers", {{"number"}, {"count"}}, {}};
    // Counting starts at 1, so count[0] is never read and a skip of 0 leaves nothing out; a skip
    // of 7 drops only the row of 7.
    for (int n = 1; n <= numbers; ++n)
        if (n != skip) t.rows.push_back({n, count[n]});
    return t;
}

}  // namespace morvane
