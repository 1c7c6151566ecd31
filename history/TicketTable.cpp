/*
 * Reads and writes the tickets table of the history file, refusing on reading a row that differs
 * from what the writing side produces. Reading compares the table's stored definition with the
 * expected text, then builds each SavedTicket through checks of column types, number text, form
 * and name. Writing compares two lists of tickets by game and name, and sends a DELETE, UPDATE or
 * INSERT for just the rows that differ. Numbers and lines pass through NumbersText and LinesText
 * on the way out, and through ReadNumbers and ReadLines on the way in.
 */
#include "history/TicketTable.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>
#include <utility>

#include "history/HistoryFile.h"

namespace morvane {

// ReadTicketRows compares this with the text in sqlite_schema character by character, so even one
// blank more here would refuse existing files.
const char* const kTicketTableVersion2 =
    "CREATE TABLE tickets ("
    " ticket INTEGER PRIMARY KEY,"
    " game TEXT NOT NULL, name TEXT NOT NULL, numbers TEXT NOT NULL,"
    " first_date TEXT NOT NULL, last_date TEXT, note TEXT NOT NULL)";
const char* const kTicketLinesColumn = "lines TEXT NOT NULL DEFAULT ''";
// As SQLite keeps the version-2 table once kTicketLinesColumn is added to it,
// so that a new file and a migrated one are defined alike.
const char* const kTicketTable =
    "CREATE TABLE tickets ("
    " ticket INTEGER PRIMARY KEY,"
    " game TEXT NOT NULL, name TEXT NOT NULL, numbers TEXT NOT NULL,"
    " first_date TEXT NOT NULL, last_date TEXT, note TEXT NOT NULL, lines TEXT NOT NULL DEFAULT '')";

namespace {

[[noreturn]] void BadTicket(std::size_t row, const std::string& what) {
    throw BadHistoryFile("its ticket " + std::to_string(row + 1) + " " + what);
}

// Only the canonical text this program writes: numbers joined by one blank.
std::vector<int> ReadNumbers(std::size_t row, const std::string& text) {
    std::vector<int> numbers;
    // -1 stands for "no digit yet". A number that begins with 0 stays at 0 and is refused at the
    // next character, and one of 100 or more takes no further digit, so 999 is the highest. The
    // blank added to the text ends the last number: "5 12" gives 5 and 12. Empty text, a leading
    // blank and a double blank all meet a blank at -1 and are refused.
    int n = -1;
    for (const char c : text + ' ') {
        if (c >= '0' && c <= '9' && n != 0 && n < 100) {
            n = (n < 0 ? 0 : n * 10) + (c - '0');
        } else if (c == ' ' && n > 0) {
            numbers.push_back(n);
            n = -1;
        } else {
            BadTicket(row, "has numbers not written as Morvane writes them");
        }
    }
    return numbers;
}

// Lines as LinesText writes them, and nothing else.
std::vector<std::vector<int>> ReadLines(std::size_t row, const std::string& text) {
    std::vector<std::vector<int>> lines;
    // In "1 2, 3 4" the pieces start at 0 and 5. After the last piece the start lies past the end
    // of the text, which ends the loop. Empty text gives no lines.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(", ", start), text.size());
        lines.push_back(ReadNumbers(row, text.substr(start, end - start)));
        start = end + 2;
    }
    // The loop alone lets a trailing separator through: in "1 2, " the second start is 5, the
    // length of the text. Writing the lines again and comparing catches what the splitting does
    // not.
    if (LinesText(lines) != text) BadTicket(row, "has lines not written as Morvane writes them");
    return lines;
}

bool Is(Statement& s, int column, int type) { return sqlite3_column_type(s.Handle(), column) == type; }

void Bind(Statement& s, int parameter, const std::string& text) { s.BindText(parameter, text); }

// The UPDATE and the INSERT of WriteTicketRows number their parameters alike, so this order serves
// both; change all three together.
void BindTicket(Statement& s, const SavedTicket& t) {
    Bind(s, 1, t.game);
    Bind(s, 2, t.name);
    Bind(s, 3, NumbersText(t.numbers));
    Bind(s, 4, t.from);
    // An absent last date is stored as NULL alone; ReadTicketRows refuses an empty text there.
    if (t.to.empty())
        s.BindNull(5);
    else
        Bind(s, 5, t.to);
    Bind(s, 6, t.note);
    Bind(s, 7, LinesText(t.lines));
}

void StepChangingOne(Connection& c, Statement& s, const SavedTicket& t, const char* what) {
    s.Step();
    s.Reset();
    // sqlite3_changes tells of the latest completed statement, so no other write may come between.
    // A count of 0 means no row had this game and name, and 2 or more that several had.
    if (sqlite3_changes(c.Handle()) != 1)
        throw SqliteError(SQLITE_ERROR, std::string(what) + " the ticket " + Quoted(t.name) + " did not change one row");
}

using Key = std::pair<std::string_view, std::string_view>;
// The key only views the ticket's strings: the ticket must outlive it and keep its game and name
// unchanged.
Key KeyOf(const SavedTicket& t) { return {t.game, t.name}; }

std::map<Key, const SavedTicket*> ByKey(const std::vector<SavedTicket>& tickets) {
    std::map<Key, const SavedTicket*> byKey;
    for (const SavedTicket& t : tickets) byKey.emplace(KeyOf(t), &t);
    return byKey;
}

}  // namespace

