// A history file that cannot be written, or not read at all, is never taken
// for a bad one: what can be read is used, nothing is written, and the file
// and its journal stay as they are. The cases run as the user nobody, since
// the tests run as root, whom file modes do not stop.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "history/HistoryDatabase.h"
#include "history/SaveDraw.h"
#include "support/HistoryFiles.h"
#include "support/TempDir.h"
#include "support/TestHistories.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using testing::FileBytes;

// Leaves a journal as a save killed half-way leaves it: the transaction
// marks every draw imported, and its pages have spilled into the file.
void LeaveHotJournal(const std::string& path) {
    const pid_t child = fork();
    if (child == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_exec(db, "PRAGMA cache_size = 1; BEGIN; UPDATE draws SET source = 3;", nullptr, nullptr, nullptr);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
}

// What the unprivileged child found: the read's outcome and a save's.
struct Outcome {
    LoadedHistory::Status status;
    bool sameHistory;
    std::string notWritable;
    SaveResult::Status save;
    std::string text;  // everything, for failure messages
};

Outcome ReadAndSaveUnprivileged(const std::string& path, const DrawHistory& expected) {
    const std::string text = testing::RunUnprivileged([&] {
        const LoadedHistory loaded = ReadHistoryDatabase(path, GameId::Super7);
        SaveResult save{SaveResult::Status::Failed, "not tried"};
        if (loaded.status == LoadedHistory::Status::Loaded) {
            DrawHistory after = loaded.history;
            SaveDraw(after, 110, testing::MadeUpDraw(77));
            save = SaveDrawToDatabase(path, loaded.history, after, 110);
        }
        const bool same = loaded.history.DrawArchive == expected.DrawArchive &&
                          loaded.history.Sources == expected.Sources;
        return std::to_string(static_cast<int>(loaded.status)) + (same ? "1" : "0") +
               std::to_string(static_cast<int>(save.status)) + loaded.notWritable + "\n" + loaded.problem +
               "\n" + save.problem;
    });
    if (text.starts_with("SKIP:") || text.size() < 3) return {LoadedHistory::Status::None, false, text, {}, text};
    return {static_cast<LoadedHistory::Status>(text[0] - '0'), text[1] == '1', text.substr(3, text.find('\n') - 3),
            static_cast<SaveResult::Status>(text[2] - '0'), text};
}

TEST(HistoryFileAccess, AFileThatCannotBeWrittenIsReadAndLeftAsItIs) {
    struct Case {
        const char* what;
        bool version0;
        bool hotJournal;
        fs::perms file, folder;
        LoadedHistory::Status status;
    };
    constexpr auto ro = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    constexpr auto rx = ro | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    constexpr auto all = fs::perms::all;
    const std::vector<Case> cases{
        {"read-only file", false, false, ro, all, LoadedHistory::Status::Loaded},
        {"read-only folder", false, false, all, rx, LoadedHistory::Status::Loaded},
        {"hot journal, read-only file", false, true, ro, all, LoadedHistory::Status::Loaded},
        {"hot journal, read-only file and folder", false, true, ro, rx, LoadedHistory::Status::Loaded},
        {"version 0, read-only file", true, false, ro, all, LoadedHistory::Status::Loaded},
        {"unreadable file", false, false, fs::perms::none, all, LoadedHistory::Status::Inaccessible},
    };
    const DrawHistory saved = testing::MadeUpHistory(kMaxTotalDraws);
    // A version-0 file's sources are derived: none of these draws is built in.
    const DrawHistory derived = HistoryFromArchive(saved.DrawArchive);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TempDir dir;
        const std::string folder = dir.File("data"), path = dir.File("data/history.sqlite");
        fs::create_directory(folder);
        fs::permissions(dir.File(""), rx);
        if (c.version0) {
            testing::WriteVersion0File(path, saved);
        } else {
            ASSERT_EQ(ReplaceHistoryInDatabase(path, InitialHistory(), saved).status, SaveResult::Status::Saved);
        }
        const std::string clean = FileBytes(path);
        if (c.hotJournal) {
            LeaveHotJournal(path);
            ASSERT_TRUE(fs::exists(path + "-journal"));
            ASSERT_NE(FileBytes(path), clean) << "the killed save's pages did not reach the file";
        }
        const std::string bytes = FileBytes(path), journal = FileBytes(path + "-journal");
        fs::permissions(path, c.file);
        // The files are created 0600 for their owner; the child that stands
        // for that owner reads the journal through the others' bits.
        if (c.hotJournal) fs::permissions(path + "-journal", ro);
        fs::permissions(folder, c.folder);
        const Outcome o = ReadAndSaveUnprivileged(path, c.version0 ? derived : saved);
        if (o.text.starts_with("SKIP:")) GTEST_SKIP() << o.text;
        EXPECT_EQ(o.status, c.status) << o.text;
        if (c.status == LoadedHistory::Status::Loaded) {
            EXPECT_TRUE(o.sameHistory) << o.text;
            EXPECT_NE(o.notWritable, "") << o.text;
            EXPECT_EQ(o.save, SaveResult::Status::Failed) << o.text;
        }
        EXPECT_EQ(FileBytes(path), bytes);
        EXPECT_EQ(FileBytes(path + "-journal"), journal);
        EXPECT_FALSE(fs::exists(path + ".unreadable-"));
        fs::permissions(folder, all);
    }
}

TEST(HistoryFileAccess, AJournalLeftByAKilledSaveIsRolledBackWhenTheFileCanBeWritten) {
    testing::TempDir dir;
    const std::string path = dir.File("history.sqlite");
    const DrawHistory saved = testing::MadeUpHistory(kMaxTotalDraws);
    ASSERT_EQ(ReplaceHistoryInDatabase(path, InitialHistory(), saved).status, SaveResult::Status::Saved);
    const std::string clean = FileBytes(path);
    LeaveHotJournal(path);
    const LoadedHistory loaded = ReadHistoryDatabase(path, GameId::Super7);
    ASSERT_EQ(loaded.status, LoadedHistory::Status::Loaded) << loaded.problem;
    EXPECT_EQ(loaded.notWritable, "");
    EXPECT_EQ(loaded.history.Sources, saved.Sources);
    EXPECT_EQ(FileBytes(path), clean);
    EXPECT_FALSE(fs::exists(path + "-journal"));
}

}  // namespace
}  // namespace morvane
