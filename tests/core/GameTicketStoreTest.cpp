// The tickets of Lotto Max and Lotto 6/49, each kept in its own game's
// history file: the same store and rules as Lotto Super 7's, the migration
// of a file from before the tickets, and the same exact-schema checks.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "history/DatedHistoryFile.h"
#include "history/HistoryDatabase.h"
#include "history/TicketStore.h"
#include "support/HistoryFiles.h"
#include "support/TempDir.h"

namespace morvane {
namespace {

using testing::FileBytes;
using testing::RunSql;
using testing::TempDir;
using Status = LoadedHistory::Status;

// Gives the ticket rules of a game as a reference. TicketGameFor returns null for a game that
// keeps no tickets and the pointer is not checked here, so this serves only games whose row keeps
// tickets; the first test below asserts that for each row of the table.
const TicketGame& Of(GameId id) { return *TicketGameFor(id); }

// The game is stored by its title, such as "Lotto Max", not by its command-line name "max". The
// two empty texts at the end are the last date and the note, and no lines are given, so the ticket
// is one plain set of numbers.
SavedTicket Ticket(GameId id, std::string name, std::vector<int> numbers, std::string from) {
    return {GameOf(id).title, std::move(name), std::move(numbers), std::move(from), "", ""};
}

// A good ticket of each game, on a date of its current range.
SavedTicket Good(GameId id, std::string name = "Family") {
    // The Lotto Max ticket holds a 50 on purpose: it is valid only from 2019-05-14 on, so the
    // tests would notice if the older range 1..49 were applied to it. Changing these numbers or
    // dates weakens every test that starts from a good ticket.
    return id == GameId::Max ? Ticket(id, std::move(name), {3, 4, 24, 26, 28, 32, 50}, "2025-11-04")
                             : Ticket(id, std::move(name), {5, 11, 23, 30, 41, 49}, "2025-11-05");
}

// Reads through the program's own loader, so the file passes its schema checks and a version-1
// file is upgraded on the way. The check is an EXPECT, since ASSERT cannot be used in a function
// that returns a value; after a failure the tickets come back as loaded and the caller's
// comparison still runs.
std::vector<SavedTicket> Saved(const std::string& path, GameId id) {
    const LoadedHistory loaded = ReadHistoryDatabase(path, id);
    EXPECT_EQ(loaded.status, Status::Loaded) << loaded.problem;
    return loaded.tickets;
}

// Lotto Super 7 is left out because its file goes by another version number, 3 where these two
// have 2; it has a test of its own below.
constexpr GameId kNewGames[] = {GameId::Max, GameId::Lotto649};

// Pins the order of the ticket games and checks that a game is found both by its short name and by
// its title, with the same row as the result.
TEST(GameTicketStore, EveryGameKeepsTicketsUnderItsOwnNames) {
    std::vector<std::string> names;
    for (const TicketGame& g : TicketGames()) names.push_back(g.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Lotto Super 7", "Lotto Max", "Lotto 6/49"}));
    for (const Game& game : Games()) {
        ASSERT_NE(TicketGameFor(game.id), nullptr) << game.name;
        EXPECT_EQ(FindTicketGame(game.name), TicketGameFor(game.id)) << game.name;
        EXPECT_EQ(FindTicketGame(game.title), TicketGameFor(game.id)) << game.name;
    }
    // The last era is the current one, so Lotto Max answers 50 here although its range was 1..49
    // in an earlier era.
    EXPECT_EQ(FindTicketGame("max")->eras.back().shape.numbers, 50);
    EXPECT_EQ(FindTicketGame("649")->eras.back().shape.drawn, 6);
    EXPECT_EQ(FindTicketGame("keno"), nullptr);
}

// Runs one file through the whole life of its tickets. The steps build on each other: each
// expected list is what the earlier calls left behind, so a step can't be moved or dropped without
// changing the lists after it.
TEST(GameTicketStore, TicketsAreAddedChangedImportedAndRemovedInTheGamesOwnFile) {
    for (const GameId id : kNewGames) {
        SCOPED_TRACE(GameOf(id).name);
        TempDir dir;
        const std::string path = dir.File(GameOf(id).fileName);
        const std::string super7 = dir.File("history.sqlite");
        // No file yet: the first ticket creates it, holding no draws.
        ASSERT_EQ(AddTicket(path, Of(id), Good(id)).status, TicketSave::Status::Saved);
        // An absent file reads as None, so Loaded together with an empty archive shows that saving
        // a ticket made a complete, valid history file without needing draws.
        const LoadedHistory created = ReadHistoryDatabase(path, id);
        ASSERT_EQ(created.status, Status::Loaded) << created.problem;
        EXPECT_TRUE(created.history.DrawArchive.empty());
        EXPECT_EQ(created.tickets, std::vector<SavedTicket>{Good(id)});
        EXPECT_EQ(RunSql(path, "SELECT 1 FROM game WHERE name = '" + std::string(GameOf(id).name) + "'"), "");
        // Lotto Super 7's file is not touched.
        EXPECT_EQ(ReadHistoryDatabase(super7, GameId::Super7).status, Status::None);

        // Office has the same numbers and first date as Family. It is accepted because tickets of
        // a game are told apart by name, not by numbers.
        SavedTicket office = Good(id, "Office");
        office.to = "2026-06-30";
        ASSERT_EQ(AddTicket(path, Of(id), office).status, TicketSave::Status::Saved);
        // Family again, unchanged in every field, is still refused: adding demands a new name even
        // when the ticket is identical. Importing treats the same situation differently, further
        // down.
        const TicketSave twice = AddTicket(path, Of(id), Good(id));
        EXPECT_EQ(twice.status, TicketSave::Status::Refused);
        EXPECT_EQ(twice.problem, "a ticket named 'Family' is saved already for " + std::string(GameOf(id).title));

        // The ticket is looked up by its old name, Office, while the replacement carries the new
        // one, so a rename is just a replacement whose name differs.
        SavedTicket renamed = office;
        renamed.name = "Work";
        renamed.note = "renamed";
        ASSERT_EQ(ReplaceTicket(path, Of(id), "Office", renamed).status, TicketSave::Status::Saved);
        EXPECT_EQ(Saved(path, id), (std::vector<SavedTicket>{Good(id), renamed}));

        // An import: one saved already as it is, one new.
        const TicketSave imported = ImportTickets(path, Of(id), {Good(id), Good(id, "Neighbours")});
        ASSERT_EQ(imported.status, TicketSave::Status::Saved) << imported.problem;
        // The identical Family is counted as unchanged instead of stopping the import, and
        // Neighbours is added: two tickets before, three after.
        EXPECT_EQ(imported.unchanged, 1);
        EXPECT_EQ(Saved(path, id).size(), 3u);

        // Removing the first ticket leaves the other two in the order they were saved. A second
        // removal finds no such name and says so, using the game's title.
        ASSERT_EQ(RemoveTicket(path, Of(id), "Family").status, TicketSave::Status::Saved);
        EXPECT_EQ(Saved(path, id), (std::vector<SavedTicket>{renamed, Good(id, "Neighbours")}));
        EXPECT_EQ(RemoveTicket(path, Of(id), "Family").problem,
                  "no ticket of " + std::string(GameOf(id).title) + " is named 'Family'");
        EXPECT_EQ(ReadHistoryDatabase(super7, GameId::Super7).status, Status::None);
    }
}

// Each bad ticket is tried against a file that already holds a good one. The problem text must be
// the same whether the ticket is only checked, added or imported, and the file must stay identical
// byte for byte.
TEST(GameTicketStore, BadTicketsAreRefusedAndNothingIsWritten) {
    struct Case {
        const char* what;
        SavedTicket ticket;
        const char* problem;
    };
    const std::vector<Case> cases{
        {"a 50 on 6/49", Ticket(GameId::Lotto649, "A", {1, 2, 3, 4, 5, 50}, "2025-11-05"),
         "50 is outside 1..49, the numbers of Lotto 6/49 on 2025-11-05"},
        {"seven numbers on 6/49", Ticket(GameId::Lotto649, "A", {1, 2, 3, 4, 5, 6, 7}, "2025-11-05"),
         "a ticket of Lotto 6/49 has 6 numbers, not 7"},
        {"five numbers on 6/49", Ticket(GameId::Lotto649, "A", {1, 2, 3, 4, 5}, "2025-11-05"),
         "a ticket of Lotto 6/49 has 6 numbers, not 5"},
        {"a repeat on 6/49", Ticket(GameId::Lotto649, "A", {1, 2, 3, 3, 5, 6}, "2025-11-05"),
         "3 stands twice; the numbers of a ticket must differ"},
        {"a 50 on Lotto Max before 2019-05-14", Ticket(GameId::Max, "A", {1, 2, 3, 4, 5, 6, 50}, "2019-05-10"),
         "50 is outside 1..49, the numbers of Lotto Max on 2019-05-10"},
        {"a span reaching into 1..49 from 2019-05-14 on",
         [] {
             // The end date is empty, so moving the start back to 2019-01-04 makes the span cover
             // both ranges. The 50 would be valid from 2019-05-14 on, but a ticket must fit every
             // era it meets, and the message names the start date, where it does not.
             SavedTicket t = Ticket(GameId::Max, "A", {1, 2, 3, 4, 5, 6, 50}, "2019-05-14");
             t.from = "2019-01-04";
             return t;
         }(),
         "50 is outside 1..49, the numbers of Lotto Max on 2019-01-04"},
        {"six numbers on Lotto Max", Ticket(GameId::Max, "A", {1, 2, 3, 4, 5, 6}, "2025-11-04"),
         "a ticket of Lotto Max has 7 numbers, not 6"},
        {"a repeat on Lotto Max", Ticket(GameId::Max, "A", {1, 2, 3, 4, 5, 7, 7}, "2025-11-04"),
         "7 stands twice; the numbers of a ticket must differ"},
        {"a Lotto Max date before its first draw", Ticket(GameId::Max, "A", {1, 2, 3, 4, 5, 6, 7}, "2009-09-18"),
         "Lotto Max was first drawn on 2009-09-25"},
        {"a 6/49 span without a draw day", [] {
             // The span is a Thursday and a Friday, which falls between the Wednesday and Saturday
             // draws. The numbers are good, so the dates alone cause the refusal.
             SavedTicket t = Ticket(GameId::Lotto649, "A", {1, 2, 3, 4, 5, 6}, "2025-11-06");
             t.to = "2025-11-07";
             return t;
         }(),
         "a ticket from 2025-11-06 to 2025-11-07 meets no draw of Lotto 6/49: the draws nearest it are "
         "Wednesday 2025-11-05 and Saturday 2025-11-08"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Tickets carry the title while FindGame takes the short name, hence the translation. Any
        // title other than "Lotto Max" is taken as 6/49, so a case for a third game would need
        // this line changed.
        const GameId id = FindGame(c.ticket.game == "Lotto Max" ? "max" : "649")->id;
        TempDir dir;
        const std::string path = dir.File(GameOf(id).fileName);
        ASSERT_EQ(AddTicket(path, Of(id), Good(id)).status, TicketSave::Status::Saved);
        // Taken after the good ticket is saved, so any later difference comes from the refused
        // one.
        const std::string bytes = FileBytes(path);
        EXPECT_EQ(TicketProblem(Of(id), c.ticket), c.problem);
        const TicketSave added = AddTicket(path, Of(id), c.ticket);
        EXPECT_EQ(added.status, TicketSave::Status::Refused);
        EXPECT_EQ(added.problem, c.problem);
        EXPECT_EQ(ImportTickets(path, Of(id), {c.ticket}).problem, c.problem);
        // Compared inside EXPECT_TRUE, so a failure prints the short message instead of two whole
        // database files.
        EXPECT_TRUE(FileBytes(path) == bytes) << "the file was written";
    }
    // The good ones beside them are saved.
    for (const GameId id : kNewGames) EXPECT_EQ(TicketProblem(Of(id), Good(id)), "");
}

// A ticket of several lines, its numbers those of its lines.
SavedTicket Play(GameId id, std::vector<std::vector<int>> lines, std::string from) {
    // The set merges the lines into one ascending list without repeats, so a number shared by
    // several lines is listed once, as the ticket's numbers must be. The lines are moved into the
    // ticket only after they have been read here.
    std::set<int> all;
    for (const auto& line : lines) all.insert(line.begin(), line.end());
    SavedTicket t = Ticket(id, "Play", {all.begin(), all.end()}, std::move(from));
    t.lines = std::move(lines);
    return t;
}

// With lines, the count and range rules apply to each line by itself and the message quotes the
// line at fault. An empty problem marks a good ticket.
TEST(GameTicketStore, EveryLineOfATicketFollowsTheRulesOfItsSpan) {
    // Only c holds a 50, so before 2019-05-14 it is the one line refused, while a and b, which
    // stop at 33 and 49, fit both ranges.
    const std::vector<int> a{3, 4, 24, 26, 28, 32, 33}, b{1, 9, 12, 20, 38, 41, 49}, c{5, 6, 15, 17, 29, 44, 50};
    struct Case {
        const char* what;
        SavedTicket ticket;
        const char* problem;
    };
    const std::vector<Case> cases{
        {"three lines of Lotto Max", Play(GameId::Max, {a, b, c}, "2025-11-04"), ""},
        {"a 50 before 2019-05-14", Play(GameId::Max, {a, b, c}, "2019-05-10"),
         "the line 5 6 15 17 29 44 50: 50 is outside 1..49, the numbers of Lotto Max on 2019-05-10"},
        {"a line of six", Play(GameId::Max, {a, {1, 9, 12, 20, 38, 41}}, "2025-11-04"),
         "the line 1 9 12 20 38 41: a ticket of Lotto Max has 7 numbers, not 6"},
        {"a line twice", Play(GameId::Max, {a, b, a}, "2025-11-04"), "line 3 has the same numbers as line 1"},
        {"two lines of 6/49", Play(GameId::Lotto649, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 49}}, "2025-11-05"), ""},
        {"a line of seven on 6/49", Play(GameId::Lotto649, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12, 13}}, "2025-11-05"),
         "the line 7 8 9 10 11 12 13: a ticket of Lotto 6/49 has 6 numbers, not 7"},
        {"a number of no line", [&] {
             // The ticket's numbers are collected from a and b first; then the 49 ending the
             // second line becomes 50. In 2025 a 50 is in range and the line still has seven
             // different numbers, so only the check against the ticket's own numbers can catch it.
             SavedTicket t = Play(GameId::Max, {a, b}, "2025-11-04");
             t.lines[1].back() = 50;
             return t;
         }(),
         "the line 1 9 12 20 38 41 50 has 50, which is not among the ticket's numbers"},
    };
    for (const Case& k : cases) {
        const GameId id = k.ticket.game == "Lotto Max" ? GameId::Max : GameId::Lotto649;
        EXPECT_EQ(TicketProblem(Of(id), k.ticket), k.problem) << k.what;
    }
    // Saved and read back as one ticket of its lines.
    TempDir dir;
    const std::string path = dir.File("history-max.sqlite");
    // The comparison covers the lines too, so three lines must come back as one ticket and not as
    // three.
    ASSERT_EQ(AddTicket(path, Of(GameId::Max), cases[0].ticket).status, TicketSave::Status::Saved);
    EXPECT_EQ(Saved(path, GameId::Max), std::vector<SavedTicket>{cases[0].ticket});
}

