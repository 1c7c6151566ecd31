// Tickets kept in the history file: the migration of today's files, every
// change all or nothing, names unique per game, and rows this program did
// not write refused as the draws are.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "history/HistoryDatabase.h"
#include "history/HistoryFile.h"
#include "history/SaveDraw.h"
#include "history/TicketTable.h"
#include "history/TicketStore.h"
#include "support/HistoryFiles.h"
#include "support/TempDir.h"
#include "support/TestHistories.h"

namespace morvane {
namespace {

using testing::EnteredHistory;
using testing::FileBytes;
using testing::RunSql;
using testing::TempDir;
using Status = LoadedHistory::Status;

// Runs the ticket store on SQLite files in temporary folders. The tests change a file through
// AddTicket, ReplaceTicket, RemoveTicket and ImportTickets and read it back, mostly through Saved.
// Where a refusal must leave no trace, the file's bytes are taken beforehand and compared
// afterwards. States the store would not write itself are made with RunSql, whose empty answer
// means the SQL ran. Ticket fills in what the tests seldom vary: the game Lotto Super 7, its first
// draw as first date, no last date and no note.
SavedTicket Ticket(std::string name, std::vector<int> numbers, std::string from = "1994-06-10") {
    return {"Lotto Super 7", std::move(name), std::move(numbers), std::move(from), "", ""};
}

// The ticket most tests start from: seven ascending numbers within 1..47, so a later refusal is
// due to what that test adds.
const SavedTicket kFamily = Ticket("Family", {3, 9, 17, 25, 33, 41, 47});

// A game of its own, to show that each game's names are its own.
const TicketGame kOther{"Lotto Max", {{"2009-09-25", {.numbers = 49, .drawn = 7, .bonus = 1}}}};


// Returns the tickets of every game in the file, though it asks for the history of Super 7. A
// failed load is reported with EXPECT because ASSERT needs a function returning void; the caller
// then goes on with whatever was loaded.
std::vector<SavedTicket> Saved(const std::string& path) {
    const LoadedHistory loaded = ReadHistoryDatabase(path, GameId::Super7);
    EXPECT_EQ(loaded.status, Status::Loaded) << loaded.problem;
    return loaded.tickets;
}

TEST(TicketStore, AFileOfTodaysSchemaKeepsEveryDrawAndGainsAnEmptyTicketsTable) {
    TempDir dir;
    const std::string path = dir.File("history.sqlite");
    const DrawHistory entered = EnteredHistory();
    ASSERT_EQ(ReplaceHistoryInDatabase(path, InitialHistory(), entered).status, SaveResult::Status::Saved);
    // The file as the last version wrote it: the draws table alone, at version 1.
    ASSERT_EQ(RunSql(path, "DROP TABLE tickets; PRAGMA user_version = 1"), "");
    // This read is also what migrates the file; the checks on the table below depend on it having
    // run.
    const LoadedHistory loaded = ReadHistoryDatabase(path, GameId::Super7);
    ASSERT_EQ(loaded.status, Status::Loaded) << loaded.problem;
    EXPECT_EQ(loaded.history.DrawArchive, entered.DrawArchive);
    EXPECT_EQ(loaded.history.Sources, entered.Sources);
    EXPECT_TRUE(loaded.tickets.empty());
    // An empty answer shows that the table exists, as a missing one would give an error text.
    EXPECT_EQ(RunSql(path, "SELECT * FROM tickets"), "");
    // A row with nothing but its key must fail, which shows the new table came with its
    // constraints. Position 0 means the error text begins with these words.
    EXPECT_EQ(RunSql(path, "INSERT INTO tickets (ticket) VALUES (1)").find("NOT NULL constraint failed"), 0u);
    // A version-0 file gains it too, and a ticket can be saved into it at once.
    testing::WriteVersion0File(path, entered);
    // No read comes between writing the old file and this call, so the add has to upgrade the file
    // by itself.
    ASSERT_EQ(AddTicket(path, LottoSuper7Game(), kFamily).status, TicketSave::Status::Saved);
    const LoadedHistory again = ReadHistoryDatabase(path, GameId::Super7);
    EXPECT_EQ(again.history.DrawArchive, entered.DrawArchive);
    EXPECT_EQ(again.tickets, std::vector<SavedTicket>{kFamily});
}

// One file goes through the whole life of its tickets, so each step relies on what the steps
// before it left there.
TEST(TicketStore, TicketsAreAddedChangedAndRemovedBesideTheDraws) {
    TempDir dir;
    const std::string path = dir.File("folder/history.sqlite");
    // No file yet: the first ticket creates it, holding the built-in history.
    ASSERT_EQ(AddTicket(path, LottoSuper7Game(), kFamily).status, TicketSave::Status::Saved);
    EXPECT_EQ(ReadHistoryDatabase(path, GameId::Super7).history.DrawArchive, InitialHistory().DrawArchive);
    const SavedTicket office = Ticket("Office", {1, 2, 3, 4, 5, 6, 7}, "1996-01-05");
    ASSERT_EQ(AddTicket(path, LottoSuper7Game(), office).status, TicketSave::Status::Saved);
    // Shares the name Family with a Super 7 ticket, and its 49 would be outside 1..47 there. Both
    // are accepted because names and ranges are judged by the game passed in.
    const SavedTicket max{"Lotto Max", "Family", {1, 2, 3, 4, 5, 6, 49}, "2010-01-01", "", "same name, other game"};
    ASSERT_EQ(AddTicket(path, kOther, max).status, TicketSave::Status::Saved);
    EXPECT_EQ(Saved(path), (std::vector<SavedTicket>{kFamily, office, max}));
    EXPECT_EQ(TicketsOfGame(Saved(path), "Lotto Max"), std::vector<SavedTicket>{max});

    // A save of draws keeps the tickets.
    DrawHistory after = InitialHistory();
    // Draws count from 0 and the built-in history ends at 142, so 143 adds a draw right after it.
    SaveDraw(after, 143, testing::MadeUpDraw(3));
    ASSERT_EQ(SaveDrawToDatabase(path, InitialHistory(), after, 143).status, SaveResult::Status::Saved);
    EXPECT_EQ(Saved(path).size(), 3u);

    // Taken after the last successful change; the four attempts that follow must leave the file
    // exactly like this.
    const std::string bytes = FileBytes(path);
    // The numbers differ from those of the saved Family, so it is the name alone that causes the
    // refusal.
    const TicketSave twice = AddTicket(path, LottoSuper7Game(), Ticket("Family", {1, 2, 3, 4, 5, 6, 8}));
    EXPECT_EQ(twice.status, TicketSave::Status::Refused);
    EXPECT_EQ(twice.problem, "a ticket named 'Family' is saved already for Lotto Super 7");
    const TicketSave bad = AddTicket(path, LottoSuper7Game(), Ticket("Bad", {1, 2, 3, 4, 5, 6, 48}));
    EXPECT_EQ(bad.status, TicketSave::Status::Refused);
    EXPECT_EQ(bad.problem, "48 is outside 1..47, the numbers of Lotto Super 7 on 1994-06-10");
    // Renaming is held to the same rule as adding: Office cannot take the name that Family has in
    // this game.
    EXPECT_EQ(ReplaceTicket(path, LottoSuper7Game(), "Office", Ticket("Family", {1, 2, 3, 4, 5, 6, 8})).status,
              TicketSave::Status::Refused);
    EXPECT_EQ(RemoveTicket(path, LottoSuper7Game(), "Nobody").problem, "no ticket of Lotto Super 7 is named 'Nobody'");
    // Comparing inside EXPECT_TRUE keeps a failure from printing the content of both files.
    EXPECT_TRUE(FileBytes(path) == bytes) << "a refused change wrote to the file";

    SavedTicket renamed = office;
    renamed.name = "Work";
    // The last date lies long after the final Super 7 draw of 2009-09-18. That is accepted, since
    // a span has to meet a draw and need not end on one.
    renamed.to = "2026-12-31";
    ASSERT_EQ(ReplaceTicket(path, LottoSuper7Game(), "Office", renamed).status, TicketSave::Status::Saved);
    // The name is looked up within the game, so the Lotto Max ticket called Family stays.
    ASSERT_EQ(RemoveTicket(path, LottoSuper7Game(), "Family").status, TicketSave::Status::Saved);
    // A replaced ticket moves to the end of the list: Office stood before the Lotto Max ticket,
    // and as Work it comes after it.
    EXPECT_EQ(Saved(path), (std::vector<SavedTicket>{max, renamed}));
}

TEST(TicketStore, AnImportSavesAllOrNoneAndCountsWhatIsSavedAlready) {
    TempDir dir;
    const std::string path = dir.File("history.sqlite");
    ASSERT_EQ(AddTicket(path, LottoSuper7Game(), kFamily).status, TicketSave::Status::Saved);
    SavedTicket sameWithoutNote = kFamily;
    sameWithoutNote.note.clear();
    const SavedTicket office = Ticket("Office", {1, 2, 3, 4, 5, 6, 7});
    // One ticket equals a saved one and one is new. The first is counted as unchanged instead of
    // being refused for its name, which is how the same list can be imported again.
    const TicketSave first = ImportTickets(path, LottoSuper7Game(), {sameWithoutNote, office});
    ASSERT_EQ(first.status, TicketSave::Status::Saved) << first.problem;
    EXPECT_EQ(first.unchanged, 1);
    EXPECT_EQ(Saved(path).size(), 2u);
    const std::string bytes = FileBytes(path);
    struct Case {
        std::vector<SavedTicket> tickets;
        // Index of the ticket at fault in the imported list, counted from 0; 1 is the second.
        int ticket;
        const char* problem;
    };
    // The first ticket of each list is a good one named New. If an import saved tickets as it
    // went, New would be in the file by the time the second is refused, and the byte comparison
    // would show it.
    const std::vector<Case> cases{
        {{Ticket("New", {1, 2, 3, 4, 5, 6, 9}), Ticket("Family", {1, 2, 3, 4, 5, 6, 7})}, 1,
         "a ticket named 'Family' is saved already for Lotto Super 7 with other numbers or dates"},
        {{Ticket("New", {1, 2, 3, 4, 5, 6, 9}), Ticket("New", {1, 2, 3, 4, 5, 6, 10})}, 1, "the name 'New' is given twice"},
        {{Ticket("New", {1, 2, 3, 4, 5, 6, 9}), Ticket("Six", {1, 2, 3, 4, 5, 6})}, 1,
         "a ticket of Lotto Super 7 has 7 numbers, not 6"},
    };
    // The cases share one file, so each relies on the one before having written nothing; a New
    // left behind would change the next answer.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        const TicketSave r = ImportTickets(path, LottoSuper7Game(), c.tickets);
        EXPECT_EQ(r.status, TicketSave::Status::Refused);
        EXPECT_EQ(r.ticket, c.ticket);
        EXPECT_EQ(r.problem, c.problem);
        EXPECT_TRUE(FileBytes(path) == bytes) << "the file was written";
    }
}

// The first column of each row of `sql`, a line each.
std::string Query(const std::string& path, const std::string& sql) {
    // Opened read-only, so looking at the file cannot upgrade or alter what the test is about to
    // check.
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    std::string rows;
    // SQL that cannot be prepared gives an empty text, which fails the comparison with the text a
    // test expects.
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK)
        while (sqlite3_step(s) == SQLITE_ROW) rows += reinterpret_cast<const char*>(sqlite3_column_text(s, 0)) + std::string("\n");
    // The statement has to be finalized before the close, because sqlite3_close refuses to close a
    // connection that still has one. Finalizing a null statement does nothing.
    sqlite3_finalize(s);
    sqlite3_close(db);
    return rows;
}

