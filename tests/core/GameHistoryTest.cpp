/*
 * Imports generated whole-life files of Lotto Max and Lotto 6/49 into starting histories, then
 * stores the results in a temporary database and reads them back. The import tests take a file's
 * text through ParseResults and PlanImport, and compare the plan's summary, history and export
 * with the file. The database tests save with ReplaceHistoryInDatabase, read with
 * ReadHistoryDatabase, and in places alter the stored tables with SQL between the two. WholeLife
 * builds both imports once and hands them out as const, so a test that needs other draws copies
 * the history first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/ImportPlan.h"
#include "exchange/ResultsExport.h"
#include "exchange/ResultsFile.h"
#include "history/DatedHistoryFile.h"
#include "history/GameCalendar.h"
#include "history/HistoryDatabase.h"
#include "history/IsoDates.h"
#include "support/HistoryFiles.h"
#include "support/OfficialFiles.h"
#include "support/TempDir.h"

namespace morvane {
namespace {

using testing::TempDir;
using testing::WholeLifeFile;
using Status = LoadedHistory::Status;

// The files are generated up to this day, and the parser takes it as today. The counts 1298 and
// 4479 and the last date 2026-12-22 in the tests below depend on it, so they must move with it.
constexpr const char* kToday = "2026-12-24";

// The draws of each game's whole life to 2026 imported into its empty history.
struct Imported {
    // Kept beside the plan because its text, draws (main draws) and extras (MAXMILLIONS draws) are
    // what the plan is measured against.
    testing::OfficialFile file;
    ImportPlan plan;
};

// The first call makes both imports, whichever game it asks for, and later calls return references
// to the same two objects. An id other than Max gets the Lotto 6/49 import.
const Imported& WholeLife(GameId id) {
    static const auto make = [](GameId game) {
        Imported i{WholeLifeFile(GameOf(game), kToday), {}};
        // The plan is filled in second because it is parsed from the text already held in i.file.
        i.plan = PlanImport(StartingHistory(game), ParseResults(i.file.text, {.today = kToday}));
        return i;
    };
    static const Imported max = make(GameId::Max), six = make(GameId::Lotto649);
    return id == GameId::Max ? max : six;
}

TEST(GameImport, AWholeLifeFileImportsAndExportsAsItsRows) {
    for (const GameId id : {GameId::Max, GameId::Lotto649}) {
        const Imported& i = WholeLife(id);
        const Game& game = GameOf(id);
        ASSERT_TRUE(i.plan.problems.empty()) << FormatProblems("f", i.plan.problems);
        EXPECT_EQ(i.plan.summary.added, i.file.draws) << game.name;
        EXPECT_EQ(i.plan.summary.extrasAdded, i.file.extras) << game.name;
        EXPECT_EQ(i.plan.history.gameId, id);
        // The whole text is compared, so the order of the rows and the way each field is written
        // must survive the trip as well as the numbers.
        EXPECT_EQ(ExportResults(i.plan.history), i.file.text) << game.name;
    }
    // About 1,300 Lotto Max draws, with MAXMILLIONS draws, and about 4,400 of Lotto 6/49.
    EXPECT_EQ(WholeLife(GameId::Max).file.draws, 1298);
    EXPECT_GT(WholeLife(GameId::Max).file.extras, 1000);
    EXPECT_EQ(WholeLife(GameId::Lotto649).file.draws, 4479);
    EXPECT_EQ(WholeLife(GameId::Lotto649).file.extras, 0);
}

TEST(GameImport, TheSummaryCountsMainAndExtraDrawsApart) {
    const Imported& i = WholeLife(GameId::Max);
    const std::string summary = FormatImportSummary(i.plan.summary);
    const std::string extras = std::to_string(i.file.extras);
    // Rows read is the sum of both kinds of draw, while the lines for added and replaced draws
    // keep them apart. The history ends on Tuesday 2026-12-22, since the next draw day, Friday the
    // 25th, is after kToday.
    EXPECT_EQ(summary, "game: Lotto Max\nrows read: " + std::to_string(i.file.draws + i.file.extras) +
                           "\nrows skipped: 0\ndraws replaced: 0 (0 with other numbers)\ndraws added: 1298\n"
                           "MAXMILLIONS draws replaced: 0 (0 with other numbers)\nMAXMILLIONS draws added: " +
                           extras + "\nMAXMILLIONS draws dropped: 0\nhistory: 1298 draws, 2009-09-25..2026-12-22\n"
                           "MAXMILLIONS draws: " + extras + "\nstand-ins remaining: 0\n");
    // The same file again replaces every draw with itself.
    const ImportPlan again = PlanImport(i.plan.history, ParseResults(i.file.text, {.today = kToday}));
    ASSERT_TRUE(again.problems.empty());
    // A draw the history already holds counts as replaced even when its numbers are the same;
    // changed counts those whose numbers differ. Hence 1298 and 0.
    EXPECT_EQ(again.summary.replaced, 1298);
    EXPECT_EQ(again.summary.changed, 0);
    EXPECT_EQ(again.summary.extrasReplaced, i.file.extras);
    EXPECT_EQ(again.summary.extrasChanged, 0);
    EXPECT_EQ(again.history.ExtraDraws, i.plan.history.ExtraDraws);
}

// For a date in the file, the file's MAXMILLIONS draws take the place of the whole stored set: a
// stored sequence the file lacks is dropped. Draws of dates outside the file stay.
TEST(GameImport, TheExtraDrawsOfADateTheFileHoldsAreTheFiles) {
    const DrawHistory& h = WholeLife(GameId::Max).plan.history;
    const ExtraDraw& first = h.ExtraDraws.front();
    const Game& max = GameOf(GameId::Max);
    std::vector<int> numbers;
    // Positions run from 1: the seven numbers are at 1 to 7 and the bonus at 8. Repeating the
    // stored main draw leaves the MAXMILLIONS draws as the one difference.
    for (int p = 1; p <= 8; ++p) numbers.push_back(h.DrawArchive[first.draw][p]);
    // The file gives the date's main draw and one MAXMILLIONS draw of its own.
    const std::string text = testing::OfficialHeader(max) + testing::OfficialRow(max, first.draw, 0, numbers) +
                             testing::OfficialRow(max, first.draw, 1, {1, 2, 3, 4, 5, 6, 7});
    const ImportPlan plan = PlanImport(h, ParseResults(text, {.today = kToday}));
    ASSERT_TRUE(plan.problems.empty()) << FormatProblems("f", plan.problems);
    int before = 0;
    // Counts the date's stored MAXMILLIONS draws. If there were 3, sequence 1 is replaced and the
    // other 2 are dropped, so the list shrinks by before - 1.
    for (const ExtraDraw& e : h.ExtraDraws) before += e.draw == first.draw;
    EXPECT_EQ(plan.summary.extrasReplaced, 1);
    EXPECT_EQ(plan.summary.extrasChanged, 1);
    EXPECT_EQ(plan.summary.extrasDropped, before - 1);
    EXPECT_EQ(plan.history.ExtraDraws.size(), h.ExtraDraws.size() - static_cast<std::size_t>(before - 1));
    const ExtraDraw& now = plan.history.ExtraDraws.front();
    EXPECT_EQ(now.draw, first.draw);
    // The row gives seven numbers, and the bonus position holds 0 because a MAXMILLIONS draw has
    // no bonus.
    EXPECT_EQ(now.numbers, (Draw{{1, 2, 3, 4, 5, 6, 7, 0}}));
    EXPECT_EQ(now.sequence, 1);
}

TEST(GameHistoryFile, AGamesHistoryIsSavedBesideLottoSuper7sAndReadBack) {
    TempDir dir;
    for (const GameId id : {GameId::Max, GameId::Lotto649}) {
        const Game& game = GameOf(id);
        const std::string path = dir.File(game.fileName);
        const DrawHistory& h = WholeLife(id).plan.history;
        // A path without a file reads as None, not as an error. The second game also gets None
        // although the first game's file is already in the directory, so the two file names must
        // differ.
        EXPECT_EQ(ReadHistoryDatabase(path, id).status, Status::None);
        // The second argument is the history the caller believes is stored, the third the one to
        // store. Where there is no file yet, the starting history is the one that matches.
        const SaveResult saved = ReplaceHistoryInDatabase(path, StartingHistory(id), h);
        ASSERT_EQ(saved.status, SaveResult::Status::Saved) << saved.problem;
        const LoadedHistory back = ReadHistoryDatabase(path, id);
        ASSERT_EQ(back.status, Status::Loaded) << back.problem;
        EXPECT_EQ(back.history.DrawArchive, h.DrawArchive);
        EXPECT_EQ(back.history.Sources, h.Sources);
        EXPECT_EQ(back.history.ExtraDraws, h.ExtraDraws);
        EXPECT_EQ(back.history.game, h.game);
        // Saved again over a history that changed meanwhile: nothing is written.
        const std::string bytes = testing::FileBytes(path);
        // The file now holds h, so the starting history no longer matches what is stored and the
        // save is turned down.
        EXPECT_EQ(ReplaceHistoryInDatabase(path, StartingHistory(id), h).status, SaveResult::Status::ChangedElsewhere);
        EXPECT_EQ(testing::FileBytes(path), bytes);
    }
}

TEST(GameHistoryFile, OneGamesFileIsNeverReadAsAnothers) {
    TempDir dir;
    const std::string path = dir.File("history-max.sqlite");
    const DrawHistory& h = WholeLife(GameId::Max).plan.history;
    ASSERT_EQ(ReplaceHistoryInDatabase(path, StartingHistory(GameId::Max), h).status, SaveResult::Status::Saved);
    // Each file is told by the game it holds, before its version or tables,
    // which differ from game to game, are looked at.
    const LoadedHistory as649 = ReadHistoryDatabase(path, GameId::Lotto649);
    EXPECT_EQ(as649.status, Status::Unusable);
    EXPECT_EQ(as649.problem, "it holds the history of Lotto Max, not of Lotto 6/49");
    const LoadedHistory asSuper7 = ReadHistoryDatabase(path, GameId::Super7);
    EXPECT_EQ(asSuper7.status, Status::Unusable);
    EXPECT_EQ(asSuper7.problem, "it holds the history of Lotto Max, not of Lotto Super 7");
    // Lotto Super 7's file, of a later file version than the others', names no game.
    const std::string super7 = dir.File("history.sqlite");
    // Saving the initial history over itself still creates the file, which the reads below need.
    ASSERT_EQ(ReplaceHistoryInDatabase(super7, InitialHistory(), InitialHistory()).status, SaveResult::Status::Saved);
    for (const GameId other : {GameId::Max, GameId::Lotto649}) {
        const LoadedHistory read = ReadHistoryDatabase(super7, other);
        EXPECT_EQ(read.status, Status::Unusable);
        EXPECT_EQ(read.problem, "it holds the history of Lotto Super 7, not of " + std::string(GameOf(other).title));
    }
    // A Lotto Max file whose game table names another game.
    testing::RunSql(path, "UPDATE game SET name = '649'");
    // The file is asked for under its own game this time, so the refusal must come from the name
    // in the table and not from the path.
    const LoadedHistory renamed = ReadHistoryDatabase(path, GameId::Max);
    EXPECT_EQ(renamed.status, Status::Unusable);
    EXPECT_EQ(renamed.problem, "it holds the history of Lotto 6/49, not of Lotto Max");
}

// Each case spoils one value of a valid file and expects the reader to refuse the whole history.
// Ranges go by the draw's date: a 51 is outside 1..50 in draw 600, but outside 1..49 in draw 4,
// which is from 2009.
TEST(GameHistoryFile, WhatTheProgramNeverWritesIsRefused) {
    struct Case {
        const char* what;
        const char* sql;
        Status status;
        // Null where just the status is checked.
        const char* problem;
    } cases[] = {
        {"a date moved", "UPDATE draws SET date = '2009-09-26' WHERE draw = 0", Status::Unusable,
         "draw 0 is not dated 2009-09-25, the date of its draw"},
        {"a number out of every range", "UPDATE draws SET n3 = 51 WHERE draw = 600", Status::Unusable,
         "draw 600 has a number outside 1..50"},
        {"a 51 in 2009", "UPDATE draws SET n3 = 51 WHERE draw = 4", Status::Unusable,
         "draw 4 has a number outside 1..49"},
        {"a 50 before the range had it", "UPDATE draws SET n7 = 50 WHERE draw = 4", Status::Unusable,
         "draw 4 has a number outside 1..49"},
        {"an extra draw's sequence moved", "UPDATE extra_draws SET sequence = 9 WHERE rowid = 1", Status::Unusable,
         nullptr},
        {"a stand-in, which only Lotto Super 7 has", "UPDATE draws SET source = 0 WHERE draw = 3", Status::Unusable,
         "draw 3 has an unknown source"},
        {"a later version", "PRAGMA user_version = 3", Status::Inaccessible,
         "it was written by a later version of Morvane (file version 3)"},
    };
    // A new directory for each case keeps one case's damage out of the next, and lets the starting
    // history match when the file is saved.
    for (const Case& c : cases) {
        TempDir dir;
        const std::string path = dir.File("history-max.sqlite");
        DrawHistory h = WholeLife(GameId::Max).plan.history;
        // Draw 4 holds no 50 and keeps its numbers ascending when n7 becomes 50.
        h.DrawArchive[4] = Draw{{1, 2, 3, 4, 5, 6, 7, 8}};
        ASSERT_EQ(ReplaceHistoryInDatabase(path, StartingHistory(GameId::Max), h).status, SaveResult::Status::Saved);
        // RunSql returns an empty string when the statement succeeds. Without this check a
        // mistyped statement would leave the file valid and the failure would show up further
        // down.
        ASSERT_EQ(testing::RunSql(path, c.sql), "") << c.what;
        const LoadedHistory back = ReadHistoryDatabase(path, GameId::Max);
        EXPECT_EQ(back.status, c.status) << c.what;
        if (c.problem) EXPECT_EQ(back.problem, c.problem) << c.what;
    }
}

// Today's file of Lotto Super 7 opens as it is: no byte of it changes.
TEST(GameHistoryFile, LottoSuper7sFileOpensUnchanged) {
    TempDir dir;
    const std::string path = dir.File("history.sqlite");
    DrawHistory h = InitialHistory();
    h.DrawArchive[100] = Draw{{1, 2, 3, 4, 5, 6, 7, 8}};
    // The source is changed along with the numbers, so the read must bring back both columns of an
    // altered draw.
    h.Sources[100] = Provenance::Entered;
    ASSERT_EQ(ReplaceHistoryInDatabase(path, InitialHistory(), h).status, SaveResult::Status::Saved);
    const std::string bytes = testing::FileBytes(path);
    const LoadedHistory back = ReadHistoryDatabase(path, GameId::Super7);
    ASSERT_EQ(back.status, Status::Loaded) << back.problem;
    EXPECT_EQ(back.history.DrawArchive, h.DrawArchive);
    EXPECT_EQ(back.history.gameId, GameId::Super7);
    EXPECT_TRUE(back.history.ExtraDraws.empty());
    EXPECT_EQ(testing::FileBytes(path), bytes);
    // Its schema is still the one table of draws by index.
    EXPECT_EQ(testing::RunSql(path, "SELECT draw, n1, n2, n3, n4, n5, n6, n7, bonus, source FROM draws"), "");
    // A non-empty result is the error of a failed query: this table has no date column, unlike the
    // draws table of a Lotto Max file.
    EXPECT_NE(testing::RunSql(path, "SELECT date FROM draws"), "");
}

}  // namespace
}  // namespace morvane
