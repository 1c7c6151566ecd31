/*
 * Reads a game's history from an SQLite file and writes changes back to it. The table descriptions
 * built here serve for creating, checking, selecting and inserting alike, so a change to one
 * changes the file format. Reading accepts a file only when its objects, columns, game name and
 * rows are just as the writer makes them, and throws BadHistoryFile otherwise. Writing compares
 * the history last read with the new one, touches the rows that differ, and checks the row counts
 * at the end.
 */
#include "history/DatedHistoryFile.h"

#include <map>
#include <string>
#include <vector>

#include "history/GameCalendar.h"
#include "history/TicketTable.h"

namespace morvane {
namespace {

// A generous bound on the extra draws a file may hold, so that a file made
// to hold millions of rows is refused before it fills the memory.
constexpr int kMostExtraDraws = 1000000;

// At most one column of a table may be the key, since PRIMARY KEY is written beside the column and
// SQLite accepts it once per table.
struct ColumnDef {
    std::string name;
    const char* type;
    bool key = false;
};

struct TableDef {
    const char* name;
    std::vector<ColumnDef> columns;

    // The table text as SQLite keeps it in sqlite_schema.
    std::string Sql() const {
        // The game table comes out as "CREATE TABLE game ( name TEXT NOT NULL)". CheckColumns
        // compares this text literally with the file's, so even a changed blank here would make
        // existing files unreadable.
        std::string sql = std::string("CREATE TABLE ") + name + " (";
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const ColumnDef& c = columns[i];
            sql += (i == 0 ? " " : ", ") + c.name + " " + c.type + (c.key ? " PRIMARY KEY" : " NOT NULL");
        }
        return sql + ")";
    }
    // The readers and writers address columns by their position in this list, not by name.
    std::string ColumnList() const {
        std::string list;
        for (const ColumnDef& c : columns) list += (list.empty() ? "" : ", ") + c.name;
        return list;
    }
};

void AddNumbers(std::vector<ColumnDef>& columns, int count) {
    for (int n = 1; n <= count; ++n) {
        std::string name(1, 'n');
        name += std::to_string(n);
        columns.push_back({std::move(name), "INTEGER"});
    }
}

TableDef GameTable() { return {"game", {{"name", "TEXT"}}}; }

// The columns are draw, date, the numbers, the bonus if there is one, and source. There is a
// single bonus column, so game.bonus must be 0 or 1 for the positions used in ReadDraws and
// WriteDraws to fit.
TableDef DrawsTable(const Game& game) {
    TableDef t{"draws", {{"draw", "INTEGER", true}, {"date", "TEXT"}}};
    AddNumbers(t.columns, game.drawn);
    if (game.bonus > 0) t.columns.push_back({"bonus", "INTEGER"});
    t.columns.push_back({"source", "INTEGER"});
    return t;
}

// No column is a key, because one main draw can have several extra draws. WriteExtras therefore
// has to delete the old rows itself.
TableDef ExtrasTable(const Game& game) {
    TableDef t{"extra_draws", {{"draw", "INTEGER"}, {"sequence", "INTEGER"}, {"date", "TEXT"}}};
    AddNumbers(t.columns, game.drawn);
    t.columns.push_back({"source", "INTEGER"});
    return t;
}

// The tickets table is not listed, as its definition is kTicketTable and its presence depends on
// the file's version.
std::vector<TableDef> Tables(const Game& game) {
    std::vector<TableDef> tables{GameTable(), DrawsTable(game)};
    if (game.HasExtras()) tables.push_back(ExtrasTable(game));
    return tables;
}

bool KeepsTickets(int version) { return version >= kFirstDatedVersionWithTickets; }

// True when the file holds exactly the tables of `game` at `version` (the
// tickets table from version 2 on); false when it holds no objects at all.
bool CheckObjects(Connection& c, const std::vector<TableDef>& tables, int version) {
    // The schema also lists indexes, views and triggers, and each of them is refused. An INTEGER
    // PRIMARY KEY makes no index of its own, so the draws table adds just one entry.
    Statement s(c, "SELECT type, name FROM sqlite_schema");
    std::size_t found = 0;
    const std::size_t expected = tables.size() + (KeepsTickets(version) ? 1 : 0);
    while (s.Step()) {
        const std::string type = s.Text(0), name = s.Text(1);
        bool known = type == "table" && name == "tickets" && KeepsTickets(version);
        for (const TableDef& t : tables) known = known || (type == "table" && name == t.name);
        if (!known) throw BadHistoryFile("it holds the " + type + " " + name + ", which Morvane never writes here");
        ++found;
    }
    if (found == 0) return false;
    // Table names are unique within a schema and unknown ones have been refused, so a count is
    // enough to show that one is absent.
    if (found != expected) throw BadHistoryFile("it lacks some of the tables Morvane writes");
    return true;
}

// The tickets of the file, each of which must be of its game.
std::vector<SavedTicket> ReadTickets(Connection& c, const Game& game) {
    std::vector<SavedTicket> tickets = ReadTicketTable(c);
    for (std::size_t i = 0; i < tickets.size(); ++i)
        if (tickets[i].game != game.title)
            throw BadHistoryFile("its ticket " + std::to_string(i + 1) + " is of " + tickets[i].game + ", not of " +
                                 game.title);
    return tickets;
}

// Checks column by column first, to give a message that names the column, and then the whole
// definition, which also catches what the column listing does not show, such as a CHECK clause.
void CheckColumns(Connection& c, const TableDef& table) {
    Statement s(c, "SELECT name, type, pk, hidden FROM pragma_table_xinfo(?1)");
    s.BindText(1, table.name);
    const std::string where = std::string("its ") + table.name + " table";
    std::size_t n = 0;
    for (; s.Step(); ++n) {
        const std::string name = s.Text(0), type = s.Text(1);
        if (n >= table.columns.size()) throw BadHistoryFile(where + " has an unknown column " + name);
        const ColumnDef& want = table.columns[n];
        if (name != want.name)
            throw BadHistoryFile(where + " has a column " + name + " where " + want.name + " belongs");
        // pk is the column's place in the primary key, 1 for a single key and 0 for none; hidden
        // is not 0 for generated columns.
        if (type != want.type || s.Integer(2) != (want.key ? 1 : 0) || s.Integer(3) != 0)
            throw BadHistoryFile(where + "'s column " + name + " is not a plain " + want.type);
    }
    // Here n is below the number of wanted columns, since a surplus threw in the loop, so it
    // indexes the first one lacking.
    if (n != table.columns.size()) throw BadHistoryFile(where + " lacks the column " + table.columns[n].name);
    Statement sql(c, "SELECT sql FROM sqlite_schema WHERE name = ?1");
    sql.BindText(1, table.name);
    if (!sql.Step() || sql.Text(0) != table.Sql()) throw BadHistoryFile(where + " is not defined as Morvane defines it");
}

void CheckGame(Connection& c, const Game& game) {
    // Two rows are enough to tell one name from several.
    Statement s(c, "SELECT name FROM game LIMIT 2");
    if (!s.Step() || !s.IsText(0)) throw BadHistoryFile("it does not name its game");
    const std::string name = s.Text(0);
    if (s.Step()) throw BadHistoryFile("it names more than one game");
    if (name == game.name) return;
    const Game* other = FindGame(name);
    throw BadHistoryFile("it holds the history of " + std::string(other ? other->title : "an unknown game '" + name + "'") +
                         ", not of " + game.title);
}

// A number column: an integer in 1..most.
std::uint8_t ReadNumber(Statement& s, int column, int most, const std::string& where) {
    // SQLite can store text in an INTEGER column, so the type is checked first. The range is
    // checked on the full integer, before the cast to eight bits, which would turn 257 into 1.
    if (!s.IsInteger(column) || s.Integer(column) < 1 || s.Integer(column) > most)
        throw BadHistoryFile(where + " has a number outside 1.." + std::to_string(most));
    return static_cast<std::uint8_t>(s.Integer(column));
}

// Games without built-in draws hold only entered and imported ones.
Provenance ReadSource(Statement& s, int column, const std::string& where) {
    const auto entered = static_cast<sqlite3_int64>(Provenance::Entered);
    const auto imported = static_cast<sqlite3_int64>(Provenance::Imported);
    // The range test relies on Entered not being above Imported and on no other source lying
    // between them.
    if (!s.IsInteger(column) || s.Integer(column) < entered || s.Integer(column) > imported)
        throw BadHistoryFile(where + " has an unknown source");
    return static_cast<Provenance>(s.Integer(column));
}

void CheckDate(Statement& s, int column, const GameCalendar& calendar, int index, const std::string& where) {
    // The date is worked out from the draw's index and the stored one must equal it, so the date
    // column is a check and never a source of dates.
    const std::string expected = calendar.IsoDate(index);
    if (!s.IsText(column) || s.Text(column) != expected)
        throw BadHistoryFile(where + " is not dated " + expected + ", the date of its draw");
}

void ReadDraws(Connection& c, const Game& game, StoredHistory& stored) {
    const TableDef table = DrawsTable(game);
    // One row beyond the largest history is asked for, so that a file with too many draws is
    // noticed without reading all of them.
    const std::string sql = "SELECT " + table.ColumnList() + " FROM draws ORDER BY draw LIMIT " +
                            std::to_string(game.maxDraws + 1);
    Statement s(c, sql.c_str());
    const GameCalendar& calendar = GameCalendar::Of(game);
    const int positions = game.drawn + game.bonus;
    while (s.Step()) {
        // The number of draws read so far is the index the next row must have. Rows 0, 1, 3
        // therefore fail with "draw 2 is missing".
        const auto index = static_cast<int>(stored.draws.size());
        if (index >= game.maxDraws) throw BadHistoryFile("it holds more than " + std::to_string(game.maxDraws) + " draws");
        const std::string where = "draw " + std::to_string(index);
        if (!s.IsInteger(0) || s.Integer(0) != index) throw BadHistoryFile(where + " is missing");
        CheckDate(s, 1, calendar, index, where);
        Draw d;
        // Each draw within the range of its own era: Lotto Max's of 2009 on 1..49.
        const int numbers = calendar.ShapeOf(index).numbers;
        // Number p is in result column p + 1, after draw and date. With 7 numbers and a bonus,
        // positions is 8: the numbers fill columns 2 to 9 and the source is column 10.
        for (int p = 1; p <= positions; ++p) d[p] = ReadNumber(s, p + 1, numbers, where);
        stored.draws.push_back(d);
        stored.sources.push_back(ReadSource(s, positions + 2, where));
    }
}

// Must run after ReadDraws, because the count of stored draws bounds the main draw each row may
// refer to.
void ReadExtras(Connection& c, const Game& game, StoredHistory& stored) {
    const TableDef table = ExtrasTable(game);
    const std::string sql = "SELECT " + table.ColumnList() + " FROM extra_draws ORDER BY draw, sequence LIMIT " +
                            std::to_string(kMostExtraDraws + 1);
    Statement s(c, sql.c_str());
    const GameCalendar& calendar = GameCalendar::Of(game);
    const auto draws = static_cast<sqlite3_int64>(stored.draws.size());
    while (s.Step()) {
        if (stored.extras.size() >= static_cast<std::size_t>(kMostExtraDraws))
            throw BadHistoryFile("it holds more extra draws than any history can");
        // Counts the rows in reading order from 1; it is not the sequence number.
        const std::string where = std::string(game.extrasName) + " row " + std::to_string(stored.extras.size() + 1);
        if (!s.IsInteger(0) || s.Integer(0) < 0 || s.Integer(0) >= draws) throw BadHistoryFile(where + " has no main draw");
        if (!s.IsInteger(1) || s.Integer(1) < 1 || s.Integer(1) > kMostExtraDraws)
            throw BadHistoryFile(where + " has no sequence number 1 or more");
        ExtraDraw e;
        e.draw = static_cast<int>(s.Integer(0));
        e.sequence = static_cast<int>(s.Integer(1));
        CheckDate(s, 2, calendar, e.draw, where);
        const int numbers = calendar.ShapeOf(e.draw).numbers;
        // Three columns come before the numbers here, draw, sequence and date, so number p is in
        // column p + 2.
        for (int p = 1; p <= game.drawn; ++p) e.numbers[p] = ReadNumber(s, p + 2, numbers, where);
        e.source = ReadSource(s, game.drawn + 3, where);
        stored.extras.push_back(e);
    }
}

// The statement must have changed `expected` rows.
void ExpectChanges(Connection& c, int expected, const std::string& what) {
    // sqlite3_changes tells of the latest INSERT, UPDATE or DELETE, so this must follow the step
    // it checks before another such statement runs. A row replaced by INSERT OR REPLACE counts
    // once.
    if (sqlite3_changes(c.Handle()) != expected) throw SqliteError(SQLITE_ERROR, what + " did not change the rows it meant to");
}

void SetVersion(Connection& c) { c.Execute(("PRAGMA user_version = " + std::to_string(kDatedFileVersion)).c_str()); }

void CreateTables(Connection& c, const Game& game) {
    for (const TableDef& t : Tables(game)) c.Execute(t.Sql().c_str());
    c.Execute(kTicketTable);
    Statement name(c, "INSERT INTO game (name) VALUES (?1)");
    name.BindText(1, game.name);
    name.Step();
    ExpectChanges(c, 1, "naming the game");
    SetVersion(c);
}

// A file of version 1 gains the tickets table; its draws stay as they are.
void Upgrade(Connection& c) {
    c.Execute(kTicketTable);
    SetVersion(c);
}

// "?1, ?2, ..., ?n"
std::string Parameters(std::size_t n) {
    std::string list;
    for (std::size_t i = 1; i <= n; ++i) list += (i == 1 ? "?" : ", ?") + std::to_string(i);
    return list;
}

// Writes the draws that are new or differ in numbers or source, then removes those beyond the new
// end. It relies on `kept` being what the file holds now: a draw wrongly taken as equal would stay
// as it was.
void WriteDraws(Connection& c, const Game& game, const StoredHistory& kept, const DrawHistory& after) {
    const TableDef table = DrawsTable(game);
    const std::string sql = "INSERT OR REPLACE INTO draws (" + table.ColumnList() + ") VALUES (" +
                            Parameters(table.columns.size()) + ")";
    Statement upsert(c, sql.c_str());
    const GameCalendar& calendar = GameCalendar::Of(game);
    const int positions = game.drawn + game.bonus;
    const int total = static_cast<int>(after.DrawArchive.size());
    const int stored = static_cast<int>(kept.draws.size());
    for (int i = 0; i < total; ++i) {
        // Testing i < stored first keeps the lookups in `kept` within range; draws past its end
        // are always written.
        if (i < stored && kept.draws[i] == after.DrawArchive[i] && kept.sources[i] == after.Sources[i]) continue;
        upsert.Bind(1, i);
        upsert.BindText(2, calendar.IsoDate(i));
        // Parameters count from 1 while result columns count from 0, so number p is p + 2 here and
        // p + 1 in ReadDraws.
        for (int p = 1; p <= positions; ++p) upsert.Bind(p + 2, after.DrawArchive[i][p]);
        upsert.Bind(positions + 3, static_cast<int>(after.Sources[i]));
        upsert.Step();
        // SQLite refuses new bindings on a statement that has been stepped and not reset.
        upsert.Reset();
        ExpectChanges(c, 1, "writing draw " + std::to_string(i));
    }
    if (stored > total) {
        Statement trim(c, "DELETE FROM draws WHERE draw >= ?1");
        // With 143 draws stored and 140 now, draws 140 to 142 go and three changes are expected.
        trim.Bind(1, total);
        trim.Step();
        ExpectChanges(c, stored - total, "removing the draws after draw " + std::to_string(total - 1));
    }
}

using ExtrasByDraw = std::map<int, std::vector<ExtraDraw>>;

// Keeps the order within each draw, so the same extra draws in another order compare as changed.
ExtrasByDraw ByDraw(const std::vector<ExtraDraw>& extras) {
    ExtrasByDraw by;
    for (const ExtraDraw& e : extras) by[e.draw].push_back(e);
    return by;
}

// The extra draws of every draw whose extra draws changed are written again.
void WriteExtras(Connection& c, const Game& game, const StoredHistory& kept, const DrawHistory& after) {
    const TableDef table = ExtrasTable(game);
    const std::string sql = "INSERT INTO extra_draws (" + table.ColumnList() + ") VALUES (" +
                            Parameters(table.columns.size()) + ")";
    Statement insert(c, sql.c_str());
    Statement remove(c, "DELETE FROM extra_draws WHERE draw = ?1");
    const GameCalendar& calendar = GameCalendar::Of(game);
    const ExtrasByDraw before = ByDraw(kept.extras), now = ByDraw(after.ExtraDraws);
    // Maps each draw to be rewritten to its new extra draws. A draw that has lost all of them gets
    // an empty list, so its rows are deleted and none inserted.
    ExtrasByDraw changed;
    for (const auto& [draw, extras] : before)
        if (!now.contains(draw) || now.at(draw) != extras) changed[draw];
    // This pass replaces the empty list that the first one left for a draw whose extra draws
    // differ but still exist.
    for (const auto& [draw, extras] : now)
        if (!before.contains(draw) || before.at(draw) != extras) changed[draw] = extras;
    for (const auto& [draw, extras] : changed) {
        const std::string where = "writing the extra draws of draw " + std::to_string(draw);
        remove.Bind(1, draw);
        remove.Step();
        remove.Reset();
        // The delete must remove as many rows as were read for the draw, and none for a draw that
        // had no extra draws before.
        ExpectChanges(c, before.contains(draw) ? static_cast<int>(before.at(draw).size()) : 0, where);
        for (const ExtraDraw& e : extras) {
            insert.Bind(1, e.draw);
            insert.Bind(2, e.sequence);
            insert.BindText(3, calendar.IsoDate(e.draw));
            for (int p = 1; p <= game.drawn; ++p) insert.Bind(p + 3, e.numbers[p]);
            insert.Bind(game.drawn + 4, static_cast<int>(e.source));
            insert.Step();
            insert.Reset();
            ExpectChanges(c, 1, where);
        }
    }
}

}  // namespace

