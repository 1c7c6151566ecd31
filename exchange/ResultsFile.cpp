#include "exchange/ResultsFile.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "exchange/CsvLines.h"
#include "exchange/DrawRowRules.h"
#include "exchange/ResultsLayout.h"
#include "exchange/TextEncoding.h"
#include "history/IsoDates.h"

namespace morvane {
namespace {

std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

std::string JoinProducts(const ParsedResults& parsed) {
    std::string list;
    for (const std::string& p : parsed.products) list += (list.empty() ? "" : ", ") + Shown(p);
    return parsed.moreProducts ? list + " and more" : list;
}

bool IsWholeNumber(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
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
    RowReader(const ResultsLayout& layout, std::string product, std::string today, ParsedResults& out)
        : layout_(layout), product_(std::move(product)), today_(std::move(today)), out_(out) {}

    void Read(const CsvLine& line) {
        ++out_.rowsRead;
        std::vector<std::string> problems;
        if (std::string shape = LineShapeProblem(line, layout_); !shape.empty())
            problems.push_back(std::move(shape));
        else if (IsSkipped(line, problems))
            ++out_.rowsSkipped;
        else
            ReadDraw(line, problems);
        for (std::string& p : problems) out_.problems.Add(line.number, std::move(p));
    }

    void Finish() {
        for (auto& [index, row] : byIndex_) out_.draws.push_back(row);
    }

private:
    // A row of another product, or of a SEQUENCE NUMBER other than 0. A
    // SEQUENCE NUMBER that is not a number is a problem, and the row is read
    // as a draw so that its other problems are found too.
    bool IsSkipped(const CsvLine& line, std::vector<std::string>& problems) const {
        if (!product_.empty() && Upper(line.fields[layout_.product]) != product_) return true;
        if (layout_.sequence == ResultsLayout::kAbsent) return false;
        const std::string& sequence = line.fields[layout_.sequence];
        if (!IsWholeNumber(sequence)) {
            problems.push_back("SEQUENCE NUMBER '" + Shown(sequence) + "' is not a number");
            return false;
        }
        return sequence.find_first_not_of('0') != std::string::npos;
    }

    void ReadDraw(const CsvLine& line, std::vector<std::string>& problems) {
        const std::string& date = line.fields[layout_.date];
        ResultRow row{line.number, 0, {}};
        if (std::string p = CheckDrawDate(date, today_, row.index); !p.empty()) problems.push_back(std::move(p));
        int drawNumber = 0;
        if (layout_.drawNumber != ResultsLayout::kAbsent)
            if (std::string p = CheckDrawNumberField(date, line.fields[layout_.drawNumber], drawNumber); !p.empty())
                problems.push_back(std::move(p));
        std::array<std::string_view, 8> fields, columns;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            fields[i] = line.fields[layout_.numbers[i]];
            columns[i] = layout_.numberNames[i];
        }
        for (std::string& p : CheckDrawNumbers(date, fields, columns, row.draw)) problems.push_back(std::move(p));
        if (!problems.empty()) return;
        const auto [it, added] = byIndex_.emplace(row.index, row);
        if (!added && it->second.draw != row.draw) {
            problems.push_back(date + " is also on line " + std::to_string(it->second.line) + ", with other numbers");
            return;
        }
        if (drawNumber != 0 && drawNumber != row.index + 1) NoteDrawNumberOff(line.number, drawNumber, row.index + 1);
    }

    void NoteDrawNumberOff(int line, int number, int position) {
        DrawNumbersOff& off = out_.drawNumbersOff;
        if (off.rows++ == 0) off = {1, line, number, position};
    }

    const ResultsLayout& layout_;
    const std::string product_;
    const std::string today_;
    ParsedResults& out_;
    std::map<int, ResultRow> byIndex_;  // at most kMaxTotalDraws: the date bounds the index
};

// Collects the PRODUCT values; returns the one to read, upper case, or
// empty when every row is read. Adds a problem when no single product is
// chosen or the chosen one is not there.
std::string ChooseProduct(std::string_view text, const ResultsLayout& layout, std::string_view wanted,
                          ParsedResults& out) {
    if (layout.product == ResultsLayout::kAbsent) {
        if (!wanted.empty())
            out.problems.Add(0, "the file has no PRODUCT column to pick " + std::string(wanted) + " from");
        return {};
    }
    const std::string upper = Upper(wanted);
    bool wantedSeen = false;
    CsvLineReader reader(text);
    CsvLine line;
    reader.Next(line);  // the header
    while (reader.Next(line)) {
        if (line.empty || line.malformed || line.fields.size() != layout.columns) continue;
        const std::string& p = line.fields[layout.product];
        wantedSeen = wantedSeen || Upper(p) == upper;
        if (std::find(out.products.begin(), out.products.end(), p) != out.products.end()) continue;
        if (out.products.size() < kListedProducts)
            out.products.push_back(p);
        else
            out.moreProducts = true;
    }
    if (upper.empty()) {
        if (out.products.size() > 1)
            out.problems.Add(0, "the file holds results of " + std::string(out.moreProducts ? "more than " : "") +
                                    std::to_string(out.products.size()) + " products: " + JoinProducts(out) +
                                    "; pick one");
        return {};
    }
    if (!wantedSeen)
        out.problems.Add(0, "the file holds no results of " + std::string(wanted) + ", only of: " + JoinProducts(out));
    return upper;
}

// What makes the text as a whole no results file, before its lines are read.
std::string TextProblem(std::string_view text, int& line) {
    if (std::string encoding = WideEncodingProblem(text); !encoding.empty()) return encoding;
    line = FirstLineLongerThan(text, kMaxLineBytes);
    if (line != 0)
        return "the line is longer than " + std::to_string(kMaxLineBytes) + " bytes: this is no results file";
    return {};
}

}  // namespace

ParsedResults ParseResults(std::string_view text, std::string_view product, std::string_view today) {
    ParsedResults out;
    CsvLineReader reader(text);
    if (reader.AtEnd()) {
        out.problems.Add(0, "the file is empty");
        return out;
    }
    int line = 0;
    if (const std::string problem = TextProblem(text, line); !problem.empty()) {
        out.problems.Add(line, problem);
        return out;
    }
    CsvLine header;
    reader.Next(header);
    ResultsLayout layout;
    const std::string headerProblem =
        header.empty || header.malformed ? "the first line is no header" : RecogniseLayout(header.fields, layout);
    if (!headerProblem.empty()) {
        out.problems.Add(1, headerProblem);
        return out;
    }
    const std::string chosen = ChooseProduct(text, layout, product, out);
    if (!out.problems.empty()) return out;
    RowReader rows(layout, chosen, today.empty() ? IsoDateToday() : std::string(today), out);
    for (CsvLine row; reader.Next(row);) rows.Read(row);
    rows.Finish();
    if (out.problems.empty() && out.draws.empty()) out.problems.Add(0, "the file holds no draws");
    return out;
}

}  // namespace morvane
