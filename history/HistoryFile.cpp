/*
 * Reads and writes the draws table of a history file, and accepts that table only when its
 * definition is exactly the one written here. A read checks the pages, the game held, the version,
 * the objects and the columns before it touches a row, so each step can rely on the ones before.
 * The resulting StoredHistory is later handed to the writer, which compares it with the wanted
 * history and writes only the rows that differ. Games of another layout than the weekly one are
 * passed to the dated reader and writer. Unfitting content is thrown as BadHistoryFile, a failed
 * write as SqliteError.
 */
#include "history/HistoryFile.h"

#include <array>

#include "history/DatedHistoryFile.h"
#include "history/TicketTable.h"

namespace morvane {
namespace {

// The table text as SQLite keeps it in sqlite_schema, per file version.
constexpr const char* kTableVersion0 =
    "CREATE TABLE draws ("
    " draw INTEGER PRIMARY KEY,"
    " n1 INTEGER NOT NULL, n2 INTEGER NOT NULL, n3 INTEGER NOT NULL, n4 INTEGER NOT NULL,"
    " n5 INTEGER NOT NULL, n6 INTEGER NOT NULL, n7 INTEGER NOT NULL, bonus INTEGER NOT NULL)";
// Versions 1 to 3 share this definition. CheckColumns compares it with the stored text character
// by character, so changing even a blank here would make existing files be refused.
constexpr const char* kTableVersion1 =
    "CREATE TABLE draws ("
    " draw INTEGER PRIMARY KEY,"
    " n1 INTEGER NOT NULL, n2 INTEGER NOT NULL, n3 INTEGER NOT NULL, n4 INTEGER NOT NULL,"
    " n5 INTEGER NOT NULL, n6 INTEGER NOT NULL, n7 INTEGER NOT NULL, bonus INTEGER NOT NULL,"
    " source INTEGER NOT NULL)";

// In table order, with `source` last: version 0 is checked against the same list with its last
// entry left off.
constexpr std::array<const char*, 10> kColumns{"draw", "n1", "n2", "n3", "n4", "n5",
                                               "n6",   "n7", "bonus", "source"};

// True when the file holds the draws table, from version 2 on the tickets
// table too, and nothing else; false when it holds no objects at all.
bool CheckObjects(Connection& c, int version) {
    // The schema also lists indexes, triggers and views, so one of those ends in the refusing
    // branch, as does a tickets table in a file below version 2.
    Statement s(c, "SELECT type, name FROM sqlite_schema");
    bool draws = false, tickets = false;
    while (s.Step()) {
        const std::string type = s.Text(0), name = s.Text(1);
        if (type == "table" && name == "draws")
            draws = true;
        else if (type == "table" && name == "tickets" && version >= 2)
            tickets = true;
        else
            throw BadHistoryFile("it holds the " + type + " " + name + ", which Morvane never writes");
    }
    // A file without objects passes both tests and returns false, which marks it as not yet
    // filled.
    if (tickets && !draws) throw BadHistoryFile("it holds no draws table");
    if (draws && version >= 2 && !tickets) throw BadHistoryFile("it holds no tickets table");
    return draws;
}

void CheckColumns(Connection& c, int version) {
    const std::size_t expected = version == 0 ? kColumns.size() - 1 : kColumns.size();
    // Unlike table_info, table_xinfo also lists hidden and generated columns; `hidden` is 0 for an
    // ordinary one.
    Statement s(c, "SELECT name, type, pk, hidden FROM pragma_table_xinfo('draws')");
    std::size_t n = 0;
    for (; s.Step(); ++n) {
        const std::string name = s.Text(0), type = s.Text(1);
        // Must come before the name test, since an eleventh column would index past the end of
        // kColumns.
        if (n >= expected) throw BadHistoryFile("its draws table has an unknown column " + name);
        if (name != kColumns[n])
            throw BadHistoryFile("its draws table has a column " + name + " where " + kColumns[n] + " belongs");
        // `pk` is 1 for the first column of the primary key and 0 for a column outside it, so only
        // `draw` may be the key.
        if (type != "INTEGER" || s.Integer(2) != (n == 0 ? 1 : 0) || s.Integer(3) != 0)
            throw BadHistoryFile("its draws table's column " + name + " is not a plain integer");
    }
    // More columns than expected have thrown above, so n is smaller here and kColumns[n] is the
    // first one lacking.
    if (n != expected) throw BadHistoryFile("its draws table lacks the column " + std::string(kColumns[n]));
    // The column list does not show a CHECK, a DEFAULT or a changed NOT NULL; comparing the whole
    // definition does.
    Statement sql(c, "SELECT sql FROM sqlite_schema WHERE name = 'draws'");
    if (!sql.Step() || sql.Text(0) != (version == 0 ? kTableVersion0 : kTableVersion1))
        throw BadHistoryFile("its draws table is not defined as Morvane defines it");
}

Provenance DerivedProvenance(const std::vector<Draw>& builtIn, std::size_t index, const Draw& d) {
    if (index < builtIn.size() && builtIn[index] == d) return BuiltInProvenance(static_cast<int>(index));
    return Provenance::Entered;
}

[[noreturn]] void BadRow(std::size_t index, const char* what) {
    throw BadHistoryFile("draw " + std::to_string(index) + " " + what);
}

void ReadRows(Connection& c, StoredHistory& stored) {
    // One row more than the 4679 allowed is asked for, so the size test at the end can tell a
    // table that is too long without reading all of it. Version 0 has no source, so a constant 2
    // fills its place and passes the same range check; the provenance kept is the derived one.
    Statement s(c, stored.version == 0
                       ? "SELECT draw, n1, n2, n3, n4, n5, n6, n7, bonus, 2 FROM draws ORDER BY draw LIMIT 4680"
                       : "SELECT draw, n1, n2, n3, n4, n5, n6, n7, bonus, source FROM draws ORDER BY draw LIMIT 4680");
    const std::vector<Draw> builtIn = stored.version == 0 ? InitialHistory().DrawArchive : std::vector<Draw>{};
    std::array<sqlite3_int64, kColumns.size()> row{};
    constexpr std::size_t kSource = kColumns.size() - 1;
    const int numbers = UnnamedFileGame().MostNumbers();
    const std::string outside = "has a number outside 1.." + std::to_string(numbers);
    while (s.Step()) {
        const auto index = stored.draws.size();
        const std::size_t integers = s.Integers(row);
        // Draws count from 0 without gaps. Keys 0, 1, 3 give row[0] = 3 at index 2, reported as
        // draw 2 missing.
        if (integers == 0 || row[0] != static_cast<sqlite3_int64>(index)) BadRow(index, "is missing");
        Draw d;
        for (std::size_t p = 1; p <= 8; ++p) {
            // `integers` counts the leading columns that hold integers. If n3 is text it is 3, and
            // p = 3 is refused before row[3], still left from the row before, is looked at.
            // Repeated numbers within a draw are not looked for here.
            if (integers <= p || row[p] < 1 || row[p] > numbers) BadRow(index, outside.c_str());
            d[static_cast<int>(p)] = static_cast<std::uint8_t>(row[p]);
        }
        // Imported is the highest provenance; a value added after it must raise this bound too.
        if (integers <= kSource || row[kSource] < 0 || row[kSource] > static_cast<int>(Provenance::Imported))
            BadRow(index, "has an unknown source");
        stored.draws.push_back(d);
        stored.sources.push_back(stored.version == 0 ? DerivedProvenance(builtIn, index, d)
                                                     : static_cast<Provenance>(row[kSource]));
    }
    if (stored.draws.size() > static_cast<std::size_t>(kMaxTotalDraws))
        throw BadHistoryFile("it holds more than 4679 draws");
}

// Writes draw `index` of `after`, which must change exactly one row.
void WriteRow(Statement& upsert, Connection& c, const DrawHistory& after, int index) {
    // Parameter 1 is the draw, 2 to 9 its eight numbers with the bonus last, and 10 the source, in
    // the order of the INSERT.
    upsert.Bind(1, index);
    for (int p = 1; p <= 8; ++p) upsert.Bind(p + 1, after.DrawArchive[index][p]);
    upsert.Bind(10, static_cast<int>(after.Sources[index]));
    upsert.Step();
    upsert.Reset();
    // SQLite does not count the row that REPLACE removes, so both a new and a replaced draw give
    // 1.
    if (sqlite3_changes(c.Handle()) != 1)
        throw SqliteError(SQLITE_ERROR, "writing draw " + std::to_string(index) + " did not change one row");
}

}  // namespace

sqlite3_int64 SingleInteger(Connection& c, const char* sql) {
    Statement s(c, sql);
    if (!s.Step()) throw BadHistoryFile(std::string("it gave no answer to ") + sql);
    return s.Integer(0);
}

namespace {

void CheckFileIntegrity(Connection& c) {
    // A sound file answers with the single row "ok"; otherwise the first row tells the first
    // problem found, which goes into the message.
    Statement s(c, "PRAGMA quick_check");
    if (!s.Step()) throw BadHistoryFile("its integrity check gave no answer");
    const std::string first = s.Text(0);
    if (first != "ok") throw BadHistoryFile("its integrity check failed: " + first);
}

}  // namespace

StoredHistory ReadGameFile(Connection& c, const Game& game) {
    return game.layout == HistoryLayout::Weekly ? ReadStoredHistory(c) : ReadDatedHistory(c, game);
}

// The layout comes from `after`, so `stored` must have been read from a file of the same game.
void WriteGameFile(Connection& c, const StoredHistory& stored, const DrawHistory& after) {
    if (GameOf(after.gameId).layout == HistoryLayout::Weekly)
        WriteStoredHistory(c, stored, after);
    else
        WriteDatedHistory(c, stored, after);
}

int GameFileVersion(const Game& game) {
    return game.layout == HistoryLayout::Weekly ? kHistoryFileVersion : kDatedFileVersion;
}

namespace {

// A file of another game is told as such before its version or tables are
// looked at, which differ between the games' files. A dated game's file names
// its game in its table `game`; Lotto Super 7's holds draws and names none.
void CheckHeldGame(Connection& c, const Game& game) {
    Statement tables(c, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name IN ('game', 'draws')");
    // When both tables exist, `game` decides, since it names what the file holds.
    bool named = false, draws = false;
    while (tables.Step()) (tables.Text(0) == "game" ? named : draws) = true;
    const Game* held = nullptr;
    if (named) {
        Statement name(c, "SELECT name FROM game LIMIT 1");
        // Without a row, or with a name that is no text, `held` stays null and nothing is refused
        // here. For a weekly game CheckObjects then refuses the table `game` itself.
        if (name.Step() && name.IsText(0)) held = FindGame(name.Text(0));
    } else if (draws) {
        held = &UnnamedFileGame();
    }
    if (held != nullptr && held->id != game.id)
        throw BadHistoryFile("it holds the history of " + std::string(held->title) + ", not of " + game.title);
}

}  // namespace

int CheckedFileVersion(Connection& c, int newest, const Game& game) {
    CheckFileIntegrity(c);
    CheckHeldGame(c, game);
    const sqlite3_int64 version = SingleInteger(c, "PRAGMA user_version");
    // A version that was never set reads as 0, which is also what an empty file gives. A negative
    // one is refused along with those above `newest`, so the returned value lies in 0..newest.
    if (version > newest || version < 0)
        throw NewerHistoryFile("it was written by a later version of Morvane (file version " +
                               std::to_string(version) + ")");
    return static_cast<int>(version);
}

StoredHistory ReadStoredHistory(Connection& c) {
    StoredHistory stored;
    stored.version = CheckedFileVersion(c, kHistoryFileVersion, UnnamedFileGame());
    stored.present = CheckObjects(c, stored.version);
    // Draws and tickets stay empty, and WriteStoredHistory then creates both tables.
    if (!stored.present) return stored;
    CheckColumns(c, stored.version);
    ReadRows(c, stored);
    if (stored.version >= 2) stored.tickets = ReadTicketRows(c, stored.version);
    return stored;
}

void WriteStoredHistory(Connection& c, const StoredHistory& stored, const DrawHistory& after) {
    const int total = static_cast<int>(after.DrawArchive.size());
    // An older draws table is dropped and made anew rather than altered, because ALTER TABLE would
    // leave a definition text that CheckColumns refuses. Its draws are not lost: all of them are
    // written again from `after`.
    const bool rewrite = !stored.present || stored.version != kHistoryFileVersion;
    if (rewrite) {
        if (stored.present) c.Execute("DROP TABLE draws");
        c.Execute(kTableVersion1);
        // Tickets are never dropped. Versions 0 and 1 have no table for them yet; version 2 has
        // one that only lacks the lines, so its rows stay and gain a column.
        if (!stored.present || stored.version < 2)
            c.Execute(kTicketTable);
        else if (stored.version < kFirstVersionWithLines)
            c.Execute((std::string("ALTER TABLE tickets ADD COLUMN ") + kTicketLinesColumn).c_str());
        c.Execute(("PRAGMA user_version = " + std::to_string(kHistoryFileVersion)).c_str());
    }
    Statement upsert(c, "INSERT OR REPLACE INTO draws (draw, n1, n2, n3, n4, n5, n6, n7, bonus, source)"
                        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    // After a rewrite the table is empty, so 0 makes the loop write every draw. Otherwise, with 10
    // draws stored, 12 wanted and draw 4 changed, it writes 4, 10 and 11. Testing i >= kept first
    // keeps stored.draws[i] in range.
    const auto kept = rewrite ? 0 : static_cast<int>(stored.draws.size());
    for (int i = 0; i < total; ++i)
        if (i >= kept || stored.draws[i] != after.DrawArchive[i] || stored.sources[i] != after.Sources[i])
            WriteRow(upsert, c, after, i);
    // With 12 draws stored and 10 wanted, draws 10 and 11 go and the count of changes must be 2.
    if (kept > total) {
        Statement trim(c, "DELETE FROM draws WHERE draw >= ?1");
        trim.Bind(1, total);
        trim.Step();
        if (sqlite3_changes(c.Handle()) != kept - total)
            throw SqliteError(SQLITE_ERROR, "removing the draws after draw " + std::to_string(total - 1) +
                                                " did not remove each of them once");
    }
    // Runs before the caller commits, so a wrong count can still be rolled back.
    if (SingleInteger(c, "SELECT count(*) FROM draws") != total)
        throw SqliteError(SQLITE_ERROR, "the file does not hold the draws just written");
}

}  // namespace morvane
