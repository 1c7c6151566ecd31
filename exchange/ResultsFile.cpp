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

// The PRODUCT values the rows name, noted as the rows are read, and the
// one read: the one asked for, or else any while the rows name only one.
class ProductChoice {
public:
    ProductChoice(const ResultsLayout& layout, std::string_view wanted)
        : column_(layout.product), wanted_(wanted), upper_(Upper(wanted)) {}

    // Notes the row's product; false when the row is of another product than the one asked for.
    bool Take(const CsvLine& line, ParsedResults& out) {
        if (column_ == ResultsLayout::kAbsent) return true;
        const std::string& p = line.fields[column_];
        const bool wanted = upper_.empty() || Upper(p) == upper_;
        wantedSeen_ = wantedSeen_ || (wanted && !upper_.empty());
        if (std::find(out.products.begin(), out.products.end(), p) == out.products.end()) {
            if (out.products.size() < kListedProducts)
                out.products.push_back(p);
            else
                out.moreProducts = true;
        }
        return wanted;
    }

    // Why the rows cannot be read as one product's; empty when they can.
    std::string Problem(const ParsedResults& out) const {
        if (upper_.empty())
            return out.products.size() < 2
                       ? std::string()
                       : "the file holds results of " + std::string(out.moreProducts ? "more than " : "") +
                             std::to_string(out.products.size()) + " products: " + JoinProducts(out) + "; pick one";
        if (wantedSeen_) return {};
        return "the file holds no results of " + std::string(wanted_) + ", only of: " + JoinProducts(out);
    }

private:
    const int column_;
    const std::string_view wanted_;
    const std::string upper_;
    bool wantedSeen_ = false;
};

class RowReader {
public:
    RowReader(const ResultsLayout& layout, std::string_view product, std::string today, ParsedResults& out)
        : layout_(layout), products_(layout, product), today_(std::move(today)), out_(out) {}

    void Read(const CsvLine& line) {
        ++out_.rowsRead;
        std::vector<std::string> problems;
        if (std::string shape = LineShapeProblem(line, layout_); !shape.empty())
            problems.push_back(std::move(shape));
        else if (!products_.Take(line, out_) || IsSkipped(line, problems))
            ++out_.rowsSkipped;
        else
            ReadDraw(line, problems);
        for (std::string& p : problems) out_.problems.Add(line.number, std::move(p));
    }

    // The draws in the order of their index; when the rows are not of one
    // product, that alone is the file's problem.
    void Finish() {
        if (const std::string problem = products_.Problem(out_); !problem.empty()) {
            ParsedResults refused;
            refused.rowsRead = out_.rowsRead;
            refused.products = std::move(out_.products);
            refused.moreProducts = out_.moreProducts;
            refused.problems.Add(0, problem);
            out_ = std::move(refused);
            return;
        }
        for (auto& [index, row] : byIndex_) out_.draws.push_back(row);
    }

private:
    // A row of a SEQUENCE NUMBER other than 0. A SEQUENCE NUMBER that is not
    // a number is a problem, and the row is read as a draw so that its other
    // problems are found too.
    bool IsSkipped(const CsvLine& line, std::vector<std::string>& problems) const {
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
    ProductChoice products_;
    const std::string today_;
    ParsedResults& out_;
    std::map<int, ResultRow> byIndex_;  // at most kMaxTotalDraws: the date bounds the index
};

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
    if (layout.product == ResultsLayout::kAbsent && !product.empty()) {
        out.problems.Add(0, "the file has no PRODUCT column to pick " + std::string(product) + " from");
        return out;
    }
    RowReader rows(layout, product, today.empty() ? IsoDateToday() : std::string(today), out);
    for (CsvLine row; reader.Next(row);) rows.Read(row);
    rows.Finish();
    if (out.problems.empty() && out.draws.empty()) out.problems.Add(0, "the file holds no draws");
    return out;
}

}  // namespace morvane
