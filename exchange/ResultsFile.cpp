#include "exchange/ResultsFile.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>

#include "exchange/CsvLines.h"
#include "exchange/DrawRowRules.h"
#include "exchange/ResultsLayout.h"

namespace morvane {
namespace {

std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

std::string JoinProducts(const std::vector<std::string>& products) {
    std::string list;
    for (const std::string& p : products) list += (list.empty() ? "" : ", ") + p;
    return list;
}

// What is wrong with the shape of a line, before its values are looked at.
std::string LineShapeProblem(const CsvLine& line, const ResultsLayout& layout) {
    if (line.empty) return "the line is empty";
    if (line.malformed) return "a quote is not closed, or text follows a closing quote";
    if (line.fields.size() != layout.columns)
        return "the line has " + std::to_string(line.fields.size()) + " fields, the header has " +
               std::to_string(layout.columns);
    return {};
}

class RowReader {
public:
    RowReader(const ResultsLayout& layout, std::string product, ParsedResults& out)
        : layout_(layout), product_(std::move(product)), out_(out) {}

    void Read(const CsvLine& line) {
        std::string problem = LineShapeProblem(line, layout_);
        if (problem.empty() && IsSkipped(line, problem)) {
            ++out_.rowsSkipped;
            return;
        }
        if (problem.empty()) problem = ReadDraw(line);
        if (!problem.empty()) out_.problems.push_back({line.number, std::move(problem)});
    }

    void Finish() {
        for (auto& [index, row] : byIndex_) out_.draws.push_back(row);
    }

private:
    bool IsSkipped(const CsvLine& line, std::string& problem) const {
        if (!product_.empty() && Upper(line.fields[layout_.product]) != product_) return true;
        if (layout_.sequence == ResultsLayout::kAbsent) return false;
        const std::string& sequence = line.fields[layout_.sequence];
        if (sequence.empty() || sequence.find_first_not_of("0123456789") != std::string::npos) {
            problem = "SEQUENCE NUMBER '" + sequence + "' is not a number";
            return false;
        }
        return sequence.find_first_not_of('0') != std::string::npos;
    }

    std::string ReadDraw(const CsvLine& line) {
        const std::string& date = line.fields[layout_.date];
        ResultRow row{line.number, 0, {}};
        std::string problem = CheckDrawDate(date, row.index);
        if (!problem.empty()) return problem;
        std::array<std::string_view, 8> fields, columns;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            fields[i] = line.fields[layout_.numbers[i]];
            columns[i] = layout_.numberNames[i];
        }
        problem = CheckDrawNumbers(date, fields, columns, row.draw);
        if (!problem.empty()) return problem;
        const auto [it, added] = byIndex_.emplace(row.index, row);
        if (!added && it->second.draw != row.draw)
            return date + " is also on line " + std::to_string(it->second.line) + ", with other numbers";
        return {};
    }

    const ResultsLayout& layout_;
    const std::string product_;
    ParsedResults& out_;
    std::map<int, ResultRow> byIndex_;
};

// Collects the PRODUCT values; returns the one to read, upper case, or
// empty when every row is read. Adds a problem when no single product is
// chosen or the chosen one is not there.
std::string ChooseProduct(const std::vector<CsvLine>& lines, const ResultsLayout& layout,
                          std::string_view wanted, ParsedResults& out) {
    if (layout.product == ResultsLayout::kAbsent) {
        if (!wanted.empty())
            out.problems.push_back({0, "the file has no PRODUCT column to pick " + std::string(wanted) + " from"});
        return {};
    }
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const CsvLine& line = lines[i];
        if (line.empty || line.malformed || line.fields.size() != layout.columns) continue;
        const std::string& p = line.fields[layout.product];
        if (std::find(out.products.begin(), out.products.end(), p) == out.products.end()) out.products.push_back(p);
    }
    const std::string upper = Upper(wanted);
    if (upper.empty()) {
        if (out.products.size() > 1)
            out.problems.push_back({0, "the file holds results of " + std::to_string(out.products.size()) +
                                           " products: " + JoinProducts(out.products) + "; pick one"});
        return {};
    }
    if (std::none_of(out.products.begin(), out.products.end(), [&](const std::string& p) { return Upper(p) == upper; }))
        out.problems.push_back({0, "the file holds no results of " + std::string(wanted) +
                                       ", only of: " + JoinProducts(out.products)});
    return upper;
}

}  // namespace

ParsedResults ParseResults(std::string_view text, std::string_view product) {
    ParsedResults out;
    const std::vector<CsvLine> lines = ReadCsvLines(text);
    if (lines.empty()) {
        out.problems.push_back({0, "the file is empty"});
        return out;
    }
    ResultsLayout layout;
    const std::string headerProblem =
        lines[0].empty || lines[0].malformed ? "the first line is no header" : RecogniseLayout(lines[0].fields, layout);
    if (!headerProblem.empty()) {
        out.problems.push_back({1, headerProblem});
        return out;
    }
    out.rowsRead = static_cast<int>(lines.size()) - 1;
    const std::string chosen = ChooseProduct(lines, layout, product, out);
    if (!out.problems.empty()) return out;
    RowReader reader(layout, chosen, out);
    for (std::size_t i = 1; i < lines.size(); ++i) reader.Read(lines[i]);
    reader.Finish();
    if (out.problems.empty() && out.draws.empty()) out.problems.push_back({0, "the file holds no draws"});
    return out;
}

bool ReadWholeFile(const std::string& name, std::string& text) {
    std::ifstream in(name, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace morvane
