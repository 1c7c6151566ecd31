#pragma once
// The numbers of an analysis laid out for output: a few named values about
// the whole view, then one row per number, period, draw or step.
#include <string>
#include <variant>
#include <vector>

namespace morvane {

// One value: none, a yes/no, a whole number, a real or a text.
struct Cell {
    std::variant<std::monostate, bool, long long, double, std::string> value;

    Cell() = default;
    Cell(bool b) : value(b) {}
    Cell(int n) : value(static_cast<long long>(n)) {}
    Cell(double d) : value(d) {}
    Cell(const char* s) : value(std::string(s)) {}
    Cell(std::string s) : value(std::move(s)) {}
    bool operator==(const Cell&) const = default;
};

// Which outputs carry a column: the screen's rounded texts are for reading,
// the full-precision reals for scripts; most columns serve both. CSV holds
// no fields, so a field that CSV must carry is repeated as a CSV-only column.
enum class Shown { Everywhere, MachineOnly, TextOnly, CsvOnly };

struct Column {
    std::string name;
    Shown shown = Shown::Everywhere;
};

struct ReportField {
    std::string name;
    Cell value;
};

struct ReportList {
    std::string name;
    std::vector<Cell> values;
};

struct ReportTable {
    std::string analysis;
    std::vector<ReportField> fields;
    std::vector<ReportList> lists;
    std::string rowsName;  // the JSON name of the rows: "numbers", "periods", "draws", ...
    std::vector<Column> columns;
    std::vector<std::vector<Cell>> rows;

    // The cell of `column` in `row`; throws when there is no such column.
    const Cell& At(std::size_t row, const std::string& column) const;
    // The value of the field `name`; throws when there is none.
    const Cell& Field(const std::string& name) const;
};

}  // namespace morvane
