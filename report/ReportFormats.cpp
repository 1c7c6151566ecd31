/*
 * Turns a ReportTable into JSON, CSV or aligned text, with FormatReport choosing the writer. The
 * column's `shown` value decides which outputs carry it, and a visitor for each output turns a
 * cell's value into that output's form. JSON and text write the fields and lists before the rows,
 * while CSV writes the header and rows alone. Cells are matched to columns by index, so a row
 * needs at least as many cells as the table has columns; the writers don't check this.
 */
#include "report/ReportFormats.h"

#include <algorithm>

#include "analyses/FixedPoint.h"
#include "text/FormatNumber.h"

namespace morvane {
namespace {

// Tested by listing what is let in, so a new Shown value stays out of JSON and text until it is
// added here, whereas InCsv would let it in.
bool InJson(const Column& c) { return c.shown == Shown::Everywhere || c.shown == Shown::MachineOnly; }
bool InCsv(const Column& c) { return c.shown != Shown::TextOnly; }
bool InText(const Column& c) { return c.shown == Shown::Everywhere || c.shown == Shown::TextOnly; }

// None becomes an empty CSV field. A text is quoted only if it holds a comma, a quote or a line
// break, and quotes inside it are doubled: a "b", c becomes "a ""b"", c".
std::string CsvText(const Cell& c) {
    // One overload for each alternative of Cell's variant, since std::visit needs a call for every
    // one of them; a new alternative needs its overload in all three visitors.
    struct {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(long long n) const { return std::to_string(n); }
        std::string operator()(double d) const { return ShortestDecimal(d); }
        std::string operator()(const std::string& s) const {
            if (s.find_first_of(",\"\n\r") == std::string::npos) return s;
            std::string quoted = "\"";
            for (char ch : s) quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
            return quoted + '"';
        }
    } visitor;
    return std::visit(visitor, c.value);
}

// For people: none shows as a dash, so that an empty place in the table stays visible, and reals
// go through FixedText instead of the ShortestDecimal that CSV uses.
std::string ReadableText(const Cell& c) {
    struct {
        std::string operator()(std::monostate) const { return "-"; }
        std::string operator()(bool b) const { return b ? "yes" : "no"; }
        std::string operator()(long long n) const { return std::to_string(n); }
        std::string operator()(double d) const { return FixedText(d, 4); }
        std::string operator()(const std::string& s) const { return s; }
    } visitor;
    return std::visit(visitor, c.value);
}

}  // namespace

Json CellJson(const Cell& c) {
    struct {
        Json operator()(std::monostate) const { return {}; }
        Json operator()(bool b) const { return b; }
        Json operator()(long long n) const { return n; }
        Json operator()(double d) const { return d; }
        Json operator()(const std::string& s) const { return s; }
    } visitor;
    return std::visit(visitor, c.value);
}

// Builds the value in the same order as ReportJsonText writes it: analysis, fields, lists, rows. A
// change to the layout must be made in both.
Json ReportJson(const ReportTable& t) {
    Json::Object o{{"analysis", t.analysis}};
    for (const ReportField& f : t.fields) o.emplace_back(f.name, CellJson(f.value));
    for (const ReportList& l : t.lists) {
        Json::Array values;
        for (const Cell& c : l.values) values.push_back(CellJson(c));
        o.emplace_back(l.name, std::move(values));
    }
    Json::Array rows;
    for (const std::vector<Cell>& row : t.rows) {
        Json::Object r;
        for (std::size_t c = 0; c < t.columns.size(); ++c)
            if (InJson(t.columns[c])) r.emplace_back(t.columns[c].name, CellJson(row[c]));
        rows.emplace_back(std::move(r));
    }
    o.emplace_back(t.rowsName, std::move(rows));
    return o;
}

std::string ReportJsonText(const ReportTable& t) {
    std::string out;
    JsonWriter w(out);
    // Goes through CellJson as ReportJson does, so both give a cell the same JSON value.
    const auto field = [&w](const std::string& name, const Cell& value) {
        w.Key(name);
        w.Value(CellJson(value));
    };
    w.BeginObject();
    field("analysis", Cell(t.analysis));
    for (const ReportField& f : t.fields) field(f.name, f.value);
    for (const ReportList& l : t.lists) {
        w.Key(l.name);
        w.BeginArray();
        for (const Cell& c : l.values) w.Value(CellJson(c));
        w.EndArray();
    }
    w.Key(t.rowsName);
    w.BeginArray();
    for (const std::vector<Cell>& row : t.rows) {
        w.BeginObject();
        for (std::size_t c = 0; c < t.columns.size(); ++c)
            if (InJson(t.columns[c])) field(t.columns[c].name, row[c]);
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
    return out;
}

std::string ReportCsv(const ReportTable& t) {
    std::string out;
    // Writes one line from `text`, a function from column index to text. The header and the rows
    // share it, so they skip the same columns and stay lined up.
    auto line = [&](auto text) {
        bool first = true;
        for (std::size_t c = 0; c < t.columns.size(); ++c) {
            if (!InCsv(t.columns[c])) continue;
            // `first` is used rather than c > 0 because the leading columns may be skipped: if
            // column 0 is TextOnly, the line must still not start with a comma.
            if (!first) out += ',';
            out += text(c);
            first = false;
        }
        out += '\n';
    };
    line([&](std::size_t c) { return t.columns[c].name; });
    for (const std::vector<Cell>& row : t.rows) line([&](std::size_t c) { return CsvText(row[c]); });
    return out;
}

std::string ReportText(const ReportTable& t) {
    std::string out;
    for (const ReportField& f : t.fields) out += f.name + ": " + ReadableText(f.value) + '\n';
    for (const ReportList& l : t.lists) {
        out += l.name + ':';
        for (const Cell& c : l.values) out += ' ' + ReadableText(c);
        out += '\n';
    }
    out += '\n';

    std::vector<std::size_t> shown;
    for (std::size_t c = 0; c < t.columns.size(); ++c)
        if (InText(t.columns[c])) shown.push_back(c);
    std::vector<std::vector<std::string>> lines(1);
    for (std::size_t c : shown) lines[0].push_back(t.columns[c].name);
    for (const std::vector<Cell>& row : t.rows) {
        lines.emplace_back();
        for (std::size_t c : shown) lines.back().push_back(ReadableText(row[c]));
    }
    // Each width is that of the longest text in the column: "number" over "7" and "12" gives 6.
    // All lines must be gathered before the first can be written.
    std::vector<std::size_t> width(shown.size(), 0);
    for (const auto& l : lines)
        for (std::size_t i = 0; i < l.size(); ++i) width[i] = std::max(width[i], l[i].size());
    for (const auto& l : lines) {
        std::string text;
        for (std::size_t i = 0; i < l.size(); ++i) {
            if (i > 0) text += "  ";
            text += PadLeft(l[i], static_cast<int>(width[i]));
        }
        out += text + '\n';
    }
    return out;
}

std::string FormatReport(const ReportTable& t, ReportFormat format) {
    switch (format) {
    // JSON gets its closing line break here; CSV and text already end their last line with one.
    case ReportFormat::Json: return ReportJsonText(t) + '\n';
    case ReportFormat::Csv: return ReportCsv(t);
    case ReportFormat::Text: return ReportText(t);
    }
    return {};
}

}  // namespace morvane
