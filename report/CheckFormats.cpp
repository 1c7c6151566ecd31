#include "report/CheckFormats.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <tuple>

#include "history/GameCalendar.h"
#include "report/CheckExpectations.h"
#include "report/Json.h"
#include "text/FormatNumber.h"

namespace morvane {
namespace {

std::string MatchText(int matches, int of, bool bonus) {
    return std::to_string(matches) + " of " + std::to_string(of) + (bonus ? " + bonus" : "");
}

// "maxmillions": the JSON name of a game's extra draws.
std::string LowerCase(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Draws are indexed from 0 in the archive but numbered from 1 for the reader.
std::string DrawNumber(int draw) { return std::to_string(draw + 1); }

void AppendNumbers(const Ticket& t, int count, char separator, std::string& out) {
    for (int i = 0; i < count; ++i) {
        if (i > 0) out += separator;
        out += std::to_string(t[static_cast<std::size_t>(i)]);
    }
}

}  // namespace

CheckWriter::CheckWriter(CheckFormat format, const DrawRange& range, const Game& game,
                         std::span<const Provenance> sources)
    : CheckWriter(format, range, GameCalendar::Of(game), sources, {}, false) {}

CheckWriter::CheckWriter(CheckFormat format, const DrawRange& range, const DrawHistory& h, bool nameGame)
    : CheckWriter(format, range, GameCalendar::Of(h.gameId), h.Sources, h.ExtraDraws, nameGame) {
    // The range of extra draws is half open: extrasLast_ is one past the last, so their count is a
    // plain difference.
    std::tie(extrasFirst_, extrasLast_) = ExtraDrawsOf(h, range);
}

CheckWriter::CheckWriter(CheckFormat format, const DrawRange& range, const GameCalendar& calendar,
                         std::span<const Provenance> sources, std::span<const ExtraDraw> extras, bool nameGame)
    : format_(format),
      range_(range),
      game_(calendar.game()),
      rules_(game_),
      extras_(extras),
      nameGame_(nameGame),
      runs_(RangeRunsOf(calendar, range)) {
    const Game& game = game_;
    // The categories of the prize eras the range reaches; all of them for no draw.
    std::uint32_t played = range.Empty() ? ~0u : 0u;
    for (int d = range.first; d <= range.last; ++d) {
        const auto era = static_cast<std::uint8_t>(calendar.PrizeEraIndexOf(d));
        eras_.push_back(era);
        // Bit c stands for category c. Eras paying 0b0111 and 0b1011 together give 0b1111, so a
        // category is listed if at least one reached era pays it.
        played |= game.prizeEras[era].categories;
    }
    // What a ticket expects depends on the eras whose range holds all of its numbers.
    std::vector<int> tops;
    for (const RangeRun& run : runs_) tops.push_back(run.numbers);
    std::sort(tops.begin(), tops.end());
    tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
    // The list must end at or above the game's largest number so that ExpectedFor finds an entry
    // for its tickets. Runs of 49, 50 and 49 numbers in a game that reaches 52 give the tops 49,
    // 50 and 52.
    if (tops.empty() || tops.back() < game.MostNumbers()) tops.push_back(game.MostNumbers());
    for (const int top : tops) {
        Expectations e{GameExpectations(calendar, range, top), {}, {}};
        for (std::size_t c = 0; c < game.categories.size(); ++c)
            if (played >> c & 1)
                e.texts[c] = format == CheckFormat::Json ? ShortestDecimal(e.laws[c].expected)
                                                         : SmallNumberText(e.laws[c].expected);
        expected_.emplace_back(top, std::move(e));
    }
    // A category that is not played keeps an empty text here, and that emptiness is the mark by
    // which the later loops leave it out.
    for (std::size_t c = 0; c < game.categories.size(); ++c) {
        if ((played >> c & 1) == 0) continue;
        std::string name = game.categories[c].name;
        if (format == CheckFormat::Json) {
            categoryTexts_[c] = "{\"category\":" + JsonQuoted(name) + ",\"wins\":";
        } else {
            // At least two blanks follow the name: one of 6 characters is padded to 15, one of 14
            // to 16.
            name.resize(std::max<std::size_t>(15, name.size() + 2), ' ');
            categoryTexts_[c] = "  " + name;
        }
    }
    // The counts outside which a ticket falls once in a billion, at most 512 of them.
    constexpr double kRare = 1e-9;
    constexpr int kMostLines = 512;
    for (auto& [top, e] : expected_)
        for (std::size_t c = 0; c < game.categories.size(); ++c) {
            if (categoryTexts_[c].empty()) continue;
            // MakeCategory reads categoryTexts_ and e.texts, so these lines can be made only after
            // both are filled.
            const auto [low, high] = e.laws[c].law.CentralRange(kRare);
            Expectations::Lines& lines = e.lines[c];
            // byWins[i] holds the line for `first` + i wins. A range starting at 3 covers 3..514
            // at most; AppendCategory works out the counts beyond it when they turn up.
            lines.first = low;
            for (int wins = low; wins <= std::min(high, low + kMostLines - 1); ++wins)
                MakeCategory(e, c, wins, lines.byWins.emplace_back());
        }
    // Nothing below can be built without a draw, as front() and back() would have no element. The
    // categories are ready by now, so a ticket still gets its summary.
    if (range.Empty()) {
        rangeText_ = "no draws in the range";
        return;
    }
    const int count = range.last - range.first + 1;
    // The last draw has the longest number, so its width lines up the column: for draws 98 to 101
    // it is 3.
    const int width = static_cast<int>(DrawNumber(range.last).size());
    for (int d = range.first; d <= range.last; ++d) {
        dates_.push_back(calendar.IsoDate(d));
        numbers_.push_back(DrawNumber(d));
        const bool standIn = static_cast<std::size_t>(d) < sources.size() && sources[d] == Provenance::StandIn;
        standIn_.push_back(standIn);
        // The JSON text opens an object that it does not close: the outcome text written after it
        // brings the closing brace. The two must always be written as a pair.
        drawTexts_.push_back(format == CheckFormat::Json
                                 ? "{\"draw\":" + numbers_.back() + ",\"date\":\"" + dates_.back() +
                                       "\",\"stand_in\":" + (standIn ? "true," : "false,")
                                 : "  " + dates_.back() + "  draw " + PadLeft(numbers_.back(), width) + "  ");
    }
    rangeText_ = std::to_string(count) + (count == 1 ? " draw, " : " draws, ") + dates_.front() + " (draw " +
                 numbers_.front() + ") to " + dates_.back() + " (draw " + numbers_.back() + ")";
    for (int era = 0; era < static_cast<int>(game.prizeEras.size()); ++era) {
        auto& byMatches = outcomes_.emplace_back();
        // Every count up to kMostDrawn gets an entry, even those above what this game draws, so
        // that each era takes the same number of places in outcomePieces_.
        for (int matches = 0; matches <= kMostDrawn; ++matches)
            for (const bool bonus : {false, true}) {
                const Prize prize = rules_.For(era, matches, bonus);
                byMatches[matches][bonus] =
                    format == CheckFormat::Json
                        ? "\"matches\":" + std::to_string(matches) + ",\"bonus\":" + (bonus ? "true" : "false") +
                              ",\"category\":" + (prize == Prize::None ? "null" : JsonQuoted(rules_.Name(prize))) + "}"
                        : std::string(rules_.Name(prize)) + "  (" + MatchText(matches, game.drawn, bonus) + ")\n";
            }
    }
    piecesFit_ = true;
    drawPieces_.resize(drawTexts_.size());
    for (std::size_t d = 0; d < drawTexts_.size(); ++d) {
        // ToPiece stands to the left of && so that it runs for each text even after one has
        // failed. A single text that is too long sends the whole writer down the slower path of
        // AppendWins.
        piecesFit_ = ToPiece(drawTexts_[d], drawPieces_[d]) && piecesFit_;
        drawPieces_[d].era = eras_[d];
        drawPieces_[d].standIn = standIn_[d];
    }
    // The pieces are laid out by era, then matches, then bonus, and AppendWins computes its index
    // from exactly this order.
    for (const auto& byMatches : outcomes_)
        for (const auto& byBonus : byMatches)
            for (const std::string& text : byBonus) piecesFit_ = ToPiece(text, outcomePieces_.emplace_back()) && piecesFit_;
    std::size_t widestDraw = 0, widestOutcome = 0;
    for (const Piece& p : drawPieces_) widestDraw = std::max<std::size_t>(widestDraw, p.size);
    for (const Piece& p : outcomePieces_) widestOutcome = std::max<std::size_t>(widestOutcome, p.size);
    widestLine_ = widestDraw + widestOutcome;
    anyStandIn_ = std::find(standIn_.begin(), standIn_.end(), true) != standIn_.end();
}

// A text of exactly kWidth bytes still fits. On false the piece is left as it was.
bool CheckWriter::ToPiece(const std::string& text, Piece& piece) {
    if (text.size() > Piece::kWidth) return false;
    std::copy(text.begin(), text.end(), piece.bytes.begin());
    piece.size = static_cast<std::uint8_t>(text.size());
    return true;
}

std::string CheckWriter::Head() const {
    if (format_ == CheckFormat::Text) return {};
    std::string out;
    JsonWriter w(out);
    const bool empty = range_.Empty();
    w.BeginObject();
    if (nameGame_) {
        w.Key("game");
        w.Value(game_.name);
    }
    w.Key("from");
    // For an empty range the ends are written from a default Json, since dates_ has no front or
    // back to take.
    w.Value(empty ? Json() : Json(dates_.front()));
    w.Key("from_draw");
    w.Value(empty ? Json() : Json(range_.first + 1));
    w.Key("to");
    w.Value(empty ? Json() : Json(dates_.back()));
    w.Key("to_draw");
    w.Value(empty ? Json() : Json(range_.last + 1));
    w.Key("draws");
    w.Value(empty ? 0 : range_.last - range_.first + 1);
    w.Key("tickets");
    w.BeginArray();
    return out;  // the array and the object stay open for the tickets
}

// Closes the array and the object that Head left open, so each Head needs its Tail, even with no
// tickets between them.
std::string CheckWriter::Tail() const { return format_ == CheckFormat::Json ? "]}\n" : ""; }

int CheckWriter::Append(const TicketResult& r, bool first, std::string& out) const {
    return format_ == CheckFormat::Json ? AppendJson(r, first, out) : AppendText(r, first, out);
}

// Both paths write the same lines. The first joins strings; the second copies fixed-width pieces
// into room reserved beforehand, so that no win makes the string grow.
int CheckWriter::AppendWins(const TicketResult& r, std::string_view separator, std::string& out) const {
    int standIns = 0;
    if (!piecesFit_) {
        for (std::size_t i = 0; i < r.wins.size(); ++i) {
            if (i > 0) out += separator;
            out += DrawText(r.wins[i].draw);
            AppendOutcome(r.wins[i], out);
            standIns += StandIn(r.wins[i].draw) ? 1 : 0;
        }
        return standIns;
    }
    // Room for every line at its widest, and for the whole width of the last copy.
    constexpr std::string_view kMark = " (stand-in)\n";
    const std::size_t start = out.size();
    const std::size_t mark = anyStandIn_ ? kMark.size() : 0;
    out.resize(start + r.wins.size() * (widestLine_ + separator.size() + mark) + Piece::kWidth);
    char* at = out.data() + start;
    const std::size_t perEra = static_cast<std::size_t>(kMostDrawn + 1) * 2;
    for (std::size_t i = 0; i < r.wins.size(); ++i) {
        const DrawMatch& m = r.wins[i];
        if (i > 0) at = std::copy(separator.begin(), separator.end(), at);
        const Piece& draw = drawPieces_[static_cast<std::size_t>(m.draw - range_.first)];
        // The whole width is copied but `at` moves only by the real size, so the next piece
        // overwrites the surplus. A fixed length lets memcpy compile to a few plain moves.
        std::memcpy(at, draw.bytes.data(), Piece::kWidth);
        at += draw.size;
        // With kMostDrawn at 7 an era takes 16 places, so era 1 with 3 matches and the bonus is at
        // 16 + 6 + 1 = 23.
        const Piece& outcome =
            outcomePieces_[draw.era * perEra + static_cast<std::size_t>(m.matches) * 2 + (m.bonus ? 1 : 0)];
        std::memcpy(at, outcome.bytes.data(), Piece::kWidth);
        at += outcome.size;
        if (draw.standIn) {
            ++standIns;
            // The text's line says so before its line break; JSON's object already has it.
            if (format_ == CheckFormat::Text) at = std::copy(kMark.begin(), kMark.end(), at - 1);
        }
    }
    // Cuts off the unused reserve and the surplus of the last copy.
    out.resize(static_cast<std::size_t>(at - out.data()));
    return standIns;
}

void CheckWriter::AppendOutcome(const DrawMatch& m, std::string& out) const {
    out += outcomes_[EraOf(m.draw)][m.matches][m.bonus];
    // The outcome text ends in a line break, so the mark goes in one place before the end to stay
    // on the win's line.
    if (format_ == CheckFormat::Text && StandIn(m.draw)) out.insert(out.size() - 1, " (stand-in)");
}

// The tops ascend, so the first one not below the ticket's largest number is taken. With tops 45,
// 49 and 50, a ticket reaching 47 uses 49: no run of the range stops at 47 or 48, so both are in
// play on the same draws.
const CheckWriter::Expectations& CheckWriter::ExpectedFor(const Ticket& t) const {
    const int top = TopNumber(t);
    for (const auto& [upTo, e] : expected_)
        if (top <= upTo) return e;
    return expected_.back().second;
}

void CheckWriter::AppendCategory(const Expectations& e, std::size_t c, int wins, std::string& out) const {
    const Expectations::Lines& made = e.lines[c];
    const auto at = static_cast<std::size_t>(wins - made.first);
    // For wins below `first` the subtraction has wrapped to a huge index, so the sign is tested
    // here before `at` is used.
    if (wins >= made.first && at < made.byWins.size()) {
        out += made.byWins[at];
        return;
    }
    MakeCategory(e, c, wins, out);
}

// Serves both the constructor, which stores its lines, and AppendCategory for rare counts, so a
// stored line and a fresh one read the same. JSON gives the chances on both sides, the text only
// one.
void CheckWriter::MakeCategory(const Expectations& e, std::size_t c, int wins, std::string& out) const {
    const CountLaw& law = e.laws[c].law;
    out += categoryTexts_[c];
    const std::string count = std::to_string(wins);
    out += count;
    if (format_ == CheckFormat::Json) {
        out += ",\"expected\":" + e.texts[c] + ",\"at_least_chance\":" + ShortestDecimal(law.AtLeast(wins)) +
               ",\"at_most_chance\":" + ShortestDecimal(law.AtMost(wins)) + "}";
        return;
    }
    // The text tells the chance of the side the count lies on: 3 wins where 2.4 are expected reads
    // "3 or more", 2 wins reads "2 or fewer".
    const bool more = wins >= e.laws[c].expected;
    // The count fills a column of 5: "12" is followed by three blanks, and a count of five digits
    // or more by one.
    out += std::string(count.size() < 5 ? 5 - count.size() : 1, ' ') + "expected ";
    // The column is 12 wide; a wider value keeps a blank before the next.
    std::string expected = e.texts[c];
    expected.resize(std::max<std::size_t>(12, expected.size() + 1), ' ');
    out += expected + "chance of " + count + (more ? " or more: " : " or fewer: ") +
           SmallNumberText(more ? law.AtLeast(wins) : law.AtMost(wins)) + "\n";
}

namespace {

// "50", "49 and 50", "48, 49 and 50": the ticket's numbers above `numbers`.
std::vector<int> NumbersAbove(const Ticket& t, int numbers) {
    std::vector<int> above;
    // The ticket's own order is kept, so the listed numbers ascend only if the ticket is sorted.
    for (const int n : t)
        if (n > numbers) above.push_back(n);
    return above;
}

std::string ListText(const std::vector<int>& numbers) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) text += i + 1 == numbers.size() ? " and " : ", ";
        text += std::to_string(numbers[i]);
    }
    return text;
}

}  // namespace