// The hint is given only when another game draws that many numbers. Six fits 6/49 alone; seven
// fits both Lotto Max and Lotto Super 7, and Lotto Max is named; five and eight fit none, so the
// hint is empty.
TEST(GameTicketStore, ALineOfAnotherCountNamesTheGameItFits) {
    struct Case {
        GameId game;
        std::size_t count;
        const char* hint;
    } cases[] = {
        {GameId::Max, 6, "six numbers: for Lotto 6/49 add --game 649"},
        {GameId::Super7, 6, "six numbers: for Lotto 6/49 add --game 649"},
        {GameId::Lotto649, 7, "seven numbers: for Lotto Max add --game max"},  // a game still drawn first
        {GameId::Max, 8, ""},
        {GameId::Lotto649, 5, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(CountHint(Of(c.game), c.count), c.hint) << GameOf(c.game).name << " " << c.count;
}

// A file as the version before the tickets wrote it: its draws, no tickets table, version 1.
void MakeVersion1(const std::string& path, GameId id) {
    // Lets the program write a current file first, so that all other tables are exactly its own,
    // then takes away what version 2 added. An ASSERT failing here returns from this helper only,
    // not from the test that called it.
    ASSERT_EQ(AddTicket(path, Of(id), Good(id)).status, TicketSave::Status::Saved);
    ASSERT_EQ(RunSql(path, "DROP TABLE tickets; PRAGMA user_version = 1"), "");
}

// Asks SQLite directly, because ReadHistoryDatabase would upgrade a version-1 file and so change
// the very number to be looked at.
std::string Version(const std::string& path) {
    std::string version;
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(
        db, "PRAGMA user_version",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0];
            // Zero tells sqlite3_exec to go on; any other value would abort the query.
            return 0;
        },
        &version, nullptr);
    sqlite3_close(db);
    return version;
}

