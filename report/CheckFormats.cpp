#include "report/CheckFormats.h"

#include "history/IsoDates.h"
#include "report/CheckExpectations.h"
#include "report/Json.h"
#include "text/FormatNumber.h"

namespace morvane {
namespace {

std::string MatchText(int matches, bool bonus) {
    return std::to_string(matches) + " of 7" + (bonus ? " + bonus" : "");
}

std::string DrawNumber(int draw) { return std::to_string(draw + 1); }

void AppendNumbers(const Ticket& t, char separator, std::string& out) {
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (i > 0) out += separator;
        out += std::to_string(t[i]);
    }
}

}  // namespace

CheckWriter::CheckWriter(CheckFormat format, const DrawRange& range, std::span<const Provenance> sources)
    : format_(format), range_(range), expected_(PrizeExpectations(range.last - range.first + 1)) {
    for (int c = 0; c < kPrizeCategories; ++c) {
        expectedTexts_[c] = format == CheckFormat::Json ? ShortestDecimal(expected_[c].expected)
                                                        : SmallNumberText(expected_[c].expected);
        std::string name = PrizeName(static_cast<Prize>(c));
        if (format == CheckFormat::Json) {
            categoryTexts_[c] = "{\"category\":" + JsonQuoted(name) + ",\"wins\":";
        } else {
            name.resize(15, ' ');
            categoryTexts_[c] = "  " + name;
        }
    }
    if (range.Empty()) {
        rangeText_ = "no draws in the range";
        return;
    }
    const int count = range.last - range.first + 1;
    const int width = static_cast<int>(DrawNumber(range.last).size());
    for (int d = range.first; d <= range.last; ++d) {
        dates_.push_back(IsoDateOfDraw(d));
        numbers_.push_back(DrawNumber(d));
        const bool standIn = static_cast<std::size_t>(d) < sources.size() && sources[d] == Provenance::StandIn;
        standIn_.push_back(standIn);
        drawTexts_.push_back(format == CheckFormat::Json
                                 ? "{\"draw\":" + numbers_.back() + ",\"date\":\"" + dates_.back() +
                                       "\",\"stand_in\":" + (standIn ? "true," : "false,")
                                 : "  " + dates_.back() + "  draw " + PadLeft(numbers_.back(), width) + "  ");
    }
    rangeText_ = std::to_string(count) + (count == 1 ? " draw, " : " draws, ") + dates_.front() + " (draw " +
                 numbers_.front() + ") to " + dates_.back() + " (draw " + numbers_.back() + ")";
    for (int matches = 0; matches <= 7; ++matches)
        for (const bool bonus : {false, true}) {
            const Prize prize = PrizeFor(matches, bonus);
            outcomes_[matches][bonus] =
                format == CheckFormat::Json
                    ? "\"matches\":" + std::to_string(matches) + ",\"bonus\":" + (bonus ? "true" : "false") +
                          ",\"category\":" + (prize == Prize::None ? "null" : JsonQuoted(PrizeName(prize))) + "}"
                    : std::string(PrizeName(prize)) + "  (" + MatchText(matches, bonus) + ")\n";
        }
}