void CheckWriter::AppendLeftOut(const TicketResult& r, std::string& out) const {
    // A ticket with nothing left out gets no lines, and in JSON neither of the two keys.
    if (r.leftOut == 0) return;
    if (format_ == CheckFormat::Json) out += ",\"left_out_draws\":" + std::to_string(r.leftOut) + ",\"left_out\":[";
    bool first = true;
    for (const RangeRun& run : runs_) {
        const std::vector<int> above = NumbersAbove(r.ticket, run.numbers);
        // Runs whose range holds all of the ticket's numbers were checked, so only the others are
        // listed.
        if (above.empty()) continue;
        const std::size_t from = static_cast<std::size_t>(run.first - range_.first);
        const std::size_t to = static_cast<std::size_t>(run.last - range_.first);
        if (format_ == CheckFormat::Json) {
            std::string list;
            for (const int n : above) {
                if (!list.empty()) list += ',';
                list += std::to_string(n);
            }
            out += std::string(first ? "" : ",") + "{\"from\":\"" + dates_[from] + "\",\"from_draw\":" +
                   numbers_[from] + ",\"to\":\"" + dates_[to] + "\",\"to_draw\":" + numbers_[to] +
                   ",\"draws\":" + std::to_string(run.Draws()) + ",\"numbers\":" + std::to_string(run.numbers) +
                   ",\"not_in_play\":[" + list + "]}";
        } else {
            out += "  left out: " + std::to_string(run.Draws()) + (run.Draws() == 1 ? " draw, " : " draws, ") +
                   dates_[from] + " (draw " + numbers_[from] + ") to " + dates_[to] + " (draw " + numbers_[to] +
                   "), of 1.." + std::to_string(run.numbers) + ", where " + ListText(above) +
                   (above.size() == 1 ? " was" : " were") + " not in play\n";
        }
        // Set only after a run has been written, because the first runs may have been skipped and
        // must not leave a leading comma.
        first = false;
    }
    if (format_ == CheckFormat::Json) out += ']';
}

