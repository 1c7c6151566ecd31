#include "exchange/ResultsFile.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <set>
#include <optional>
#include <span>

#include "exchange/CsvLines.h"
#include "exchange/DrawRowRules.h"
#include "exchange/ResultsLayout.h"
#include "exchange/TextEncoding.h"
#include "history/GameCalendar.h"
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

std::string NoGameOfProduct(std::string_view product) {
    return "PRODUCT '" + Shown(product) + "' names no game Morvane knows (" + GameProducts() +
           "); name its game with --game NAME, NAME one of " + GameNames();
}

// The PRODUCT values the rows name, noted as the rows are read, and the
// rows read: those of the product asked for, else those of the game asked
// for, else any while the rows name only one product.
class ProductChoice {
public:
    ProductChoice(const ResultsLayout& layout, const ResultsRequest& request)
        : column_(layout.product), wanted_(request.product), upper_(Upper(request.product)), game_(request.game) {}

    // Notes the row's product; false when the row is of another product than the one asked for.
    bool Take(const CsvLine& line, ParsedResults& out) {
        if (column_ == ResultsLayout::kAbsent) return true;
        const std::string& p = line.fields[column_];
        const bool wanted = !upper_.empty() ? Upper(p) == upper_ : game_ == nullptr || IsOfTheGame(p);
        wantedSeen_ = wantedSeen_ || wanted;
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
        if (upper_.empty() && game_ == nullptr)
            return out.products.size() < 2
                       ? std::string()
                       : "the file holds results of " + std::string(out.moreProducts ? "more than " : "") +
                             std::to_string(out.products.size()) + " products: " + JoinProducts(out) + "; pick one";
        if (wantedSeen_ || column_ == ResultsLayout::kAbsent) return {};
        if (!upper_.empty()) return "the file holds no results of " + std::string(wanted_) + ", only of: " + JoinProducts(out);
        return OtherGameProblem(out);
    }

private:
    // Whether a row of `product` is read as the game asked for: a product of
    // it, or one that names no game. The rows' product is mostly the one before.
    bool IsOfTheGame(const std::string& product) {
        if (product != lastProduct_) {
            lastProduct_ = product;
            lastNamed_ = GameOfProduct(product);
        }
        return lastNamed_ == game_ || lastNamed_ == nullptr;
    }

    // Rows of the products of another game than the one asked for.
    std::string OtherGameProblem(const ParsedResults& out) const {
        const Game* other = out.products.empty() ? nullptr : GameOfProduct(out.products[0]);
        for (const std::string& p : out.products)
            if (GameOfProduct(p) != other) other = nullptr;
        if (other == nullptr || out.moreProducts)
            return "the file holds no " + std::string(game_->title) + " results, only results of: " + JoinProducts(out);
        return "the file holds " + std::string(other->title) + " results (PRODUCT " + JoinProducts(out) +
               "), not " + game_->title + " results";
    }

    const int column_;
    const std::string_view wanted_;
    const std::string upper_;
    const Game* const game_;
    bool wantedSeen_ = false;
    std::string lastProduct_;
    const Game* lastNamed_ = nullptr;
};

class RowReader {
public:
    RowReader(const ResultsLayout& layout, const ResultsRequest& request, std::string today, ParsedResults& out)
        : layout_(layout), request_(request), products_(layout, request), today_(std::move(today)), out_(out) {}

    void Read(const CsvLine& line) {
        ++out_.rowsRead;
        std::vector<std::string> problems;
        if (std::string shape = LineShapeProblem(line, layout_); !shape.empty())
            problems.push_back(std::move(shape));
        else if (!products_.Take(line, out_))
            ++out_.rowsSkipped;
        else if (!refusal_.empty() || !KnowGame(line))
            return;  // the file is refused as a whole: its rows are only counted
        else if (int sequence = 0; ReadSequence(line, sequence, problems) && sequence > 0)
            ReadExtra(line, sequence, problems);
        else if (sequence > 0)
            ++out_.rowsSkipped;
        else
            ReadDraw(line, problems);
        for (std::string& p : problems) out_.problems.Add(line.number, std::move(p));
    }

