// The tickets of Lotto Max and Lotto 6/49, each kept in its own game's
// history file: the same store and rules as Lotto Super 7's, the migration
// of a file from before the tickets, and the same exact-schema checks.
#include <gtest/gtest.h>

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

const TicketGame& Of(GameId id) { return *TicketGameFor(id); }

SavedTicket Ticket(GameId id, std::string name, std::vector<int> numbers, std::string from) {
    return {GameOf(id).title, std::move(name), std::move(numbers), std::move(from), "", ""};
}

// A good ticket of each game, on a date of its current range.
SavedTicket Good(GameId id, std::string name = "Family") {
    return id == GameId::Max ? Ticket(id, std::move(name), {3, 4, 24, 26, 28, 32, 50}, "2025-11-04")
                             : Ticket(id, std::move(name), {5, 11, 23, 30, 41, 49}, "2025-11-05");
}

std::vector<SavedTicket> Saved(const std::string& path, GameId id) {
    const LoadedHistory loaded = ReadHistoryDatabase(path, id);
    EXPECT_EQ(loaded.status, Status::Loaded) << loaded.problem;
    return loaded.tickets;
}

constexpr GameId kNewGames[] = {GameId::Max, GameId::Lotto649};

TEST(GameTicketStore, EveryGameKeepsTicketsUnderItsOwnNames) {
    std::vector<std::string> names;
    for (const TicketGame& g : TicketGames()) names.push_back(g.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Lotto Super 7", "Lotto Max", "Lotto 6/49"}));
    for (const Game& game : Games()) {
        ASSERT_NE(TicketGameFor(game.id), nullptr) << game.name;
        EXPECT_EQ(FindTicketGame(game.name), TicketGameFor(game.id)) << game.name;
        EXPECT_EQ(FindTicketGame(game.title), TicketGameFor(game.id)) << game.name;
    }
    EXPECT_EQ(FindTicketGame("max")->eras.back().shape.numbers, 50);
    EXPECT_EQ(FindTicketGame("649")->eras.back().shape.drawn, 6);
    EXPECT_EQ(FindTicketGame("keno"), nullptr);
}

TEST(GameTicketStore, TicketsAreAddedChangedImportedAndRemovedInTheGamesOwnFile) {
    for (const GameId id : kNewGames) {
        SCOPED_TRACE(GameOf(id).name);
        TempDir dir;
        const std::string path = dir.File(GameOf(id).fileName);
        const std::string super7 = dir.File("history.sqlite");
        // No file yet: the first ticket creates it, holding no draws.
        ASSERT_EQ(AddTicket(path, Of(id), Good(id)).status, TicketSave::Status::Saved);
        const LoadedHistory created = ReadHistoryDatabase(path, id);
        ASSERT_EQ(created.status, Status::Loaded) << created.problem;
        EXPECT_TRUE(created.history.DrawArchive.empty());
        EXPECT_EQ(created.tickets, std::vector<SavedTicket>{Good(id)});
        EXPECT_EQ(RunSql(path, "SELECT 1 FROM game WHERE name = '" + std::string(GameOf(id).name) + "'"), "");
        // Lotto Super 7's file is not touched.
        EXPECT_EQ(ReadHistoryDatabase(super7, GameId::Super7).status, Status::None);

        SavedTicket office = Good(id, "Office");
        office.to = "2026-06-30";
        ASSERT_EQ(AddTicket(path, Of(id), office).status, TicketSave::Status::Saved);
        const TicketSave twice = AddTicket(path, Of(id), Good(id));
        EXPECT_EQ(twice.status, TicketSave::Status::Refused);
        EXPECT_EQ(twice.problem, "a ticket named 'Family' is saved already for " + std::string(GameOf(id).title));

        SavedTicket renamed = office;
        renamed.name = "Work";
        renamed.note = "renamed";
        ASSERT_EQ(ReplaceTicket(path, Of(id), "Office", renamed).status, TicketSave::Status::Saved);
        EXPECT_EQ(Saved(path, id), (std::vector<SavedTicket>{Good(id), renamed}));

        // An import: one saved already as it is, one new.
        const TicketSave imported = ImportTickets(path, Of(id), {Good(id), Good(id, "Neighbours")});
        ASSERT_EQ(imported.status, TicketSave::Status::Saved) << imported.problem;
        EXPECT_EQ(imported.unchanged, 1);
        EXPECT_EQ(Saved(path, id).size(), 3u);

        ASSERT_EQ(RemoveTicket(path, Of(id), "Family").status, TicketSave::Status::Saved);
        EXPECT_EQ(Saved(path, id), (std::vector<SavedTicket>{renamed, Good(id, "Neighbours")}));
        EXPECT_EQ(RemoveTicket(path, Of(id), "Family").problem,
                  "no ticket of " + std::string(GameOf(id).title) + " is named 'Family'");
        EXPECT_EQ(ReadHistoryDatabase(super7, GameId::Super7).status, Status::None);
    }
}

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
             SavedTicket t = Ticket(GameId::Lotto649, "A", {1, 2, 3, 4, 5, 6}, "2025-11-06");
             t.to = "2025-11-07";
             return t;
         }(),
         "a ticket from 2025-11-06 to 2025-11-07 meets no draw of Lotto 6/49: the draws nearest it are "
         "Wednesday 2025-11-05 and Saturday 2025-11-08"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GameId id = FindGame(c.ticket.game == "Lotto Max" ? "max" : "649")->id;
        TempDir dir;
        const std::string path = dir.File(GameOf(id).fileName);
        ASSERT_EQ(AddTicket(path, Of(id), Good(id)).status, TicketSave::Status::Saved);
        const std::string bytes = FileBytes(path);
        EXPECT_EQ(TicketProblem(Of(id), c.ticket), c.problem);
        const TicketSave added = AddTicket(path, Of(id), c.ticket);
        EXPECT_EQ(added.status, TicketSave::Status::Refused);
        EXPECT_EQ(added.problem, c.problem);
        EXPECT_EQ(ImportTickets(path, Of(id), {c.ticket}).problem, c.problem);
        EXPECT_TRUE(FileBytes(path) == bytes) << "the file was written";
    }
    // The good ones beside them are saved.
    for (const GameId id : kNewGames) EXPECT_EQ(TicketProblem(Of(id), Good(id)), "");
}