int CheckWriter::AppendText(const TicketResult& r, bool first, std::string& out) const {
    if (!first) out += Separator();
    out += "Ticket ";
    AppendNumbers(r.ticket, game_.drawn, ' ', out);
    out += ": " + rangeText_ + "\n";
    AppendLeftOut(r, out);
    // No separator is passed, since each text outcome already ends its own line.
    const int standIns = AppendWins(r, {}, out);
    if (r.wins.empty()) out += "  no winning draw\n";
    out += "Wins per category:\n";
    const Expectations& expected = ExpectedFor(r.ticket);
    for (std::size_t c = 0; c < game_.categories.size(); ++c)
        if (!categoryTexts_[c].empty()) AppendCategory(expected, c, r.perCategory[c], out);
    if (r.best) {
        // The best match carries an archive index, which must be shifted to the start of the range
        // before it can index dates_ and numbers_.
        const int at = r.best->draw - range_.first;
        out += "Best match: " + MatchText(r.best->matches, game_.drawn, r.best->bonus) + " on " + dates_[at] +
               ", draw " + numbers_[at] + " (" + rules_.Name(r.best->prize) + ")" +
               (StandIn(r.best->draw) ? " (stand-in)" : "") + "\n";
    } else {
        out += "Best match: none\n";
    }
    if (game_.HasExtras()) AppendExtrasText(r, out);
    return standIns;
}