    // The draws in the order of their index; when the rows are not of one
    // product, or not of the game asked for, that alone is the file's problem.
    void Finish() {
        const std::string problem = products_.Problem(out_);
        if (!problem.empty() || !refusal_.empty()) {
            ParsedResults refused;
            refused.game = GameRead();
            refused.rowsRead = out_.rowsRead;
            refused.products = std::move(out_.products);
            refused.moreProducts = out_.moreProducts;
            if (problem.empty()) refused.problems.Add(refusalLine_, refusal_);
            else refused.problems.Add(0, problem);
            out_ = std::move(refused);
            return;
        }
        out_.game = GameRead();
        CheckExtrasHaveTheirDraws();
        NoteRepeatedExtras();
        for (auto& [index, row] : byIndex_) out_.draws.push_back(row);
        for (auto& [key, row] : extras_) out_.extras.push_back(row);
    }

private:
    const Game* GameRead() const { return game_ ? game_ : request_.game ? request_.game : &UnnamedFileGame(); }

    void Refuse(int line, std::string problem) {
        refusal_ = std::move(problem);
        refusalLine_ = line;
    }

    // Settles the game at the first row read: the one asked for, the one the
    // product asked for names, the row's own, or Lotto Super 7 for a file
    // without PRODUCT. False when the file cannot be read as that game.
    bool KnowGame(const CsvLine& line) {
        if (game_) return true;
        const Game* game = request_.game;
        const bool hasProduct = layout_.product != ResultsLayout::kAbsent;
        const std::string_view product = !request_.product.empty() ? request_.product
                                         : hasProduct              ? std::string_view(line.fields[layout_.product])
                                                                   : std::string_view();
        const Game* named = product.empty() ? nullptr : GameOfProduct(product);
        if (game == nullptr && !product.empty() && named == nullptr) {
            Refuse(0, NoGameOfProduct(product));
            return false;
        }
        if (game != nullptr && named != nullptr && named != game) {
            Refuse(0, "PRODUCT " + Shown(product) + " names " + named->title + ", not " + game->title);
            return false;
        }
        game_ = game ? game : named ? named : &UnnamedFileGame();
        calendar_ = &GameCalendar::Of(*game_);
        dates_.emplace(*calendar_, today_);
        if (layout_.regular != game_->drawn) {
            Refuse(1, "the file's draws have " + std::to_string(layout_.regular) + " numbers (" +
                          layout_.numberNames[0] + " to " + layout_.numberNames[layout_.regular - 1] + "), a " +
                          game_->title + " draw has " + std::to_string(game_->drawn));
            return false;
        }
        return true;
    }

