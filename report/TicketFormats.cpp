/*
 * Builds the terminal text and the JSON of saved tickets and of their records. Small helpers each
 * add one fragment, to a JsonWriter or to a string, and the public functions at the end put these
 * together into one returned string. For a record, a RecordGame made from its game id goes through
 * the helpers and turns draw indices into dates and prizes into names. The JSON helpers rely on
 * their caller for the nesting: some write a whole object, others only keys into an object already
 * begun. Nothing is kept between calls.
 */
#include "report/TicketFormats.h"

#include <algorithm>
#include <cctype>

#include "history/GameCalendar.h"
#include "text/FormatNumber.h"
#include "text/Utf8Text.h"

namespace morvane {
namespace {

// The game of a record, whose calendar dates its draws and whose prize tables name its wins.
struct RecordGame {
    // Bound by reference: a RecordGame is made anew for each record and copies neither the game
    // nor its calendar.
    const Game& game;
    const GameCalendar& calendar;
    explicit RecordGame(GameId id) : game(GameOf(id)), calendar(GameCalendar::Of(id)) {}
    std::string Date(int draw) const { return calendar.IsoDate(draw); }
    // The parameter's type is qualified because this method's own name hides the type Prize inside
    // the struct.
    const char* Prize(morvane::Prize p) const { return PrizeName(game, p); }
};

// With 7 numbers drawn, 5 matches and the bonus give "5 of 7 + bonus". Extra draws pass false for
// `bonus`, as their matches carry none.
std::string MatchText(const RecordGame& g, int matches, bool bonus) {
    return std::to_string(matches) + " of " + std::to_string(g.game.drawn) + (bonus ? " + bonus" : "");
}
std::string MatchText(const RecordGame& g, const DrawMatch& m) { return MatchText(g, m.matches, m.bonus); }

std::string DrawName(const RecordGame& g, int draw) { return g.Date(draw) + " (draw " + std::to_string(draw + 1) + ")"; }

// The categories that some draw of the span pays, bit c for category c;
// every category of the game when the span holds no draw.
std::uint32_t CategoriesOf(const RecordGame& g, const DrawRange& span) {
    // Sets the low bits, one per category: 7 categories give 127, bits 0 to 6. The shift needs
    // fewer than 32 categories.
    if (span.Empty()) return (1u << g.game.categories.size()) - 1;
    std::uint32_t categories = 0;
    // Both ends count, so a span inside one prize era takes one turn. A span across eras gathers
    // the categories of each, including one that only a single era pays.
    for (std::size_t e = g.calendar.PrizeEraIndexOf(span.first); e <= g.calendar.PrizeEraIndexOf(span.last); ++e)
        categories |= g.game.prizeEras[e].categories;
    return categories;
}

// An empty `to` is a ticket without an end date; the JSON shows the same state as null.
std::string Plays(const SavedTicket& t) {
    return t.to.empty() ? "from " + t.from + " on" : "from " + t.from + " to " + t.to;
}

// Writes two keys into the object the caller has begun, so that wins, best matches and extra
// matches name their draw alike.
void DrawFields(JsonWriter& w, const RecordGame& g, int draw) {
    w.Key("draw");
    w.Value(draw + 1);
    w.Key("date");
    w.Value(g.Date(draw));
}

// Lines count from 1, and 0 means there is no line to name: the key is then left out, not written
// as null.
void LineField(JsonWriter& w, int line) {
    if (line == 0) return;
    w.Key("line");
    w.Value(line);
}

void MatchJson(JsonWriter& w, const RecordGame& g, const DrawMatch& m) {
    w.BeginObject();
    DrawFields(w, g, m.draw);
    w.Key("matches");
    w.Value(m.matches);
    w.Key("bonus");
    w.Value(m.bonus);
    w.Key("category");
    // A best match may have won nothing; its category is then null.
    w.Value(m.prize == Prize::None ? Json() : Json(g.Prize(m.prize)));
    LineField(w, m.line);
    w.EndObject();
}

void ExtraMatchJson(JsonWriter& w, const RecordGame& g, const ExtraDrawMatch& m) {
    w.BeginObject();
    DrawFields(w, g, m.draw);
    w.Key("sequence");
    w.Value(m.sequence);
    w.Key("matches");
    w.Value(m.matches);
    LineField(w, m.line);
    w.EndObject();
}

// "maxmillions": the extra draws checked, the whole matches and the best.
void ExtrasJson(JsonWriter& w, const RecordGame& g, const TicketRecord& r) {
    std::string key = g.game.extrasName;
    // The cast to unsigned char matters: std::tolower is undefined for a negative char other than
    // EOF.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    w.Key(key);
    w.BeginObject();
    w.Key("checked");
    w.Value(r.extrasChecked);
    w.Key("wins");
    w.BeginArray();
    for (const ExtraDrawMatch& m : r.extraWins) ExtraMatchJson(w, g, m);
    w.EndArray();
    w.Key("best");
    if (r.extraBest)
        ExtraMatchJson(w, g, *r.extraBest);
    else
        w.Value(Json());
    w.EndObject();
}

// Writes keys only, so the caller begins and ends the object. The ticket documents, the ticket
// list and the records share it, which keeps a ticket's fields the same in all three.
void TicketFields(JsonWriter& w, const SavedTicket& t) {
    w.Key("name");
    w.Value(t.name);
    w.Key("game");
    w.Value(t.game);
    w.Key("numbers");
    w.BeginArray();
    for (const int n : t.numbers) w.Value(n);
    w.EndArray();
    w.Key("from");
    w.Value(t.from);
    w.Key("to");
    w.Value(t.to.empty() ? Json() : Json(t.to));
    w.Key("note");
    w.Value(t.note);
    // "lines" has to stay the last key here: anything written after this return would be missing
    // from a ticket without lines.
    if (t.lines.empty()) return;
    w.Key("lines");
    w.BeginArray();
    for (const std::vector<int>& line : t.lines) {
        w.BeginArray();
        for (const int n : line) w.Value(n);
        w.EndArray();
    }
    w.EndArray();
}

// "  line 1: 3 5 8 13 21 34 40", one a line.
std::string LinesBelow(const SavedTicket& t) {
    // Stays empty for a ticket without lines, and otherwise ends in a line break, so callers
    // append it without a test.
    std::string out;
    for (std::size_t i = 0; i < t.lines.size(); ++i)
        out += "  line " + std::to_string(i + 1) + ": " + NumbersText(t.lines[i]) + "\n";
    return out;
}

std::string LineOf(int line) { return line > 0 ? ", line " + std::to_string(line) : ""; }

// Writes one record as a whole object, which lets GameDocument call it directly for each item.
// With an empty span the keys remain, unlike in RecordText, which stops early.
void RecordJson(JsonWriter& w, const TicketRecord& r) {
    const RecordGame g(r.game);
    w.BeginObject();
    TicketFields(w, r.ticket);
    const bool empty = r.span.Empty();
    w.Key("checked");
    w.BeginObject();
    w.Key("from");
    w.Value(empty ? Json() : Json(g.Date(r.span.first)));
    w.Key("from_draw");
    w.Value(empty ? Json() : Json(r.span.first + 1));
    w.Key("to");
    w.Value(empty ? Json() : Json(g.Date(r.span.last)));
    w.Key("to_draw");
    w.Value(empty ? Json() : Json(r.span.last + 1));
    w.Key("draws");
    // Both ends are draw indices and belong to the span: first 10 and last 14 give from_draw 11,
    // to_draw 15 and 5 draws. An empty span has null ends and 0 draws.
    w.Value(empty ? 0 : r.span.last - r.span.first + 1);
    w.EndObject();
    w.Key("stand_ins");
    w.BeginObject();
    w.Key("draws");
    w.Value(r.standIns.count);
    w.Key("runs");
    w.BeginArray();
    // Each run includes its last draw, so a run of a single draw has equal ends and counts 1.
    for (const auto& [first, last] : r.standIns.runs) {
        w.BeginObject();
        w.Key("from");
        w.Value(g.Date(first));
        w.Key("to");
        w.Value(g.Date(last));
        w.Key("draws");
        w.Value(last - first + 1);
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
    // Written only when draws were left out, whereas "stand_ins" is there even with a count of 0.
    if (r.result.leftOut > 0) {
        w.Key("left_out_draws");
        w.Value(r.result.leftOut);
    }
    w.Key("wins");
    w.BeginArray();
    for (const DrawMatch& m : r.result.wins) MatchJson(w, g, m);
    w.EndArray();
    w.Key("summary");
    w.BeginArray();
    const std::uint32_t categories = CategoriesOf(g, r.span);
    for (std::size_t c = 0; c < g.game.categories.size(); ++c) {
        // Skips a category that no era of the span pays; one that is paid but was never won is
        // still listed, with 0 wins. The index c serves as bit, as Prize value and as place in
        // perCategory, so the three must keep one order.
        if ((categories >> c & 1) == 0) continue;
        w.BeginObject();
        w.Key("category");
        w.Value(g.Prize(static_cast<Prize>(c)));
        w.Key("wins");
        w.Value(r.result.perCategory[c]);
        w.EndObject();
    }
    w.EndArray();
    w.Key("best");
    if (r.result.best)
        MatchJson(w, g, *r.result.best);
    else
        w.Value(Json());
    if (g.game.HasExtras()) ExtrasJson(w, g, r);
    w.EndObject();
}

// The extra draws checked, each whole match, the best match.
void ExtrasText(const RecordGame& g, const TicketRecord& r, std::string& out) {
    const std::string name = g.game.extrasName;
    out += name + " checked: " + std::to_string(r.extrasChecked) + (r.extrasChecked == 1 ? " draw\n" : " draws\n");
    for (const ExtraDrawMatch& m : r.extraWins)
        out += "  " + g.Date(m.draw) + "  draw " + std::to_string(m.draw + 1) + "  " + name + " " +
               std::to_string(m.sequence) + "  (" + MatchText(g, m.matches, false) +
               LineOf(m.line) + ")\n";
    if (r.extraWins.empty()) out += "  no " + name + " prize\n";
    if (r.extraBest)
        out += "Best " + name + " match: " + MatchText(g, r.extraBest->matches, false) + " on " +
               DrawName(g, r.extraBest->draw) + ", " + name + " " + std::to_string(r.extraBest->sequence) +
               LineOf(r.extraBest->line) + "\n";
}

void RecordText(const TicketRecord& r, std::string& out) {
    const RecordGame g(r.game);
    out += "Ticket " + TicketLine(r.ticket) + "\n";
    if (!r.ticket.note.empty()) out += "Note: " + r.ticket.note + "\n";
    out += LinesBelow(r.ticket);
    // An empty span has no first or last draw to name, so the record ends here, before the wins,
    // the categories and the best match.
    if (r.span.Empty()) {
        out += "Checked: no draw of the history lies in its span\n";
        return;
    }
    const int count = r.span.last - r.span.first + 1;
    out += "Checked: " + std::to_string(count) + (count == 1 ? " draw, " : " draws, ") + DrawName(g, r.span.first) +
           " to " + DrawName(g, r.span.last) + "\n";
    if (r.standIns.count > 0)
        out += "Stand-ins, not counted: " + std::to_string(r.standIns.count) + ": " + r.standIns.described + "\n";
    if (r.result.leftOut > 0)
        out += "Left out, a number of it not in play: " + std::to_string(r.result.leftOut) +
               (r.result.leftOut == 1 ? " draw\n" : " draws\n");
    // The span's last draw has its highest number, so its digits set the column: if that is draw
    // 1042, draw 88 is padded to four places.
    const int width = static_cast<int>(std::to_string(r.span.last + 1).size());
    for (const DrawMatch& m : r.result.wins)
        out += "  " + g.Date(m.draw) + "  draw " + PadLeft(std::to_string(m.draw + 1), width) + "  " +
               g.Prize(m.prize) + "  (" + MatchText(g, m) + LineOf(m.line) + ")\n";
    if (r.result.wins.empty()) out += "  no winning draw\n";
    out += "Wins per category:\n";
    const std::uint32_t categories = CategoriesOf(g, r.span);
    for (std::size_t c = 0; c < g.game.categories.size(); ++c) {
        if ((categories >> c & 1) == 0) continue;
        std::string name = g.Prize(static_cast<Prize>(c));
        // resize cuts as well as pads: a name must stay under 15 bytes to be shown whole with a
        // space before its count.
        name.resize(15, ' ');
        out += "  " + name + std::to_string(r.result.perCategory[c]) + "\n";
    }
    if (r.result.best)
        out += "Best match: " + MatchText(g, *r.result.best) + " on " + DrawName(g, r.result.best->draw) +
               LineOf(r.result.best->line) + ", " + g.Prize(r.result.best->prize) + "\n";
    else
        out += "Best match: none (every draw of the span is a stand-in)\n";
    if (g.game.HasExtras()) ExtrasText(g, r, out);
}

// {"game": game, "tickets": [each item written by `write`]} and a line break.
template <class Item, class Write>
std::string GameDocument(const std::string& game, const std::vector<Item>& items, Write write) {
    // `write` must put exactly one JSON value per item, since it is called straight inside the
    // array. No items give an empty array.
    std::string out;
    JsonWriter w(out);
    w.BeginObject();
    w.Key("game");
    w.Value(game);
    w.Key("tickets");
    w.BeginArray();
    for (const Item& item : items) write(w, item);
    w.EndArray();
    w.EndObject();
    return out + "\n";
}

}  // namespace

std::string TicketDocument(std::string_view key, const SavedTicket& t) {
    std::string out;
    JsonWriter w(out);
    w.BeginObject();
    w.Key(key);
    w.BeginObject();
    TicketFields(w, t);
    w.EndObject();
    w.EndObject();
    return out + "\n";
}

std::string TicketListJson(const std::string& game, const std::vector<SavedTicket>& tickets) {
    // TicketFields writes no braces of its own, so the lambda adds the object around each ticket.
    return GameDocument(game, tickets, [](JsonWriter& w, const SavedTicket& t) {
        w.BeginObject();
        TicketFields(w, t);
        w.EndObject();
    });
}

std::string TicketListText(const std::string& game, const std::vector<SavedTicket>& tickets) {
    if (tickets.empty()) return "no ticket of " + game + " is saved\n";
    // The headings are row 0 and are measured with the tickets, so a column is never narrower than
    // its heading.
    std::vector<std::array<std::string, 4>> rows{{"name", "numbers", "plays", "note"}};
    for (const SavedTicket& t : tickets) rows.push_back({t.name, NumbersText(t.numbers), Plays(t), t.note});
    // The empty first entry belongs to the heading row and keeps below[r] in step with rows[r].
    std::vector<std::string> below{""};
    for (const SavedTicket& t : tickets) below.push_back(LinesBelow(t));
    // Columns as a terminal shows them: "ÉTÉ" takes three, as "ETE" does.
    std::array<int, 4> width{};
    for (const auto& row : rows)
        for (std::size_t c = 0; c < row.size(); ++c) width[c] = std::max(width[c], DisplayWidth(row[c]));
    std::string out = "tickets of " + game + ":\n";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto& row = rows[r];
        std::string line;
        // Each column but the last is padded to its width and two spaces more; the note ends the
        // line and needs none.
        for (std::size_t c = 0; c < row.size(); ++c) line += c + 1 < row.size() ? PadRight(row[c], width[c] + 2) : row[c];
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out += line + "\n" + below[r];
    }
    return out;
}

// A ticket with 3 lines reads " in 3 lines" between its numbers and its dates; one without lines
// goes straight on to the dates.
std::string TicketLine(const SavedTicket& t) {
    const std::size_t n = t.lines.size();
    const std::string lines = n == 0 ? "" : " in " + std::to_string(n) + (n == 1 ? " line" : " lines");
    return Quoted(t.name) + " of " + t.game + ": " + NumbersText(t.numbers) + lines + ", " + Plays(t);
}

std::string RecordsText(const std::vector<TicketRecord>& records) {
    std::string out;
    for (std::size_t i = 0; i < records.size(); ++i) {
        // A record's text already ends in a line break, so this one more makes the blank line;
        // none comes before the first record or after the last.
        if (i > 0) out += '\n';
        RecordText(records[i], out);
    }
    return out;
}

std::string RecordsJson(const std::string& game, const std::vector<TicketRecord>& records) {
    // `game` is only the name at the head of the document; dates and prizes come from each
    // record's own game id.
    return GameDocument(game, records, RecordJson);
}

}  // namespace morvane