std::vector<SavedTicket> ReadTicketTable(Connection& c) { return ReadTicketRows(c, kFirstVersionWithLines); }

std::vector<SavedTicket> ReadTicketRows(Connection& c, int version) {
    const bool withLines = version >= kFirstVersionWithLines;
    {
        Statement sql(c, "SELECT sql FROM sqlite_schema WHERE name = 'tickets'");
        if (!sql.Step() || sql.Text(0) != (withLines ? kTicketTable : kTicketTableVersion2))
            throw BadHistoryFile("its tickets table is not defined as Morvane defines it");
    }
    // One row more than the most allowed is asked for, so that the loop can tell a full table from
    // an overfull one without reading the rest.
    const std::string limit = std::to_string(kMostSavedTickets + 1);
    const std::string query = std::string("SELECT ticket, game, name, numbers, first_date, last_date, note, ") +
                              (withLines ? "lines" : "''") + " FROM tickets ORDER BY ticket LIMIT " + limit;
    Statement s(c, query.c_str());
    std::vector<SavedTicket> tickets;
    std::set<std::pair<std::string, std::string>> names;
    for (std::size_t row = 0; s.Step(); ++row) {
        if (row == static_cast<std::size_t>(kMostSavedTickets))
            throw BadHistoryFile("it holds more than " + std::to_string(kMostSavedTickets) + " tickets");
        // SQLite columns may hold values of other types than declared, and reading them as text
        // would convert them silently, so the types are checked before any value is taken.
        if (!Is(s, 0, SQLITE_INTEGER) || !Is(s, 1, SQLITE_TEXT) || !Is(s, 2, SQLITE_TEXT) || !Is(s, 3, SQLITE_TEXT) ||
            !Is(s, 4, SQLITE_TEXT) || !(Is(s, 5, SQLITE_TEXT) || Is(s, 5, SQLITE_NULL)) || !Is(s, 6, SQLITE_TEXT) || !Is(s, 7, SQLITE_TEXT))
            BadTicket(row, "has a value of another type than Morvane writes");
        SavedTicket t{s.Text(1), s.Text(2), ReadNumbers(row, s.Text(3)), s.Text(4), s.Text(5), s.Text(6),
                      ReadLines(row, s.Text(7))};
        if (Is(s, 5, SQLITE_TEXT) && t.to.empty()) BadTicket(row, "has an empty last date");
        if (const std::string why = TicketFormProblem(t); !why.empty()) BadTicket(row, "is refused: " + why);
        // The table itself has no unique constraint on game and name, and WriteTicketRows finds
        // its rows by that pair.
        if (!names.emplace(t.game, t.name).second) BadTicket(row, "has the name " + Quoted(t.name) + " of another ticket");
        tickets.push_back(std::move(t));
    }
    return tickets;
}

void WriteTicketRows(Connection& c, const std::vector<SavedTicket>& before, const std::vector<SavedTicket>& after) {
    const std::map<Key, const SavedTicket*> old = ByKey(before), kept = ByKey(after);
    Statement remove(c, "DELETE FROM tickets WHERE game = ?1 AND name = ?2");
    // A renamed ticket counts as one removed and one added, since its key is new. From A, B to a
    // changed B and a new C, A is deleted, B updated and C inserted.
    for (const SavedTicket& t : before) {
        if (kept.count(KeyOf(t))) continue;
        Bind(remove, 1, t.game);
        Bind(remove, 2, t.name);
        StepChangingOne(c, remove, t, "removing");
    }
    Statement update(c, "UPDATE tickets SET numbers = ?3, first_date = ?4, last_date = ?5, note = ?6, lines = ?7"
                        " WHERE game = ?1 AND name = ?2");
    Statement insert(c, "INSERT INTO tickets (game, name, numbers, first_date, last_date, note, lines)"
                        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    for (const SavedTicket& t : after) {
        const auto was = old.find(KeyOf(t));
        const bool known = was != old.end();
        if (known && *was->second == t) continue;
        BindTicket(known ? update : insert, t);
        StepChangingOne(c, known ? update : insert, t, known ? "changing" : "adding");
    }
    // Rows that were in the table but not in `before` pass the checks of the single statements;
    // the total brings them to light.
    Statement count(c, "SELECT count(*) FROM tickets");
    if (!count.Step() || count.Integer(0) != static_cast<sqlite3_int64>(after.size()))
        throw SqliteError(SQLITE_ERROR, "the file does not hold the tickets just written");
}

}  // namespace morvane