// Either of two calls upgrades an old file: a plain read, or the first ticket saved into it
// without a read before.
TEST(GameTicketStore, AVersion1FileGainsTheTicketsTableAndKeepsItsDraws) {
    for (const GameId id : kNewGames) {
        SCOPED_TRACE(GameOf(id).name);
        TempDir dir;
        const std::string path = dir.File(GameOf(id).fileName);
        MakeVersion1(path, id);
        ASSERT_EQ(Version(path), "1");
        const LoadedHistory loaded = ReadHistoryDatabase(path, id);
        ASSERT_EQ(loaded.status, Status::Loaded) << loaded.problem;
        EXPECT_TRUE(loaded.tickets.empty());
        EXPECT_EQ(Version(path), std::to_string(kDatedFileVersion));
        // Naming the column makes the statement fail if the new table lacks lines, even though it
        // has no rows yet.
        EXPECT_EQ(RunSql(path, "SELECT lines FROM tickets"), "");
        // A version-1 file never read is brought up by the first ticket saved into it.
        MakeVersion1(path + "-2", id);
        ASSERT_EQ(AddTicket(path + "-2", Of(id), Good(id, "Later")).status, TicketSave::Status::Saved);
        // Only Later is there: the Family ticket used to build the file went with its dropped
        // table.
        EXPECT_EQ(Saved(path + "-2", id), std::vector<SavedTicket>{Good(id, "Later")});
        // Written as a literal beside kDatedFileVersion above, so raising the constant fails here
        // and calls for a look at the upgrade.
        EXPECT_EQ(Version(path + "-2"), "2");
    }
}

