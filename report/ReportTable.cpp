/*
 * Looks up one cell of a finished report by name: the first match wins, and an unknown name or a
 * row past the end throws std::out_of_range.
 */
#include "report/ReportTable.h"

#include <stdexcept>

namespace morvane {

const Cell& ReportTable::At(std::size_t row, const std::string& column) const {
    for (std::size_t c = 0; c < columns.size(); ++c)
        if (columns[c].name == column) return rows.at(row).at(c);
    throw std::out_of_range("no column " + column);
}

const Cell& ReportTable::Field(const std::string& name) const {
    for (const ReportField& f : fields)
        if (f.name == name) return f.value;
    throw std::out_of_range("no field " + name);
}

}  // namespace morvane