TEST(TicketStore, AWheelIsOneTicketOfItsLinesAndAVersion2FileGainsTheirColumn) {
    TempDir dir;
    const std::string path = dir.File("history.sqlite");
    // The file as version 2 wrote it, with a ticket.
    ASSERT_EQ(AddTicket(path, LottoSuper7Game(), kFamily).status, TicketSave::Status::Saved);
    // The copy names its columns to leave out lines, which version 2 did not have. It goes back by
    // position, so the names must stand in the order of the version 2 table. The version number is
    // set in the same run; without it the old table would be refused at the current version.
    ASSERT_EQ(RunSql(path, "CREATE TABLE t2 AS SELECT ticket, game, name, numbers, first_date, last_date, note FROM tickets;"
                           " DROP TABLE tickets; " + std::string(kTicketTableVersion2) + ";"
                           " INSERT INTO tickets SELECT * FROM t2; DROP TABLE t2; PRAGMA user_version = 2"),
              "");
    // Has to come before the queries below: reading through the store upgrades the file, while
    // Query just looks at it.
    EXPECT_EQ(Saved(path), std::vector<SavedTicket>{kFamily});
    // SQLite keeps the text that defined a table. An upgraded file must hold the same text as a
    // new one, since a tickets table defined otherwise makes a file unusable.
    EXPECT_EQ(Query(path, "SELECT sql FROM sqlite_schema WHERE name = 'tickets'"), std::string(kTicketTable) + "\n");
    EXPECT_EQ(Query(path, "PRAGMA user_version"), std::to_string(kHistoryFileVersion) + "\n");

    // Nine numbers are too many for a plain ticket of seven; they are accepted because the lines
    // below, seven numbers each, are picked from them.
    SavedTicket wheel = Ticket("Wheel", {1, 2, 3, 4, 5, 6, 7, 8, 9});
    wheel.lines = {{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 7, 8, 9}, {2, 3, 5, 6, 7, 8, 9}};
    ASSERT_EQ(AddTicket(path, LottoSuper7Game(), wheel).status, TicketSave::Status::Saved);
    EXPECT_EQ(Saved(path), (std::vector<SavedTicket>{kFamily, wheel}));
    // In the file, a blank parts the numbers of a line and a comma with a blank parts the lines.
    // Reading is as strict about this as writing.
    EXPECT_EQ(Query(path, "SELECT lines FROM tickets WHERE name = 'Wheel'"),
              "1 2 3 4 5 6 7, 1 2 3 4 7 8 9, 2 3 5 6 7 8 9\n");
    // Each line follows the game's rules; the numbers are more than a line's.
    struct Bad {
        const char* what;
        std::vector<int> numbers;
        std::vector<std::vector<int>> lines;
        // A part of the message is enough here, as the rest of the sentence is not what the case
        // is about.
        const char* why;
    };
    // Each case breaks one rule. Seven numbers make no wheel, so eight is the fewest. In the last
    // case the line itself is good, yet 48 among the ticket's numbers is enough to refuse it.
    for (const Bad& b : std::vector<Bad>{
             {"a short line", {1, 2, 3, 4, 5, 6, 7, 8}, {{1, 2, 3, 4, 5, 6}}, "the line 1 2 3 4 5 6: a ticket of Lotto Super 7 has 7 numbers, not 6"},
             {"seven numbers", {1, 2, 3, 4, 5, 6, 7}, {{1, 2, 3, 4, 5, 6, 7}}, "a wheel of Lotto Super 7 has more than 7 numbers, not 7"},
             {"a number of another line", {1, 2, 3, 4, 5, 6, 7, 8}, {{1, 2, 3, 4, 5, 6, 9}}, "9, which is not among the ticket's numbers"},
             {"a 48", {1, 2, 3, 4, 5, 6, 7, 48}, {{1, 2, 3, 4, 5, 6, 7}}, "48 is outside 1..47"}}) {
        SCOPED_TRACE(b.what);
        SavedTicket t = Ticket("Bad", b.numbers);
        t.lines = b.lines;
        const TicketSave r = AddTicket(path, LottoSuper7Game(), t);
        EXPECT_EQ(r.status, TicketSave::Status::Refused);
        EXPECT_NE(r.problem.find(b.why), std::string::npos) << r.problem;
    }
    // Family and Wheel remain; none of the bad wheels was saved.
    EXPECT_EQ(Saved(path).size(), 2u);
}