// Lotto Super 7's file of today, version 3, holding a ticket and a wheel:
// read as it is, not a byte changed, and still written at version 3.
TEST(GameTicketStore, AVersion3LottoSuper7FileOpensAsItIs) {
    TempDir dir;
    const std::string path = dir.File("history.sqlite");
    const SavedTicket family{"Lotto Super 7", "Family", {3, 9, 17, 25, 33, 41, 47}, "1996-01-05", "", ""};
    // The wheel has eight numbers but each line has seven: with lines given, the count drawn binds
    // the lines and not the ticket's whole list.
    SavedTicket wheel{"Lotto Super 7", "Wheel", {1, 2, 3, 4, 5, 6, 7, 8}, "1996-01-05", "", "", {}};
    wheel.lines = {{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 8}, {2, 3, 4, 5, 6, 7, 8}};
    ASSERT_EQ(AddTicket(path, LottoSuper7Game(), family).status, TicketSave::Status::Saved);
    ASSERT_EQ(AddTicket(path, LottoSuper7Game(), wheel).status, TicketSave::Status::Saved);
    ASSERT_EQ(Version(path), "3");
    const std::string bytes = FileBytes(path);
    EXPECT_EQ(Saved(path, GameId::Super7), (std::vector<SavedTicket>{family, wheel}));
    EXPECT_TRUE(FileBytes(path) == bytes) << "reading the file wrote to it";
    // The first write after the read must neither lower the version to the other games' 2 nor lose
    // the lines of the wheel that stays.
    ASSERT_EQ(RemoveTicket(path, LottoSuper7Game(), "Family").status, TicketSave::Status::Saved);
    EXPECT_EQ(Version(path), "3");
    EXPECT_EQ(Saved(path, GameId::Super7), std::vector<SavedTicket>{wheel});
}