// "2020-01-03, draw 1056, MAXMILLIONS 4"
std::string CheckWriter::ExtraText(int extra) const {
    // `extra` indexes the history's whole list of extra draws, while the draw it belongs to is
    // shifted into the range for its date and number.
    const ExtraDraw& e = extras_[static_cast<std::size_t>(extra)];
    return dates_[e.draw - range_.first] + ", draw " + numbers_[e.draw - range_.first] + ", " + game_.extrasName +
           " " + std::to_string(e.sequence);
}

void CheckWriter::AppendExtrasText(const TicketResult& r, std::string& out) const {
    const int draws = extrasLast_ - extrasFirst_;
    out += std::string(game_.extrasName) + " draws in the range: " + std::to_string(draws) +
           (r.extrasLeftOut > 0 ? ", " + std::to_string(r.extrasLeftOut) + " of them left out" : "") + "\n";
    for (const ExtraMatch& m : r.extraWins) {
        const ExtraDraw& e = extras_[static_cast<std::size_t>(m.extra)];
        // DrawText gives these lines the same opening as the regular wins, so dates and draw
        // numbers stay in the same columns.
        out += DrawText(e.draw) + game_.extrasName + " " + std::to_string(e.sequence) + "  (" +
               MatchText(m.matches, game_.drawn, false) + ")\n";
    }
    if (r.extraWins.empty()) out += std::string("  no winning ") + game_.extrasName + " draw\n";
    out += std::string(game_.extrasName) + " best match: " +
           (r.extraBest ? MatchText(r.extraBest->matches, game_.drawn, false) + " on " + ExtraText(r.extraBest->extra)
                        : std::string("none")) +
           "\n";
}