// A name holding a format character is refused on every change, nothing
// written; one an older version saved is read, kept and listed as it is.
TEST(TicketStore, ANameThatChangesHowTextShowsIsRefusedYetAnOlderFileKeepsItsOwn) {
    TempDir dir;
    const std::string path = dir.File("history.sqlite");
    ASSERT_EQ(AddTicket(path, LottoSuper7Game(), kFamily).status, TicketSave::Status::Saved);
    const std::string bytes = FileBytes(path);
    // The three escaped bytes are U+202E in UTF-8. A hex escape runs on for as long as hex digits
    // follow, so the letter after it matters: the i ends it here, while an a to f would be taken
    // into it.
    const std::string reversed = "Fam\xE2\x80\xAEily";
    const char* why = "a ticket's name cannot hold U+202E RIGHT-TO-LEFT OVERRIDE, a format character";
    // The three changes run while this list is built, one after another on the same file, before
    // the loop looks at the answers. A write by one of them would therefore show up as a failure
    // under all three names.
    const std::vector<std::pair<const char*, TicketSave>> refusals{
        {"added", AddTicket(path, LottoSuper7Game(), Ticket(reversed, {1, 2, 3, 4, 5, 6, 7}))},
        {"renamed", ReplaceTicket(path, LottoSuper7Game(), "Family", Ticket(reversed, kFamily.numbers))},
        {"imported", ImportTickets(path, LottoSuper7Game(), {Ticket("Four", {1, 2, 3, 4, 5, 6, 8}),
                                                            Ticket(reversed, {1, 2, 3, 4, 5, 6, 7})})},
    };
    for (const auto& [what, saved] : refusals) {
        SCOPED_TRACE(what);
        EXPECT_EQ(saved.status, TicketSave::Status::Refused);
        EXPECT_EQ(saved.problem, why);
        EXPECT_TRUE(FileBytes(path) == bytes) << "the file was written";
    }
    // char(8203): U+200B, as an older version let a ticket file bring it in.
    ASSERT_EQ(RunSql(path, "INSERT INTO tickets (game, name, numbers, first_date, last_date, note) VALUES "
                           "('Lotto Super 7', 'Old' || char(8203), '1 2 3 4 5 6 7', '1996-01-05', NULL, '')"),
              "");
    // Reads the file anew on each call, so the lists taken before and after a change can be
    // compared.
    const auto names = [&] {
        std::vector<std::string> all;
        for (const SavedTicket& t : Saved(path)) all.push_back(t.name);
        return all;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Family", "Old\xE2\x80\x8B"}));
    // Other changes leave it as it is; changing it asks for another name.
    ASSERT_EQ(AddTicket(path, LottoSuper7Game(), Ticket("Four", {1, 2, 3, 4, 5, 6, 8})).status, TicketSave::Status::Saved);
    const std::vector<std::string> three = names();
    ASSERT_EQ(three.size(), 3u);
    EXPECT_NE(std::find(three.begin(), three.end(), "Old\xE2\x80\x8B"), three.end());
    SavedTicket old = Ticket("Old\xE2\x80\x8B", {1, 2, 3, 4, 5, 6, 7}, "1996-01-05");
    old.note = "changed";
    // Only the note differs and the name is the one already in the file, yet the ticket given is
    // checked in full and so refused.
    const TicketSave changed = ReplaceTicket(path, LottoSuper7Game(), old.name, old);
    EXPECT_EQ(changed.problem, "a ticket's name cannot hold U+200B ZERO WIDTH SPACE, a format character");
    old.name = "Old";
    // The old name serves here to find the ticket and is not held to the rule for new names.
    // Otherwise such a ticket could not be renamed.
    EXPECT_EQ(ReplaceTicket(path, LottoSuper7Game(), "Old\xE2\x80\x8B", old).status, TicketSave::Status::Saved);
    const std::vector<std::string> renamed = names();
    EXPECT_NE(std::find(renamed.begin(), renamed.end(), "Old"), renamed.end());
    // The new name must take the place of the old one, not stand beside it.
    EXPECT_EQ(std::find(renamed.begin(), renamed.end(), "Old\xE2\x80\x8B"), renamed.end());
}

// Every case starts from a good file with one ticket, alters it with SQL, and expects both reading
// and adding to turn it down.
TEST(TicketStore, TicketRowsNotAsTheProgramWritesThemMakeTheFileUnusable) {
    struct Case {
        const char* what;
        std::string sql;
        // A part of the expected problem. Rows added by a case are called ticket 2, because Family
        // is ticket 1.
        const char* why;
    };
    // The last seven characters, VALUES and a blank, are cut off by the case of 10001 tickets to
    // put a SELECT in their place. A change to the end of this text must keep that cut right.
    const std::string insert = "INSERT INTO tickets (game, name, numbers, first_date, last_date, note) VALUES ";
    // Stops just before the value of lines; each case adds that value and the closing bracket. The
    // ticket has the numbers 1 to 8, so a line with 9 is a fault.
    const std::string wheel = "INSERT INTO tickets (game, name, numbers, first_date, last_date, note, lines) VALUES "
                              "('Lotto Super 7', 'W', '1 2 3 4 5 6 7 8', '2026-01-02', NULL, '', ";
    // The recursive query adds 10000 rows to the one already there, which makes 10001, one over
    // the limit. The last three cases set the version and the tables at odds: an old table or no
    // table under the current version, and a tickets table under version 1. With a matching
    // version, the older layouts are upgraded instead.
    const std::vector<Case> cases{
        {"an extra column", "ALTER TABLE tickets ADD COLUMN x TEXT", "its tickets table is not defined as Morvane"},
        {"an index", "CREATE INDEX by_name ON tickets (name)", "holds the index by_name"},
        {"a trigger", "CREATE TRIGGER t AFTER INSERT ON tickets BEGIN SELECT 1; END", "holds the trigger t"},
        {"numbers as other text", insert + "('Lotto Super 7', 'X', '3,9,17', '2026-01-02', NULL, '')",
         "its ticket 2 has numbers not written as Morvane writes them"},
        {"a leading zero", insert + "('Lotto Super 7', 'X', '03 9 17 25 33 41 47', '2026-01-02', NULL, '')",
         "its ticket 2 has numbers not written"},
        {"numbers out of order", insert + "('Lotto Super 7', 'X', '9 3 17 25 33 41 47', '2026-01-02', NULL, '')",
         "its ticket 2 is refused: the numbers of a ticket must differ and ascend"},
        {"a number of no game", insert + "('Lotto Super 7', 'X', '3 9 17 25 33 41 51', '2026-01-02', NULL, '')",
         "its ticket 2 is refused: 51 is no number of any game"},
        {"a name twice", insert + "('Lotto Super 7', 'Family', '1 2 3 4 5 6 7', '2026-01-02', NULL, '')",
         "its ticket 2 has the name 'Family' of another ticket"},
        {"a blob for a name", insert + "('Lotto Super 7', X'46616d', '1 2 3 4 5 6 7', '2026-01-02', NULL, '')",
         "its ticket 2 has a value of another type"},
        {"an empty last date", insert + "('Lotto Super 7', 'X', '1 2 3 4 5 6 7', '2026-01-02', '', '')",
         "its ticket 2 has an empty last date"},
        {"dates out of order", insert + "('Lotto Super 7', 'X', '1 2 3 4 5 6 7', '2026-01-02', '2025-01-02', '')",
         "its ticket 2 is refused: the last date 2025-01-02 lies before the first date 2026-01-02"},
        {"a control character in a note", insert + "('Lotto Super 7', 'X', '1 2 3 4 5 6 7', '2026-01-02', NULL, char(7))",
         "its ticket 2 is refused: a ticket's note must be UTF-8 text"},
        {"10001 tickets",
         "WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r WHERE i < 10000) " + insert.substr(0, insert.size() - 7) +
             "SELECT 'Lotto Super 7', 'T' || i, '1 2 3 4 5 6 7', '2026-01-02', NULL, '' FROM r",
         "it holds more than 10000 tickets"},
        {"lines as other text", wheel + "'1 2 3 4 5 6 7;1 2 3 4 5 6 8')", "its ticket 2 has numbers not written"},
        {"lines apart by more than a comma and a blank", wheel + "'1 2 3 4 5 6 7,  1 2 3 4 5 6 8')",
         "its ticket 2 has numbers not written"},
        {"a trailing comma", wheel + "'1 2 3 4 5 6 7, ')", "its ticket 2 has lines not written"},
        {"a line with a number not the ticket's", wheel + "'1 2 3 4 5 6 7, 1 2 3 4 5 6 9')",
         "its ticket 2 is refused: the line 1 2 3 4 5 6 9 has 9, which is not among the ticket's numbers"},
        {"a line out of order", wheel + "'1 2 3 4 5 6 7, 2 1 3 4 5 6 8')",
         "its ticket 2 is refused: the numbers of a ticket's line must differ and ascend"},
        {"a tickets table of version 2 at version 3",
         "CREATE TABLE t2 AS SELECT * FROM tickets; DROP TABLE tickets; " + std::string(kTicketTableVersion2) + "; DROP TABLE t2",
         "its tickets table is not defined as Morvane defines it"},
        {"no tickets table at version 2", "DROP TABLE tickets", "it holds no tickets table"},
        {"a tickets table at version 1", "PRAGMA user_version = 1", "it holds the table tickets, which Morvane never writes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, since the damage done by one would otherwise still be there
        // for the next.
        TempDir dir;
        const std::string path = dir.File("history.sqlite");
        ASSERT_EQ(AddTicket(path, LottoSuper7Game(), kFamily).status, TicketSave::Status::Saved);
        ASSERT_EQ(RunSql(path, c.sql), "");
        // Taken after the damage, so the comparison at the end shows that the store neither
        // repaired nor upgraded the file.
        const std::string bytes = FileBytes(path);
        const LoadedHistory loaded = ReadHistoryDatabase(path, GameId::Super7);
        EXPECT_EQ(loaded.status, Status::Unusable);
        EXPECT_NE(loaded.problem.find(c.why), std::string::npos) << loaded.problem;
        // The ticket is a good one, so the fault lies with the file. That is told as Failed,
        // whereas Refused is the answer to a ticket that breaks a rule.
        EXPECT_EQ(AddTicket(path, LottoSuper7Game(), Ticket("More", {1, 2, 3, 4, 5, 6, 7})).status,
                  TicketSave::Status::Failed);
        EXPECT_TRUE(FileBytes(path) == bytes) << "the file was written";
    }
}

}  // namespace
}  // namespace morvane