std::string CheckWriter::Head() const {
    if (format_ == CheckFormat::Text) return {};
    std::string out;
    JsonWriter w(out);
    const bool empty = range_.Empty();
    w.BeginObject();
    w.Key("from");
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

std::string CheckWriter::Tail() const { return format_ == CheckFormat::Json ? "]}\n" : ""; }

int CheckWriter::Append(const TicketResult& r, bool first, std::string& out) const {
    if (format_ == CheckFormat::Json)
        AppendJson(r, first, out);
    else
        AppendText(r, first, out);
    int standIns = 0;
    for (const DrawMatch& m : r.wins) standIns += StandIn(m.draw) ? 1 : 0;
    return standIns;
}

void CheckWriter::AppendOutcome(const DrawMatch& m, std::string& out) const {
    out += outcomes_[m.matches][m.bonus];
    if (format_ == CheckFormat::Text && StandIn(m.draw)) out.insert(out.size() - 1, " (stand-in)");
}

void CheckWriter::AppendCategory(int c, int wins, std::string& out) const {
    const CountLaw& law = expected_[c].law;
    out += categoryTexts_[c];
    const std::string count = std::to_string(wins);
    out += count;
    if (format_ == CheckFormat::Json) {
        out += ",\"expected\":" + expectedTexts_[c] + ",\"at_least_chance\":" + ShortestDecimal(law.AtLeast(wins)) +
               ",\"at_most_chance\":" + ShortestDecimal(law.AtMost(wins)) + "}";
        return;
    }
    const bool more = wins >= expected_[c].expected;
    out += std::string(count.size() < 5 ? 5 - count.size() : 1, ' ') + "expected ";
    std::string expected = expectedTexts_[c];
    if (expected.size() < 12) expected.resize(12, ' ');
    out += expected + "chance of " + count + (more ? " or more: " : " or fewer: ") +
           SmallNumberText(more ? law.AtLeast(wins) : law.AtMost(wins)) + "\n";
}

void CheckWriter::AppendText(const TicketResult& r, bool first, std::string& out) const {
    if (!first) out += '\n';
    out += "Ticket ";
    AppendNumbers(r.ticket, ' ', out);
    out += ": " + rangeText_ + "\n";
    for (const DrawMatch& m : r.wins) {
        out += DrawText(m.draw);
        AppendOutcome(m, out);
    }
    if (r.wins.empty()) out += "  no winning draw\n";
    out += "Wins per category:\n";
    for (int c = 0; c < kPrizeCategories; ++c) AppendCategory(c, r.perCategory[c], out);
    if (r.best) {
        const int at = r.best->draw - range_.first;
        out += "Best match: " + MatchText(r.best->matches, r.best->bonus) + " on " + dates_[at] + ", draw " +
               numbers_[at] + " (" + PrizeName(r.best->prize) + ")" + (StandIn(r.best->draw) ? " (stand-in)" : "") +
               "\n";
    } else {
        out += "Best match: none\n";
    }
}

void CheckWriter::AppendJson(const TicketResult& r, bool first, std::string& out) const {
    if (!first) out += ',';
    out += "{\"numbers\":[";
    AppendNumbers(r.ticket, ',', out);
    out += "],\"wins\":[";
    for (std::size_t i = 0; i < r.wins.size(); ++i) {
        const DrawMatch& m = r.wins[i];
        if (i > 0) out += ',';
        out += DrawText(m.draw);
        AppendOutcome(m, out);
    }
    out += "],\"summary\":[";
    for (int c = 0; c < kPrizeCategories; ++c) {
        if (c > 0) out += ',';
        AppendCategory(c, r.perCategory[c], out);
    }
    out += "],\"best\":";
    if (r.best) {
        out += DrawText(r.best->draw);
        out += outcomes_[r.best->matches][r.best->bonus];
    } else {
        out += "null";
    }
    out += '}';
}

namespace {

std::string WholeOutput(CheckFormat format, const std::vector<TicketResult>& results, const DrawRange& range,
                        std::span<const Provenance> sources) {
    const CheckWriter writer(format, range, sources);
    std::string out = writer.Head();
    for (std::size_t i = 0; i < results.size(); ++i) writer.Append(results[i], i == 0, out);
    return out + writer.Tail();
}

}  // namespace

std::string CheckText(const std::vector<TicketResult>& results, const DrawRange& range,
                      std::span<const Provenance> sources) {
    return WholeOutput(CheckFormat::Text, results, range, sources);
}

std::string CheckJson(const std::vector<TicketResult>& results, const DrawRange& range,
                      std::span<const Provenance> sources) {
    return WholeOutput(CheckFormat::Json, results, range, sources);
}

}  // namespace morvane