void CheckWriter::AppendExtrasJson(const TicketResult& r, std::string& out) const {
    // The object is built in full here instead of from DrawText, whose JSON text is left open and
    // carries a stand_in field that extra draws do not have.
    const auto object = [&](const ExtraMatch& m) {
        const ExtraDraw& e = extras_[static_cast<std::size_t>(m.extra)];
        return "{\"draw\":" + numbers_[e.draw - range_.first] + ",\"date\":\"" + dates_[e.draw - range_.first] +
               "\",\"sequence\":" + std::to_string(e.sequence) + ",\"matches\":" + std::to_string(m.matches) + "}";
    };
    out += ",\"" + LowerCase(game_.extrasName) + "\":{\"draws\":" + std::to_string(extrasLast_ - extrasFirst_) +
           (r.extrasLeftOut > 0 ? ",\"left_out\":" + std::to_string(r.extrasLeftOut) : "") + ",\"wins\":[";
    for (std::size_t i = 0; i < r.extraWins.size(); ++i) {
        if (i > 0) out += ',';
        out += object(r.extraWins[i]);
    }
    out += "],\"best\":" + (r.extraBest ? object(*r.extraBest) : std::string("null")) + "}";
}

int CheckWriter::AppendJson(const TicketResult& r, bool first, std::string& out) const {
    if (!first) out += Separator();
    out += "{\"numbers\":[";
    AppendNumbers(r.ticket, game_.drawn, ',', out);
    out += ']';
    AppendLeftOut(r, out);
    out += ",\"wins\":[";
    const int standIns = AppendWins(r, ",", out);
    out += "],\"summary\":[";
    // Category 0 may be among those skipped, so `c` cannot tell whether a comma is due; a flag of
    // its own does.
    bool firstCategory = true;
    const Expectations& expected = ExpectedFor(r.ticket);
    for (std::size_t c = 0; c < game_.categories.size(); ++c) {
        if (categoryTexts_[c].empty()) continue;
        if (!firstCategory) out += ',';
        firstCategory = false;
        AppendCategory(expected, c, r.perCategory[c], out);
    }
    out += "],\"best\":";
    if (r.best) {
        // The draw's text opens the object and the outcome's text closes it, in the same form as
        // an entry of "wins".
        out += DrawText(r.best->draw);
        out += outcomes_[EraOf(r.best->draw)][r.best->matches][r.best->bonus];
    } else {
        out += "null";
    }
    if (game_.HasExtras()) AppendExtrasJson(r, out);
    out += '}';
    return standIns;
}

namespace {

std::string WholeOutput(const CheckWriter& writer, const std::vector<TicketResult>& results) {
    std::string out = writer.Head();
    for (std::size_t i = 0; i < results.size(); ++i) writer.Append(results[i], i == 0, out);
    return out + writer.Tail();
}

}  // namespace

std::string CheckText(const std::vector<TicketResult>& results, const DrawRange& range, const Game& game,
                      std::span<const Provenance> sources) {
    return WholeOutput(CheckWriter(CheckFormat::Text, range, game, sources), results);
}

std::string CheckJson(const std::vector<TicketResult>& results, const DrawRange& range, const Game& game,
                      std::span<const Provenance> sources) {
    return WholeOutput(CheckWriter(CheckFormat::Json, range, game, sources), results);
}

// Taking the whole history lets the writer find the extra draws of the range and, in JSON, name
// the game if asked.
std::string CheckOutput(CheckFormat format, const std::vector<TicketResult>& results, const DrawRange& range,
                        const DrawHistory& h, bool nameGame) {
    return WholeOutput(CheckWriter(format, range, h, nameGame), results);
}

}  // namespace morvane
