/*
 * Writes ticket results as text or JSON by joining fragments made beforehand. The private
 * constructor does the costly work once: it builds the start of each draw's line or object, its
 * possible endings per era, and the opening of each category's entry. Append then only looks these
 * up, so results must come from the same range and game as the writer. Many JSON fragments are
 * deliberately left open, and the function that appends the next piece closes them. Text and JSON
 * share the tables but hold different strings in them, chosen by format_.
 */
#include "report/CheckFormats.h"

#include <cctype>
#include <tuple>

#include "history/GameCalendar.h"
#include "report/CheckExpectations.h"
#include "report/Json.h"
#include "text/FormatNumber.h"

namespace morvane {
namespace {

// For example, 6 matches of 7 with the bonus give "6 of 7 + bonus".
std::string MatchText(int matches, int of, bool bonus) {
    return std::to_string(matches) + " of " + std::to_string(of) + (bonus ? " + bonus" : "");
}

// "maxmillions": the JSON name of a game's extra draws.
std::string LowerCase(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char is needed because tolower is undefined for negative char values
    // other than EOF.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string DrawNumber(int draw) { return std::to_string(draw + 1); }

// Reads the first count entries of the ticket, which is indexed from 0, and puts the separator
// only between them.
void AppendNumbers(const Ticket& t, int count, char separator, std::string& out) {
    for (int i = 0; i < count; ++i) {
        if (i > 0) out += separator;
        out += std::to_string(t[static_cast<std::size_t>(i)]);
    }
}

}  // namespace

// With no extra draws and nameGame false, Head leaves out the "game" key.
CheckWriter::CheckWriter(CheckFormat format, const DrawRange& range, std::span<const Provenance> sources)
    : CheckWriter(format, range, Super7(), sources, {}, false) {}

// The writer keeps a view of the extra draws of h, so h must outlive it and its ExtraDraws must
// not change meanwhile.
CheckWriter::CheckWriter(CheckFormat format, const DrawRange& range, const DrawHistory& h, bool nameGame)
    : CheckWriter(format, range, GameOf(h.gameId), h.Sources, h.ExtraDraws, nameGame) {
    // The pair is half open, as last minus first is used as the count: 12 and 20 mean 8 extra
    // draws, 12 to 19.
    std::tie(extrasFirst_, extrasLast_) = ExtraDrawsOf(h, range);
}

// Both public constructors end up here. The sources are read only during construction, while
// extras is kept for later calls.
CheckWriter::CheckWriter(CheckFormat format, const DrawRange& range, const Game& game,
                         std::span<const Provenance> sources, std::span<const ExtraDraw> extras, bool nameGame)
    : format_(format),
      range_(range),
      game_(game),
      rules_(game),
      extras_(extras),
      nameGame_(nameGame),
      expected_(GameExpectations(game, range)) {
    const GameCalendar& calendar = GameCalendar::Of(game);
    // The categories of the eras the range reaches; all of them for no draw.
    std::uint32_t played = range.Empty() ? ~0u : 0u;
    for (int d = range.first; d <= range.last; ++d) {
        // The era's index is its distance from the start of game.eras, which requires EraOf to
        // return a reference into that same array.
        const auto era = static_cast<std::uint8_t>(&calendar.EraOf(d) - game.eras.data());
        eras_.push_back(era);
        // Each era's categories are a bit mask, bit c standing for category c. Masks 011 and 110
        // combine to 111, so a category paid in just one era of the range is still listed.
        played |= game.eras[era].categories;
    }
    for (std::size_t c = 0; c < game.categories.size(); ++c) {
        // Skipping leaves categoryTexts_[c] empty, which is the sign by which AppendText and
        // AppendJson leave the category out.
        if ((played >> c & 1) == 0) continue;
        expectedTexts_[c] = format == CheckFormat::Json ? ShortestDecimal(expected_[c].expected)
                                                        : SmallNumberText(expected_[c].expected);
        std::string name = game.categories[c].name;
        if (format == CheckFormat::Json) {
            // The object stays open after "wins": for AppendCategory to add the count and close
            // it.
            categoryTexts_[c] = "{\"category\":" + JsonQuoted(name) + ",\"wins\":";
        } else {
            // A fixed width of 15 lines up the counts; a longer name would be cut.
            name.resize(15, ' ');
            categoryTexts_[c] = "  " + name;
        }
    }
    // Leaving here keeps the tables per draw and outcomes_ empty, so a result written for an empty
    // range must hold no wins and no best match.
    if (range.Empty()) {
        rangeText_ = "no draws in the range";
        return;
    }
    const int count = range.last - range.first + 1;
    // The last draw has the longest number, so its width suits the whole range: for draws 98 to
    // 102 it is 3.
    const int width = static_cast<int>(DrawNumber(range.last).size());
    for (int d = range.first; d <= range.last; ++d) {
        dates_.push_back(calendar.IsoDate(d));
        numbers_.push_back(DrawNumber(d));
        const bool standIn = static_cast<std::size_t>(d) < sources.size() && sources[d] == Provenance::StandIn;
        standIn_.push_back(standIn);
        // The JSON start ends in a comma and an open object, which the matching entry of outcomes_
        // completes.
        drawTexts_.push_back(format == CheckFormat::Json
                                 ? "{\"draw\":" + numbers_.back() + ",\"date\":\"" + dates_.back() +
                                       "\",\"stand_in\":" + (standIn ? "true," : "false,")
                                 : "  " + dates_.back() + "  draw " + PadLeft(numbers_.back(), width) + "  ");
    }
    rangeText_ = std::to_string(count) + (count == 1 ? " draw, " : " draws, ") + dates_.front() + " (draw " +
                 numbers_.front() + ") to " + dates_.back() + " (draw " + numbers_.back() + ")";
    for (int era = 0; era < static_cast<int>(game.eras.size()); ++era) {
        auto& byMatches = outcomes_.emplace_back();
        for (int matches = 0; matches <= 7; ++matches)
            for (const bool bonus : {false, true}) {
                // The same matches can pay differently from era to era, hence one table of 16
                // outcomes for each era.
                const Prize prize = rules_.For(era, matches, bonus);
                byMatches[matches][bonus] =
                    format == CheckFormat::Json
                        ? "\"matches\":" + std::to_string(matches) + ",\"bonus\":" + (bonus ? "true" : "false") +
                              ",\"category\":" + (prize == Prize::None ? "null" : JsonQuoted(rules_.Name(prize))) + "}"
                        : std::string(rules_.Name(prize)) + "  (" + MatchText(matches, game.drawn, bonus) + ")\n";
            }
    }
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
    // The test for an empty range must come before front(), which is undefined on the empty
    // dates_.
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

// Closes the tickets' array and the outer object, in that order, that Head left open.
std::string CheckWriter::Tail() const { return format_ == CheckFormat::Json ? "]}\n" : ""; }

int CheckWriter::Append(const TicketResult& r, bool first, std::string& out) const {
    if (format_ == CheckFormat::Json)
        AppendJson(r, first, out);
    else
        AppendText(r, first, out);
    int standIns = 0;
    // Only wins in main draws are counted, not the extra draws or the best match.
    for (const DrawMatch& m : r.wins) standIns += StandIn(m.draw) ? 1 : 0;
    return standIns;
}

void CheckWriter::AppendOutcome(const DrawMatch& m, std::string& out) const {
    out += outcomes_[EraOf(m.draw)][m.matches][m.bonus];
    // The text outcome ends in a line break, so the mark goes in just before it. JSON needs none,
    // its draw fragment already carrying stand_in.
    if (format_ == CheckFormat::Text && StandIn(m.draw)) out.insert(out.size() - 1, " (stand-in)");
}

void CheckWriter::AppendCategory(std::size_t c, int wins, std::string& out) const {
    const CountLaw& law = expected_[c].law;
    out += categoryTexts_[c];
    const std::string count = std::to_string(wins);
    out += count;
    if (format_ == CheckFormat::Json) {
        out += ",\"expected\":" + expectedTexts_[c] + ",\"at_least_chance\":" + ShortestDecimal(law.AtLeast(wins)) +
               ",\"at_most_chance\":" + ShortestDecimal(law.AtMost(wins)) + "}";
        return;
    }
    // The chance quoted is for the side on which the count lies: with 6.61 expected, 9 wins give
    // "9 or more" and 4 give "4 or fewer". A count equal to the expectation takes "or more".
    const bool more = wins >= expected_[c].expected;
    // Pads the count to five characters, so "12" is followed by three spaces; a count of five
    // digits or more still gets one.
    out += std::string(count.size() < 5 ? 5 - count.size() : 1, ' ') + "expected ";
    std::string expected = expectedTexts_[c];
    if (expected.size() < 12) expected.resize(12, ' ');
    out += expected + "chance of " + count + (more ? " or more: " : " or fewer: ") +
           SmallNumberText(more ? law.AtLeast(wins) : law.AtMost(wins)) + "\n";
}

void CheckWriter::AppendText(const TicketResult& r, bool first, std::string& out) const {
    if (!first) out += '\n';
    out += "Ticket ";
    AppendNumbers(r.ticket, game_.drawn, ' ', out);
    out += ": " + rangeText_ + "\n";
    for (const DrawMatch& m : r.wins) {
        out += DrawText(m.draw);
        AppendOutcome(m, out);
    }
    if (r.wins.empty()) out += "  no winning draw\n";
    out += "Wins per category:\n";
    for (std::size_t c = 0; c < game_.categories.size(); ++c)
        if (!categoryTexts_[c].empty()) AppendCategory(c, r.perCategory[c], out);
    if (r.best) {
        // Tables per draw are indexed from the start of the range, so the archive index is
        // shifted: draw 105 in a range from 100 is entry 5.
        const int at = r.best->draw - range_.first;
        out += "Best match: " + MatchText(r.best->matches, game_.drawn, r.best->bonus) + " on " + dates_[at] +
               ", draw " + numbers_[at] + " (" + rules_.Name(r.best->prize) + ")" +
               (StandIn(r.best->draw) ? " (stand-in)" : "") + "\n";
    } else {
        out += "Best match: none\n";
    }
    if (game_.HasExtras()) AppendExtrasText(r, out);
}

// "2020-01-03, draw 1056, MAXMILLIONS 4"
std::string CheckWriter::ExtraText(int extra) const {
    // The extra's index counts from the start of extras_, not of the range; only the main draw it
    // belongs to is shifted by range_.first.
    const ExtraDraw& e = extras_[static_cast<std::size_t>(extra)];
    return dates_[e.draw - range_.first] + ", draw " + numbers_[e.draw - range_.first] + ", " + game_.extrasName +
           " " + std::to_string(e.sequence);
}

void CheckWriter::AppendExtrasText(const TicketResult& r, std::string& out) const {
    const int draws = extrasLast_ - extrasFirst_;
    out += std::string(game_.extrasName) + " draws in the range: " + std::to_string(draws) + "\n";
    for (const ExtraMatch& m : r.extraWins) {
        const ExtraDraw& e = extras_[static_cast<std::size_t>(m.extra)];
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
    // Wins and best go through one lambda so that both have the same keys.
    const auto object = [&](const ExtraMatch& m) {
        const ExtraDraw& e = extras_[static_cast<std::size_t>(m.extra)];
        return "{\"draw\":" + numbers_[e.draw - range_.first] + ",\"date\":\"" + dates_[e.draw - range_.first] +
               "\",\"sequence\":" + std::to_string(e.sequence) + ",\"matches\":" + std::to_string(m.matches) + "}";
    };
    // The leading comma continues the ticket's open object, which AppendJson closes afterwards.
    out += ",\"" + LowerCase(game_.extrasName) + "\":{\"draws\":" + std::to_string(extrasLast_ - extrasFirst_) +
           ",\"wins\":[";
    for (std::size_t i = 0; i < r.extraWins.size(); ++i) {
        if (i > 0) out += ',';
        out += object(r.extraWins[i]);
    }
    out += "],\"best\":" + (r.extraBest ? object(*r.extraBest) : std::string("null")) + "}";
}

void CheckWriter::AppendJson(const TicketResult& r, bool first, std::string& out) const {
    if (!first) out += ',';
    out += "{\"numbers\":[";
    AppendNumbers(r.ticket, game_.drawn, ',', out);
    out += "],\"wins\":[";
    for (std::size_t i = 0; i < r.wins.size(); ++i) {
        const DrawMatch& m = r.wins[i];
        if (i > 0) out += ',';
        out += DrawText(m.draw);
        AppendOutcome(m, out);
    }
    out += "],\"summary\":[";
    // A flag is used rather than c > 0 because the first categories may be skipped: if category 0
    // is left out, category 1 must have no comma before it.
    bool firstCategory = true;
    for (std::size_t c = 0; c < game_.categories.size(); ++c) {
        if (categoryTexts_[c].empty()) continue;
        if (!firstCategory) out += ',';
        firstCategory = false;
        AppendCategory(c, r.perCategory[c], out);
    }
    out += "],\"best\":";
    if (r.best) {
        out += DrawText(r.best->draw);
        // The outcome is read directly, as AppendOutcome would add nothing to it in JSON.
        out += outcomes_[EraOf(r.best->draw)][r.best->matches][r.best->bonus];
    } else {
        out += "null";
    }
    if (game_.HasExtras()) AppendExtrasJson(r, out);
    out += '}';
}

namespace {

// Without results the JSON is still a complete document, with an empty tickets array.
std::string WholeOutput(const CheckWriter& writer, const std::vector<TicketResult>& results) {
    std::string out = writer.Head();
    for (std::size_t i = 0; i < results.size(); ++i) writer.Append(results[i], i == 0, out);
    return out + writer.Tail();
}

}  // namespace

std::string CheckText(const std::vector<TicketResult>& results, const DrawRange& range,
                      std::span<const Provenance> sources) {
    return WholeOutput(CheckWriter(CheckFormat::Text, range, sources), results);
}

std::string CheckJson(const std::vector<TicketResult>& results, const DrawRange& range,
                      std::span<const Provenance> sources) {
    return WholeOutput(CheckWriter(CheckFormat::Json, range, sources), results);
}

std::string CheckOutput(CheckFormat format, const std::vector<TicketResult>& results, const DrawRange& range,
                        const DrawHistory& h, bool nameGame) {
    return WholeOutput(CheckWriter(format, range, h, nameGame), results);
}

}  // namespace morvane
