/*
 * Checks that a draw history goes into an SQLite file and comes back the same, and that a file
 * which breaks the expected form is refused and left byte for byte as it was. Many tests build a
 * good file, alter it with RunSql or raw writes, and judge the outcome by status, by a fragment of
 * the problem text and by comparing FileBytes before and after. Both save calls take the history
 * the caller started from besides the new one, and the file must still match that base, so a test
 * has to hand the right base from one save to the next. The write-failure tests count the writes
 * of a good save through FailingVfs, then repeat it with one chosen write failing.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "history/HistoryDatabase.h"
#include "history/HistoryFile.h"
#include "history/SaveDraw.h"
#include "support/FailingVfs.h"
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


// Writes h as the first history at path. The base is InitialHistory(), which a missing file is
// taken to hold, so path must not already hold some other history. A failing ASSERT_EQ leaves only
// this helper: the failure is recorded, but the calling test goes on.
void Create(const std::string& path, const DrawHistory& h) {
    const SaveResult r = ReplaceHistoryInDatabase(path, InitialHistory(), h);
    ASSERT_EQ(r.status, SaveResult::Status::Saved) << r.problem;
}

// A missing file is an ordinary first start, so the status is None and not an error. The existence
// check is needed because SQLite's default open mode creates a missing file, and a later read
// would then meet an empty one.
TEST(HistoryDatabase, NoFileMeansNoSavedHistoryAndCreatesNothing) {
    TempDir dir;
    const std::string path = dir.File("history.sqlite");
    EXPECT_EQ(ReadHistoryDatabase(path, GameId::Super7).status, Status::None);
    EXPECT_FALSE(std::filesystem::exists(path));
}

// Builds the file by three single-draw saves instead of one replace, so that adding a draw and
// changing an old one both pass through SaveDrawToDatabase. The path lies two folders deep, so the
// first save has to make the folders too.
TEST(HistoryDatabase, SavesReadBackAsTheSameHistoryWithTheirSources) {
    TempDir dir;
    const std::string path = dir.File("sub/folder/history.sqlite");
    DrawHistory h = InitialHistory();
    // The built-in history has draws 0..142, so 143 is appended first, 100 then replaces an old
    // draw, and 144 is appended last. 144 could not come before 143 without leaving a gap.
    for (const auto& [index, seed] : {std::pair{143, 1}, {100, 2}, {144, 3}}) {
        DrawHistory after = h;
        SaveDraw(after, index, testing::MadeUpDraw(seed));
        const SaveResult r = SaveDrawToDatabase(path, h, after, index);  // the first creates the file
        ASSERT_EQ(r.status, SaveResult::Status::Saved) << r.problem;
        // h is the base the file must match, so it moves on only after the save has succeeded.
        // With the old base the next round would be refused as ChangedElsewhere.
        h = std::move(after);
    }
    const LoadedHistory back = ReadHistoryDatabase(path, GameId::Super7);
    ASSERT_EQ(back.status, Status::Loaded) << back.problem;
    EXPECT_EQ(back.notWritable, "");
    EXPECT_EQ(back.history.DrawArchive, h.DrawArchive);
    EXPECT_EQ(back.history.Sources, h.Sources);
    EXPECT_EQ(back.history.Sources[100], Provenance::Entered);
    EXPECT_EQ(back.history.Sources[99], Provenance::StandIn);
    EXPECT_EQ(back.history.Sources[104], Provenance::Published);
    EXPECT_EQ(back.history.RecentDraws, h.RecentDraws);
    // 143 built-in draws and two appended ones make 145; the change of draw 100 adds none. 145 = 1
    // * 104 + 41 gives one wrap and head 41.
    EXPECT_EQ(back.history.RingHead, 41);
    EXPECT_EQ(back.history.RingWraps, 1);
    EXPECT_FALSE(std::filesystem::exists(path + "-journal"));
}

// Overwrites 600 bytes in the middle of the file's second page.
void SmashSecondPage(const std::string& path) {
    // Opening with in and out together keeps the existing content; out alone would truncate the
    // file. The bytes 5096..5695 are overwritten, inside the second page at 4096..8191, so the
    // header on the first page stays readable and the damage has to be found by the integrity
    // check.
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(4096 + 1000);
    f << std::string(600, '\x5a');
}

// Each case spoils a good file in one way, and the read must answer Unusable with the matching
// reason, quickly and without writing. SQL stored in the file, such as a view or trigger, has to
// be noticed from the schema before draws is queried, since querying it would already run that
// SQL.
TEST(HistoryDatabase, FilesNotAsTheProgramWritesThemAreRefusedWithoutRunningTheirSql) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> change;
        const char* why;
    };
    // Wraps an SQL text as a change for the table below. RunSql returns an empty string on success
    // and the error text otherwise, so a statement that fails is reported here and not mistaken
    // for a refused file.
    auto sql = [](const char* text) {
        return [text](const std::string& path) { ASSERT_EQ(RunSql(path, text), ""); };
    };
    // Several cases sit just past a limit or get round a simpler check. Moving draw 142 to 1000
    // keeps the count at 143, so only a check of the numbering finds the hole; deleting from 103
    // on leaves draws 0..102, which is 103, one too few. SQLite stores 'x' and 2.5 in an INTEGER
    // column as they are, so the type of each value must be checked as well as its range. The
    // endless view sorts by random(), which yields no first row until all are made, so a limit on
    // rows read would not end it.
    const std::vector<Case> cases{
        {"number too large", sql("UPDATE draws SET n3 = 48 WHERE draw = 7"), "draw 7 has a number outside 1..47"},
        {"bonus zero", sql("UPDATE draws SET bonus = 0 WHERE draw = 8"), "draw 8 has a number outside 1..47"},
        {"text for a number", sql("UPDATE draws SET n2 = 'x' WHERE draw = 9"), "draw 9 has a number outside"},
        {"not ascending", sql("UPDATE draws SET n1 = n2 WHERE draw = 10"), "draw 10 has regular numbers not"},
        {"bonus among", sql("UPDATE draws SET bonus = n4 WHERE draw = 11"), "draw 11 has its bonus number among"},
        {"unknown source", sql("UPDATE draws SET source = 7 WHERE draw = 12"), "draw 12 has an unknown source"},
        {"a real for a number", sql("UPDATE draws SET n7 = 2.5 WHERE draw = 13"), "draw 13 has a number outside 1..47"},
        {"text for a source", sql("UPDATE draws SET source = 'x' WHERE draw = 14"), "draw 14 has an unknown source"},
        {"missing draw", sql("DELETE FROM draws WHERE draw = 50"), "draw 50 is missing"},
        {"moved draw", sql("UPDATE draws SET draw = 1000 WHERE draw = 142"), "draw 142 is missing"},
        {"too few", sql("DELETE FROM draws WHERE draw >= 103"), "fewer than 104 draws"},
        {"no draws table", sql("DROP TABLE draws; CREATE TABLE other (x)"), "holds the table other"},
        {"a view named draws that never ends",
         sql("DROP TABLE draws; CREATE VIEW draws AS WITH RECURSIVE r(i) AS "
             "(SELECT 0 UNION ALL SELECT i + 1 FROM r) SELECT i AS draw, 1 AS n1, 2 AS n2, 3 AS n3, 4 AS n4, "
             "5 AS n5, 6 AS n6, 7 AS n7, 8 AS bonus, 0 AS source FROM r ORDER BY random()"),
         "holds the view draws"},
        {"a trigger that swallows inserts",
         sql("CREATE TRIGGER swallow BEFORE INSERT ON draws BEGIN SELECT RAISE(IGNORE); END"),
         "holds the trigger swallow"},
        {"a trigger that changes other rows",
         sql("CREATE TRIGGER spoil AFTER UPDATE ON draws BEGIN UPDATE draws SET n1 = 99 WHERE draw = 0; END"),
         "holds the trigger spoil"},
        {"an index", sql("CREATE INDEX by_n1 ON draws (n1)"), "holds the index by_n1"},
        {"an extra column", sql("ALTER TABLE draws ADD COLUMN note TEXT"), "unknown column note"},
        {"a wrong column type",
         sql("CREATE TABLE d2 (draw INTEGER PRIMARY KEY, n1 INTEGER NOT NULL, n2 INTEGER NOT NULL,"
             " n3 TEXT NOT NULL, n4 INTEGER NOT NULL, n5 INTEGER NOT NULL, n6 INTEGER NOT NULL,"
             " n7 INTEGER NOT NULL, bonus INTEGER NOT NULL, source INTEGER NOT NULL);"
             "INSERT INTO d2 SELECT * FROM draws; DROP TABLE draws; ALTER TABLE d2 RENAME TO draws"),
         "column n3 is not a plain integer"},
        {"a check in the table",
         sql("CREATE TABLE d2 (draw INTEGER PRIMARY KEY, n1 INTEGER NOT NULL, n2 INTEGER NOT NULL,"
             " n3 INTEGER NOT NULL, n4 INTEGER NOT NULL, n5 INTEGER NOT NULL, n6 INTEGER NOT NULL,"
             " n7 INTEGER NOT NULL, bonus INTEGER NOT NULL, source INTEGER NOT NULL CHECK (source < 3));"
             "INSERT INTO d2 SELECT * FROM draws; DROP TABLE draws; ALTER TABLE d2 RENAME TO draws"),
         "not defined as Morvane defines it"},
        {"write-ahead-log mode", sql("PRAGMA journal_mode=WAL"), "write-ahead-log"},
        {"corrupt bytes", SmashSecondPage, "integrity check failed"},
        {"not a database",
         [](const std::string& path) { std::ofstream(path) << std::string(5000, 'x'); }, "not a database"},
        {"a file of 65 MB",
         [](const std::string& path) { std::filesystem::resize_file(path, std::uintmax_t{65} << 20); },
         "far larger than a draw history"},
        {"4680 draws",
         [](const std::string& path) {
             // The query yields 143..4679, which with the existing draws 0..142 makes 4680, one
             // above the limit. The numbers are in range, ascending and without a repeat, so only
             // the count can be the reason for the refusal.
             ASSERT_EQ(RunSql(path, "WITH RECURSIVE r(i) AS (SELECT 143 UNION ALL SELECT i + 1 FROM r WHERE i < 4679)"
                                    " INSERT INTO draws SELECT i, 1, 2, 3, 4, 5, 6, 7, 8, 2 FROM r"),
                       "");
         },
         "more than 4679 draws"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir.File("history.sqlite");
        Create(path, InitialHistory());
        c.change(path);
        // Taken after the change and before the read, so the comparison below shows only what the
        // read itself did.
        const std::string bytes = FileBytes(path);
        // The clock starts after FileBytes, so copying the 65 MB file does not count. The limit of
        // one second turns a read that is caught in the endless view or works through the huge
        // file into a failure, provided it returns at all.
        const auto start = std::chrono::steady_clock::now();
        const LoadedHistory loaded = ReadHistoryDatabase(path, GameId::Super7);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        EXPECT_EQ(loaded.status, Status::Unusable);
        // c.why is only a fragment of the message; the rest of the wording may change without
        // breaking the case.
        EXPECT_NE(loaded.problem.find(c.why), std::string::npos) << loaded.problem;
        EXPECT_EQ(FileBytes(path), bytes) << "the read wrote to the file";
    }
}

// A file from a later version may be perfectly good, so it is Inaccessible and not Unusable like a
// bad one. A replace must refuse it as well, though the base it is given is the very history the
// file was created with.
TEST(HistoryDatabase, AFileOfALaterVersionIsLeftAlone) {
    TempDir dir;
    const std::string path = dir.File("history.sqlite");
    Create(path, EnteredHistory());
    // Only the version number changes; the tables stay as this version wrote them. The refusal
    // therefore rests on user_version and not on an unknown layout.
    ASSERT_EQ(RunSql(path, "PRAGMA user_version = " + std::to_string(kHistoryFileVersion + 1)), "");
    const std::string bytes = FileBytes(path);
    const LoadedHistory loaded = ReadHistoryDatabase(path, GameId::Super7);
    EXPECT_EQ(loaded.status, Status::Inaccessible);
    EXPECT_NE(loaded.problem.find("later version"), std::string::npos) << loaded.problem;
    const DrawHistory h = EnteredHistory();
    // The base h equals the stored draws, so a mere comparison of histories would let this replace
    // through. Failed, not ChangedElsewhere, shows that the version stopped it.
    EXPECT_EQ(ReplaceHistoryInDatabase(path, h, InitialHistory()).status, SaveResult::Status::Failed);
    EXPECT_EQ(FileBytes(path), bytes);
}

// The triggers would make a save go wrong without an SQL error: RAISE(IGNORE) silently drops the
// row's update, and the second trigger alters draws 0..99 while draw 120 is being saved. So the
// save has to look for a trigger before it writes, and not rely on SQLite reporting a failure.
TEST(HistoryDatabase, ASaveIntoAFileWithSqlOfItsOwnWritesNothing) {
    for (const char* trigger :
         {"CREATE TRIGGER swallow BEFORE UPDATE ON draws BEGIN SELECT RAISE(IGNORE); END",
          "CREATE TRIGGER spoil AFTER UPDATE ON draws BEGIN UPDATE draws SET n1 = 1 WHERE draw < 100; END"}) {
        SCOPED_TRACE(trigger);
        TempDir dir;
        const std::string path = dir.File("history.sqlite");
        const DrawHistory before = InitialHistory();
        Create(path, before);
        ASSERT_EQ(RunSql(path, trigger), "");
        const std::string bytes = FileBytes(path);
        DrawHistory after = before;
        SaveDraw(after, 120, testing::MadeUpDraw(5));
        const SaveResult r = SaveDrawToDatabase(path, before, after, 120);
        EXPECT_EQ(r.status, SaveResult::Status::Failed);
        EXPECT_NE(r.problem.find("trigger"), std::string::npos) << r.problem;
        EXPECT_EQ(FileBytes(path), bytes);
    }
}

// Plays two running copies of the program on one file. A save succeeds only if the file still
// equals the base its caller started from; otherwise it returns ChangedElsewhere and leaves the
// other copy's draws in place.
TEST(HistoryDatabase, TwoCopiesDoNotOverwriteEachOther) {
    TempDir dir;
    const std::string path = dir.File("history.sqlite");
    // Both copies start from no file, that is from the built-in history.
    const DrawHistory start = InitialHistory();
    DrawHistory a = start, b = start;
    SaveDraw(a, 143, testing::MadeUpDraw(10));
    // With no file yet, the built-in history counts as its content, so start is a valid base. From
    // here on the file has 144 draws, and the save of b, still based on the 143 of start, is
    // refused.
    ASSERT_EQ(SaveDrawToDatabase(path, start, a, 143).status, SaveResult::Status::Saved);
    SaveDraw(b, 143, testing::MadeUpDraw(11));
    EXPECT_EQ(SaveDrawToDatabase(path, start, b, 143).status, SaveResult::Status::ChangedElsewhere);
    // A change of an old draw is caught as well, not only a change of size.
    DrawHistory a2 = a;
    // Draw 60 is replaced, so the file keeps its 144 draws. The stale copy then changes draw 61,
    // another row, and is still refused: the whole base is compared, not just the count or the row
    // being saved.
    SaveDraw(a2, 60, testing::MadeUpDraw(12));
    ASSERT_EQ(SaveDrawToDatabase(path, a, a2, 60).status, SaveResult::Status::Saved);
    DrawHistory stale = a;
    SaveDraw(stale, 61, testing::MadeUpDraw(13));
    EXPECT_EQ(SaveDrawToDatabase(path, a, stale, 61).status, SaveResult::Status::ChangedElsewhere);
    // An import in between is caught the same way.
    const DrawHistory imported = testing::MadeUpHistory(300);
    ASSERT_EQ(ReplaceHistoryInDatabase(path, a2, imported).status, SaveResult::Status::Saved);
    DrawHistory late = a2;
    SaveDraw(late, 144, testing::MadeUpDraw(14));
    EXPECT_EQ(SaveDrawToDatabase(path, a2, late, 144).status, SaveResult::Status::ChangedElsewhere);
    const LoadedHistory file = ReadHistoryDatabase(path, GameId::Super7);
    ASSERT_EQ(file.status, Status::Loaded);
    // The refused save of late left no trace: the file holds exactly the imported 300 draws.
    EXPECT_EQ(file.history.DrawArchive, imported.DrawArchive);
    EXPECT_EQ(file.history.Sources, imported.Sources);
}

// Covers the base check of a replace in three states: no file, a matching file and a file that has
// moved on. A last step shows that the new history is validated too.
TEST(HistoryDatabase, AReplaceChecksWhatTheFileHolds) {
    TempDir dir;
    const std::string path = dir.File("new/folder/history.sqlite");
    const DrawHistory entered = EnteredHistory();
    // Without a file only the built-in history is a valid base. entered differs from it, so
    // something must have removed the file in the meantime, and the refusal must create neither
    // file nor folder content.
    EXPECT_EQ(ReplaceHistoryInDatabase(path, entered, InitialHistory()).status,
              SaveResult::Status::ChangedElsewhere);
    EXPECT_FALSE(std::filesystem::exists(path));
    Create(path, entered);
    // Fewer draws than the file holds: the replace must also remove the rows from draw 110 on, or
    // the read back would not equal shorter.
    const DrawHistory shorter = testing::MadeUpHistory(110);
    ASSERT_EQ(ReplaceHistoryInDatabase(path, entered, shorter).status, SaveResult::Status::Saved);
    EXPECT_EQ(ReadHistoryDatabase(path, GameId::Super7).history.DrawArchive, shorter.DrawArchive);
    EXPECT_EQ(ReplaceHistoryInDatabase(path, entered, InitialHistory()).status,
              SaveResult::Status::ChangedElsewhere);
    DrawHistory invalid = shorter;
    // Positions 1..7 are the regular numbers and 8 is the bonus, so the bonus of the last draw now
    // repeats a regular number. The base matches the file, so the result is Failed with the draw
    // named, not ChangedElsewhere.
    invalid.DrawArchive[109][8] = invalid.DrawArchive[109][1];
    const SaveResult r = ReplaceHistoryInDatabase(path, shorter, invalid);
    EXPECT_EQ(r.status, SaveResult::Status::Failed);
    EXPECT_NE(r.problem.find("draw 109"), std::string::npos) << r.problem;
}

// A version-0 file has no source column. Reading it adds the column in the file itself, so this is
// a read that writes; the sources are worked out from the draws, and the draws stay as they were.
TEST(HistoryDatabase, AFileOfVersion0GainsTheSourcesAndKeepsEveryDraw) {
    TempDir dir;
    const std::string path = dir.File("history.sqlite");
    const DrawHistory old = EnteredHistory();
    testing::WriteVersion0File(path, old);
    // find returns 0 because the error text begins with these words: the column is really missing
    // before the read.
    ASSERT_EQ(RunSql(path, "SELECT source FROM draws").find("no such column"), 0u);
    const LoadedHistory loaded = ReadHistoryDatabase(path, GameId::Super7);
    ASSERT_EQ(loaded.status, Status::Loaded) << loaded.problem;
    EXPECT_EQ(loaded.history.DrawArchive, old.DrawArchive);
    EXPECT_EQ(loaded.history.Sources, old.Sources);  // built-in draws keep theirs, the others are entered
    EXPECT_EQ(RunSql(path, "SELECT source FROM draws"), "");
    // The second read finds the sources already stored, and they must equal those worked out by
    // the first.
    const LoadedHistory again = ReadHistoryDatabase(path, GameId::Super7);
    EXPECT_EQ(again.history.Sources, old.Sources);
    // A save into a version-0 file that was never read migrates it as well.
    testing::WriteVersion0File(path, old);
    DrawHistory after = old;
    SaveDraw(after, 144, testing::MadeUpDraw(20));
    ASSERT_EQ(SaveDrawToDatabase(path, old, after, 144).status, SaveResult::Status::Saved);
    EXPECT_EQ(ReadHistoryDatabase(path, GameId::Super7).history.Sources, after.Sources);
}

// Each write of a replace fails in turn, the last at the commit's final
// page: the file is left byte for byte as it was.
TEST(HistoryDatabase, AReplaceIsAllOrNothing) {
    TempDir dir;
    const std::string path = dir.File("history.sqlite");
    const DrawHistory before = EnteredHistory();
    Create(path, before);
    const std::string bytes = FileBytes(path);
    // The largest history makes the replace touch many pages, which gives enough writes to fail
    // one early, in the middle and at the end.
    const DrawHistory after = testing::MadeUpHistory(kMaxTotalDraws);
    testing::FailingVfs vfs;
    // 0 lets every write succeed, so this run only counts them. Writes are numbered from 1, and
    // the last one has the number writes.
    vfs.FailWrite(0);
    ASSERT_EQ(ReplaceHistoryInDatabase(path, before, after).status, SaveResult::Status::Saved);
    const int writes = vfs.Writes();
    // With more than 10 writes the six chosen numbers are all different: for 11 they are 1, 2, 5,
    // 9, 10 and 11.
    ASSERT_GT(writes, 10);
    for (int failing : {1, 2, writes / 2, writes - 2, writes - 1, writes}) {
        SCOPED_TRACE(failing);
        // The counting run has already replaced the content, so each round puts the old bytes back
        // first; otherwise before would not match the file and the save would end as
        // ChangedElsewhere without a write.
        std::filesystem::remove(path);
        std::ofstream(path, std::ios::binary) << bytes;
        vfs.FailWrite(failing);
        const SaveResult r = ReplaceHistoryInDatabase(path, before, after);
        EXPECT_EQ(r.status, SaveResult::Status::Failed);
        EXPECT_NE(r.problem.find("full"), std::string::npos) << r.problem;
        EXPECT_EQ(FileBytes(path), bytes);
        EXPECT_FALSE(std::filesystem::exists(path + "-journal"));
    }
}

// Files in the folder besides the history itself.
std::vector<std::string> OtherFiles(const TempDir& dir, const std::string& name) {
    std::vector<std::string> others;
    // File("") names the folder itself. The order of directory_iterator is unspecified, so the
    // result suits a comparison with an empty list but not with a fixed sequence.
    for (const auto& entry : std::filesystem::directory_iterator(dir.File("")))
        if (entry.path().filename() != name) others.push_back(entry.path().filename().string());
    return others;
}

// What stands where the history file belongs but holds no history is never
// taken for "nothing saved yet": it is reported, and no save goes into it.
TEST(HistoryDatabase, WhatHoldsNoHistoryIsReportedAndNothingIsSavedIntoIt) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        Status status;
        const char* why;
    };
    // The kind of file has to be checked before it is opened: opening a pipe for reading waits for
    // a writer, and an empty file is a valid empty database to SQLite. A link to nowhere looks
    // absent to a check that follows links, so it needs one that does not.
    const std::vector<Case> cases{
        {"an empty file", [](const std::string& p) { std::ofstream(p).close(); }, Status::Unusable,
         "it is empty (0 bytes)"},
        {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }, Status::Unusable,
         "it is a folder, not a file"},
        {"a named pipe", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, Status::Unusable,
         "it is not a regular file"},
        {"a database without tables", [](const std::string& p) { ASSERT_EQ(RunSql(p, "PRAGMA user_version = 1"), ""); },
         Status::Unusable, "it holds no draws table"},
        {"a link to nowhere",
         [](const std::string& p) { std::filesystem::create_symlink(p + ".gone", p); }, Status::Inaccessible,
         ".sqlite.gone, which does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir.File("history.sqlite");
        c.make(path);
        // symlink_status does not follow a link, so the dangling link is recorded as a link and
        // not as a missing file.
        const auto kind = std::filesystem::symlink_status(path).type();
        const LoadedHistory loaded = ReadHistoryDatabase(path, GameId::Super7);
        EXPECT_EQ(loaded.status, c.status);
        EXPECT_NE(loaded.problem.find(c.why), std::string::npos) << loaded.problem;
        // This is the same call a first save makes. It would succeed if the path were taken for
        // free, so the refusal shows that it was not.
        const SaveResult r = ReplaceHistoryInDatabase(path, InitialHistory(), EnteredHistory());
        EXPECT_EQ(r.status, SaveResult::Status::Failed) << r.problem;
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), kind);
        // Only the empty file and the database without tables are regular. A query on the others
        // would fail, wait on the pipe or create the link's target.
        if (kind == std::filesystem::file_type::regular)
            EXPECT_EQ(RunSql(path, "SELECT * FROM draws").find("no such table"), 0u);
        // The link's target would lie in this same folder, so this also shows that no save went
        // through the link.
        EXPECT_EQ(OtherFiles(dir, "history.sqlite"), std::vector<std::string>{});
    }
}

// The first save writes a private temporary file and puts it in place
// whole: whichever write fails, there is no file after it, not even an empty
// one, and nothing else is left behind.
TEST(HistoryDatabase, TheFileIsCreatedWholeAndForItsOwnerOnly) {
    TempDir dir;
    const std::string path = dir.File("history.sqlite");
    const DrawHistory after = EnteredHistory();
    testing::FailingVfs vfs;
    vfs.FailWrite(0);
    Create(path, after);
    const int writes = vfs.Writes();
    ASSERT_GE(writes, 3);
    // The new file's journal is kept in memory: every write is one of its own pages.
    EXPECT_EQ(static_cast<std::uintmax_t>(writes) * 4096, std::filesystem::file_size(path));
    // Exactly 0600: the file must not keep wider rights from the temporary file it was written as.
    EXPECT_EQ(std::filesystem::status(path).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(OtherFiles(dir, "history.sqlite"), std::vector<std::string>{});
    // A first save needs few writes, so each one is made to fail in turn instead of a selection.
    for (int failing = 1; failing <= writes; ++failing) {
        SCOPED_TRACE(failing);
        // Removes the file of the counting run, so that each round is a first save again.
        std::filesystem::remove(path);
        vfs.FailWrite(failing);
        const SaveResult r = ReplaceHistoryInDatabase(path, InitialHistory(), after);
        EXPECT_EQ(r.status, SaveResult::Status::Failed);
        EXPECT_NE(r.problem.find("full"), std::string::npos) << r.problem;
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_EQ(OtherFiles(dir, "history.sqlite"), std::vector<std::string>{});
    }
    // After the failures an ordinary first save must still work, so nothing they left stands in
    // its way.
    vfs.FailWrite(0);
    Create(path, after);
    const LoadedHistory back = ReadHistoryDatabase(path, GameId::Super7);
    ASSERT_EQ(back.status, Status::Loaded) << back.problem;
    EXPECT_EQ(back.history.DrawArchive, after.DrawArchive);
}

// Two files are moved aside one after the other, and the second must get a name of its own and not
// overwrite the first. The content is plain text, so the move may not depend on the file being a
// readable database.
TEST(HistoryDatabase, AFileMovedAsideKeepsItsContentAndAFreeName) {
    TempDir dir;
    const std::string path = dir.File("history.sqlite");
    std::vector<std::string> kept;
    for (int i = 0; i < 2; ++i) {
        std::ofstream(path) << "copy " << i;
        // SQLite finds a journal by its name. One left behind could be rolled back into the next
        // file created at path, so it has to move along under the matching name.
        std::ofstream(path + "-journal") << "journal " << i;
        const Checked<std::string> moved = MoveDatabaseAside(path);
        ASSERT_TRUE(moved) << moved.error();
        kept.push_back(*moved);
        EXPECT_NE(kept.back().find("history.sqlite.unreadable-20"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_TRUE(std::filesystem::exists(kept.back() + "-journal"));
    }
    EXPECT_NE(kept[0], kept[1]);
    std::ifstream first(kept[0]);
    std::string text;
    std::getline(first, text);
    EXPECT_EQ(text, "copy 0");
}

}  // namespace
}  // namespace morvane