// Each case spoils a good file with one SQL change. The loader must then call the file unusable
// and give the reason, and leave it as it found it.
TEST(GameTicketStore, TicketTablesNotAsTheProgramWritesThemMakeTheFileUnusable) {
    struct Case {
        const char* what;
        std::string sql;
        const char* why;
    };
    // The column list leaves out lines, which then takes its default, so a row made with this
    // differs from a good one only in what the case intends.
    const std::string insert = "INSERT INTO tickets (game, name, numbers, first_date, last_date, note) VALUES ";
    // Version and tables must agree: a tickets table is an error at version 1 and its absence is
    // one at version 2. Tickets are numbered from 1 in the messages, so the added row is ticket 2,
    // after Family. Each reason is only a part of the message, cut where the game's title would
    // follow, so that it fits both games.
    const std::vector<Case> cases{
        {"a tickets table at version 1", "PRAGMA user_version = 1", "it holds the table tickets, which Morvane never writes"},
        {"no tickets table at version 2", "DROP TABLE tickets", "it lacks some of the tables Morvane writes"},
        {"an extra column", "ALTER TABLE tickets ADD COLUMN x TEXT", "its tickets table is not defined as Morvane"},
        {"an index", "CREATE INDEX by_name ON tickets (name)", "holds the index by_name"},
        {"a ticket of another game", insert + "('Lotto Super 7', 'X', '1 2 3 4 5 6 7', '1996-01-05', NULL, '')",
         "its ticket 2 is of Lotto Super 7, not of "},
        {"a name twice", "INSERT INTO tickets (game, name, numbers, first_date, last_date, note) "
                         "SELECT game, name, numbers, first_date, last_date, note FROM tickets",
         "its ticket 2 has the name 'Family' of another ticket"},
        {"numbers as other text", "UPDATE tickets SET numbers = '3,4,24'", "its ticket 1 has numbers not written"},
    };
    for (const GameId id : kNewGames)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(GameOf(id).name) + ": " + c.what);
            TempDir dir;
            const std::string path = dir.File(GameOf(id).fileName);
            ASSERT_EQ(AddTicket(path, Of(id), Good(id)).status, TicketSave::Status::Saved);
            ASSERT_EQ(RunSql(path, c.sql), "");
            // Taken after the damage, so the comparison shows that neither the read nor the
            // attempted save repaired or upgraded the file.
            const std::string bytes = FileBytes(path);
            const LoadedHistory loaded = ReadHistoryDatabase(path, id);
            EXPECT_EQ(loaded.status, Status::Unusable);
            EXPECT_NE(loaded.problem.find(c.why), std::string::npos) << loaded.problem;
            // The ticket itself is good, so the status is Failed, for a file that can't be used,
            // and not Refused, which is for a ticket that breaks a rule.
            EXPECT_EQ(AddTicket(path, Of(id), Good(id, "More")).status, TicketSave::Status::Failed);
            EXPECT_TRUE(FileBytes(path) == bytes) << "the file was written";
        }
}

}  // namespace
}  // namespace morvane