    // The row's SEQUENCE NUMBER, 0 without the column. A SEQUENCE NUMBER that
    // is not a number is a problem, and the row is read as a draw so that its
    // other problems are found too.
    bool ReadSequence(const CsvLine& line, int& sequence, std::vector<std::string>& problems) const {
        if (layout_.sequence == ResultsLayout::kAbsent) return false;
        const std::string& field = line.fields[layout_.sequence];
        const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), sequence);
        if (!IsWholeNumber(field) || ec != std::errc{}) {
            sequence = 0;
            problems.push_back("SEQUENCE NUMBER '" + Shown(field) + "' is not a number");
            return false;
        }
        return game_->HasExtras();
    }

    // The fields of a row's numbers: the regular ones, then the bonus when there is one.
    struct NumberFields {
        std::array<std::string_view, 8> fields, columns;
        std::size_t count = 0;
        std::span<const std::string_view> Fields() const { return {fields.data(), count}; }
        std::span<const std::string_view> Columns() const { return {columns.data(), count}; }
    };
    NumberFields NumbersOf(const CsvLine& line, bool bonus) const {
        NumberFields n;
        n.count = static_cast<std::size_t>(layout_.regular + (bonus ? 1 : 0));
        for (std::size_t i = 0; i < n.count; ++i) {
            n.fields[i] = line.fields[layout_.numbers[i]];
            n.columns[i] = layout_.numberNames[i];
        }
        return n;
    }

    // The shape of the era of the row's day; the game's widest for a text that is no date.
    GameShape ShapeOn(std::optional<int> day) const {
        return game_->ShapeIn(day ? calendar_->EraOn(*day) : game_->eras.back());
    }

    // The date, and the DRAW NUMBER when the file has the column: the draw's
    // position, for a game whose results number their draws so.
    bool ReadDateAndNumber(const CsvLine& line, std::optional<int> day, int& index, int& drawNumber,
                           std::vector<std::string>& problems) {
        const std::string& date = line.fields[layout_.date];
        const std::string dateProblem = dates_->Check(date, day, index);
        if (!dateProblem.empty()) problems.push_back(dateProblem);
        if (layout_.drawNumber == ResultsLayout::kAbsent) return dateProblem.empty();
        std::string numberProblem = CheckDrawNumberField(date, line.fields[layout_.drawNumber], drawNumber);
        if (numberProblem.empty() && dateProblem.empty() && game_->drawNumberIsPosition && drawNumber != index + 1)
            numberProblem = date + " has DRAW NUMBER " + std::to_string(drawNumber) + ", but it is draw " +
                            std::to_string(index + 1) + " from the first draw, " + calendar_->IsoDate(0);
        if (!numberProblem.empty()) problems.push_back(std::move(numberProblem));
        return dateProblem.empty();
    }

    void ReadDraw(const CsvLine& line, std::vector<std::string>& problems) {
        const std::string& date = line.fields[layout_.date];
        ResultRow row{line.number, 0, {}};
        int drawNumber = 0;
        const std::optional<int> day = ReadDayNumber(date);
        const bool dated = ReadDateAndNumber(line, day, row.index, drawNumber, problems);
        const NumberFields numbers = NumbersOf(line, true);
        for (std::string& p : CheckDrawNumbers(date, ShapeOn(day), numbers.Fields(), numbers.Columns(), row.draw))
            problems.push_back(std::move(p));
        if (!problems.empty()) {
            if (dated) refusedDraws_.insert(row.index);
            return;
        }
        const auto [it, added] = byIndex_.emplace(row.index, row);
        if (!added && it->second.draw != row.draw) {
            problems.push_back(date + " is also on line " + std::to_string(it->second.line) + ", with other numbers");
            return;
        }
        if (drawNumber != 0 && drawNumber != row.index + 1) NoteDrawNumberOff(line.number, drawNumber, row.index + 1);
    }

    void ReadExtra(const CsvLine& line, int sequence, std::vector<std::string>& problems) {
        const std::string& date = line.fields[layout_.date];
        ExtraRow row{line.number, 0, sequence, {}};
        int drawNumber = 0;
        const std::optional<int> day = ReadDayNumber(date);
        const bool dated = ReadDateAndNumber(line, day, row.index, drawNumber, problems);
        if (std::string p = CheckNoBonus(date, line.fields[layout_.numbers[layout_.regular]], game_->extrasName);
            !p.empty())
            problems.push_back(std::move(p));
        const NumberFields numbers = NumbersOf(line, false);
        const GameShape shape{ShapeOn(day).numbers, game_->drawn, 0};
        for (std::string& p : CheckDrawNumbers(date, shape, numbers.Fields(), numbers.Columns(), row.draw))
            problems.push_back(std::move(p));
        if (!problems.empty()) {
            if (dated) refusedExtras_.insert({row.index, sequence});
            return;
        }
        const auto [it, added] = extras_.emplace(std::pair{row.index, row.sequence}, row);
        if (!added && it->second.draw != row.draw)
            problems.push_back(date + " has " + game_->extrasName + " draw " + std::to_string(sequence) +
                               " also on line " + std::to_string(it->second.line) + ", with other numbers");
    }

    // Each extra draw goes with the main draw of its date, and a date's
    // extra draws run 1, 2, ... without a gap.
    // A row refused already stands in its place here, so that its problem
    // is not told again as a missing draw.
    void CheckExtrasHaveTheirDraws() {
        std::map<std::pair<int, int>, const ExtraRow*> rows;
        for (const auto& [key, row] : extras_) rows.emplace(key, &row);
        for (const auto& key : refusedExtras_) rows.emplace(key, nullptr);
        int previousIndex = -1, previousSequence = 0;
        for (const auto& [key, kept] : rows) {
            const auto [index, sequence] = key;
            const int expected = index == previousIndex ? previousSequence + 1 : 1;
            previousIndex = index;
            previousSequence = sequence;
            if (kept == nullptr) continue;
            const ExtraRow& row = *kept;
            const std::string date = calendar_->IsoDate(index);
            if (!byIndex_.contains(index) && !refusedDraws_.contains(index))
                out_.problems.Add(row.line, date + " has a " + game_->extrasName +
                                                " row but no main draw (SEQUENCE NUMBER 0) in the file");
            if (sequence != expected)
                out_.problems.Add(row.line, date + " has " + game_->extrasName + " draw " + std::to_string(sequence) +
                                                " but no draw " + std::to_string(expected));
        }
    }

    // An extra draw whose numbers are those of another draw of its date: no
    // real file has held one, but such a row may be a correction, so it is
    // kept and told.
    void NoteRepeatedExtras() {
        const auto same = [&](const Draw& a, const Draw& b) {
            for (int p = 1; p <= game_->drawn; ++p)
                if (a[p] != b[p]) return false;
            return true;
        };
        for (auto it = extras_.begin(); it != extras_.end(); ++it) {
            const auto& [key, row] = *it;
            const std::string head = "line " + std::to_string(row.line) + ": " + calendar_->IsoDate(key.first) + " has " +
                                     game_->extrasName + " draw " + std::to_string(key.second) + " ";
            if (const auto main = byIndex_.find(key.first); main != byIndex_.end() && same(main->second.draw, row.draw))
                out_.warnings.push_back(head + "equal to its main draw (line " + std::to_string(main->second.line) + ")");
            for (auto earlier = extras_.lower_bound({key.first, 0}); earlier != it; ++earlier)
                if (same(earlier->second.draw, row.draw)) {
                    out_.warnings.push_back(head + "equal to its " + game_->extrasName + " draw " +
                                            std::to_string(earlier->first.second) + " (line " +
                                            std::to_string(earlier->second.line) + ")");
                    break;
                }
        }
    }

    void NoteDrawNumberOff(int line, int number, int position) {
        DrawNumbersOff& off = out_.drawNumbersOff;
        if (off.rows++ == 0) off = {1, line, number, position};
    }

    const ResultsLayout& layout_;
    const ResultsRequest& request_;
    ProductChoice products_;
    const std::string today_;
    ParsedResults& out_;
    const Game* game_ = nullptr;
    const GameCalendar* calendar_ = nullptr;
    std::optional<DrawDateRule> dates_;
    std::string refusal_;  // why the file cannot be read as its game, in one line
    int refusalLine_ = 0;
    std::map<int, ResultRow> byIndex_;  // at most the game's largest history: the date bounds the index
    std::map<std::pair<int, int>, ExtraRow> extras_;
    // The draws and extra draws of rows refused for their fields, by date and sequence.
    std::set<int> refusedDraws_;
    std::set<std::pair<int, int>> refusedExtras_;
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

ParsedResults ParseResults(std::string_view text, const ResultsRequest& request) {
    ParsedResults out;
    out.game = request.game ? request.game : &UnnamedFileGame();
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
    if (layout.product == ResultsLayout::kAbsent && !request.product.empty()) {
        out.problems.Add(0, "the file has no PRODUCT column to pick " + std::string(request.product) + " from");
        return out;
    }
    RowReader rows(layout, request, request.today.empty() ? IsoDateToday() : std::string(request.today), out);
    for (CsvLine row; reader.Next(row);) rows.Read(row);
    rows.Finish();
    if (out.problems.empty() && out.draws.empty()) out.problems.Add(0, "the file holds no draws");
    return out;
}

ParsedResults ParseResults(std::string_view text, std::string_view product, std::string_view today) {
    return ParseResults(text, ResultsRequest{.product = product, .game = nullptr, .today = today});
}

}  // namespace morvane