StoredHistory ReadDatedHistory(Connection& c, const Game& game) {
    StoredHistory stored;
    // The version comes first, because it decides whether a tickets table is expected.
    stored.version = CheckedFileVersion(c, kDatedFileVersion, game);
    const std::vector<TableDef> tables = Tables(game);
    stored.present = CheckObjects(c, tables, stored.version);
    // An empty database is a valid start and is reported as not present. This precedes the version
    // check below, since a new SQLite file has user_version 0.
    if (!stored.present) return stored;
    if (stored.version < 1)
        throw BadHistoryFile("it has file version " + std::to_string(stored.version) + ", which Morvane never writes");
    // The definitions are checked before the rows are read, as the queries name these columns and
    // the readers count on their order.
    for (const TableDef& t : tables) CheckColumns(c, t);
    CheckGame(c, game);
    ReadDraws(c, game, stored);
    if (game.HasExtras()) ReadExtras(c, game, stored);
    if (KeepsTickets(stored.version)) stored.tickets = ReadTickets(c, game);
    return stored;
}

// `stored` must be what ReadDatedHistory found in this same file. No transaction is begun here, so
// a caller that wants all or nothing must hold one around the call. Tickets are not written,
// though their table is created.
void WriteDatedHistory(Connection& c, const StoredHistory& stored, const DrawHistory& after) {
    const Game& game = GameOf(after.gameId);
    static const StoredHistory kNone;
    if (!stored.present)
        CreateTables(c, game);
    else if (!KeepsTickets(stored.version))
        Upgrade(c);
    // For a file just created the comparison is with an empty history, so the whole of `after` is
    // written.
    const StoredHistory& kept = stored.present ? stored : kNone;
    WriteDraws(c, game, kept, after);
    if (game.HasExtras()) WriteExtras(c, game, kept, after);
    // The row count shows up leftovers or gaps that the checks on single statements cannot see,
    // for instance when `stored` did not match the file.
    if (SingleInteger(c, "SELECT count(*) FROM draws") != static_cast<sqlite3_int64>(after.DrawArchive.size()))
        throw SqliteError(SQLITE_ERROR, "the file does not hold the draws just written");
    if (game.HasExtras() &&
        SingleInteger(c, "SELECT count(*) FROM extra_draws") != static_cast<sqlite3_int64>(after.ExtraDraws.size()))
        throw SqliteError(SQLITE_ERROR, "the file does not hold the extra draws just written");
}

}  // namespace morvane