// A file as the version before the tickets wrote it: its draws, no tickets table, version 1.
void MakeVersion1(const std::string& path, GameId id) {
    ASSERT_EQ(AddTicket(path, Of(id), Good(id)).status, TicketSave::Status::Saved);
    ASSERT_EQ(RunSql(path, "DROP TABLE tickets; PRAGMA user_version = 1"), "");
}

std::string Version(const std::string& path) {
    std::string version;
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(
        db, "PRAGMA user_version",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0];
            return 0;
        },
        &version, nullptr);
    sqlite3_close(db);
    return version;
}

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
        EXPECT_EQ(RunSql(path, "SELECT lines FROM tickets"), "");
        // A version-1 file never read is brought up by the first ticket saved into it.
        MakeVersion1(path + "-2", id);
        ASSERT_EQ(AddTicket(path + "-2", Of(id), Good(id, "Later")).status, TicketSave::Status::Saved);
        EXPECT_EQ(Saved(path + "-2", id), std::vector<SavedTicket>{Good(id, "Later")});
        EXPECT_EQ(Version(path + "-2"), "2");
    }
}

TEST(GameTicketStore, TicketTablesNotAsTheProgramWritesThemMakeTheFileUnusable) {
    struct Case {
        const char* what;
        std::string sql;
        const char* why;
    };
    const std::string insert = "INSERT INTO tickets (game, name, numbers, first_date, last_date, note) VALUES ";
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
            const std::string bytes = FileBytes(path);
            const LoadedHistory loaded = ReadHistoryDatabase(path, id);
            EXPECT_EQ(loaded.status, Status::Unusable);
            EXPECT_NE(loaded.problem.find(c.why), std::string::npos) << loaded.problem;
            EXPECT_EQ(AddTicket(path, Of(id), Good(id, "More")).status, TicketSave::Status::Failed);
            EXPECT_TRUE(FileBytes(path) == bytes) << "the file was written";
        }
}

}  // namespace
}  // namespace morvane
