#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "history/HistoryDatabase.h"
#include "history/SaveDraw.h"
#include "support/TempDir.h"
#include "support/TestHistories.h"

namespace morvane {
namespace {

using testing::TempDir;

void Sql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

TEST(HistoryDatabase, NoFileMeansNoSavedHistoryAndCreatesNothing) {
    TempDir dir;
    const std::string path = dir.File("history.sqlite");
    EXPECT_EQ(ReadHistoryDatabase(path).status, LoadedHistory::Status::None);
    EXPECT_FALSE(std::filesystem::exists(path));
    std::ofstream(path).close();  // an empty file, as a first save that never began leaves
    EXPECT_EQ(ReadHistoryDatabase(path).status, LoadedHistory::Status::None);
}

TEST(HistoryDatabase, SavesReadBackAsTheSameHistory) {
    TempDir dir;
    const std::string path = dir.File("sub/folder/history.sqlite");
    DrawHistory h = InitialHistory();
    SaveDraw(h, 143, testing::MadeUpDraw(1));
    ASSERT_EQ(SaveDrawToDatabase(path, h, 143), "");  // a new file gets every draw
    SaveDraw(h, 100, testing::MadeUpDraw(2));
    ASSERT_EQ(SaveDrawToDatabase(path, h, 100), "");
    SaveDraw(h, 144, testing::MadeUpDraw(3));
    ASSERT_EQ(SaveDrawToDatabase(path, h, 144), "");
    const LoadedHistory back = ReadHistoryDatabase(path);
    ASSERT_EQ(back.status, LoadedHistory::Status::Loaded) << back.problem;
    EXPECT_EQ(back.history.DrawArchive, h.DrawArchive);
    EXPECT_EQ(back.history.DrawRing, h.DrawRing);
    EXPECT_EQ(back.history.RecentDraws, h.RecentDraws);
    EXPECT_EQ(back.history.RingHead, 41);
    EXPECT_EQ(back.history.RingWraps, 1);
    EXPECT_FALSE(std::filesystem::exists(path + "-journal"));
}

TEST(HistoryDatabase, InvalidHistoriesAreRefusedWithTheReason) {
    struct Case {
        const char* sql;
        const char* why;
    };
    const std::vector<Case> cases{
        {"UPDATE draws SET n3 = 48 WHERE draw = 7", "draw 7 has a number outside 1..47"},
        {"UPDATE draws SET bonus = 0 WHERE draw = 8", "draw 8 has a number outside 1..47"},
        {"UPDATE draws SET n1 = 300 WHERE draw = 9", "draw 9 has a number outside 1..47"},
        {"UPDATE draws SET n2 = 'x' WHERE draw = 9", "draw 9 has a number outside 1..47"},
        {"UPDATE draws SET n1 = n2 WHERE draw = 10", "draw 10 has regular numbers not strictly ascending"},
        {"UPDATE draws SET bonus = n4 WHERE draw = 11", "draw 11 has its bonus number among"},
        {"DELETE FROM draws WHERE draw = 50", "draw 50 is missing"},
        {"UPDATE draws SET draw = 1000 WHERE draw = 142", "draw 142 is missing"},
        {"DELETE FROM draws WHERE draw >= 103", "fewer than 104 draws"},
        {"DROP TABLE draws; CREATE TABLE other (x)", "no such table: draws"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        TempDir dir;
        const std::string path = dir.File("history.sqlite");
        ASSERT_EQ(SaveDrawToDatabase(path, InitialHistory(), 0), "");
        Sql(path, c.sql);
        const LoadedHistory loaded = ReadHistoryDatabase(path);
        EXPECT_EQ(loaded.status, LoadedHistory::Status::Unusable);
        EXPECT_NE(loaded.problem.find(c.why), std::string::npos) << loaded.problem;
    }
}

TEST(HistoryDatabase, MoreThan4679DrawsAreRefused) {
    TempDir dir;
    const std::string path = dir.File("history.sqlite");
    ASSERT_EQ(SaveDrawToDatabase(path, testing::MadeUpHistory(kMaxTotalDraws), 0), "");
    EXPECT_EQ(ReadHistoryDatabase(path).status, LoadedHistory::Status::Loaded);
    Sql(path, "INSERT INTO draws SELECT 4679, n1, n2, n3, n4, n5, n6, n7, bonus FROM draws WHERE draw = 0");
    const LoadedHistory loaded = ReadHistoryDatabase(path);
    EXPECT_EQ(loaded.status, LoadedHistory::Status::Unusable);
    EXPECT_EQ(loaded.problem, "it holds more than 4679 draws");
}

TEST(HistoryDatabase, AFailingSaveLeavesTheFileAsItWas) {
    TempDir dir;
    const std::string path = dir.File("history.sqlite");
    const DrawHistory before = InitialHistory();
    ASSERT_EQ(SaveDrawToDatabase(path, before, 0), "");
    // A file short of a row is rewritten whole within the save; the insert
    // of draw 1 fails half-way, after draw 0 was already written.
    Sql(path, "DELETE FROM draws WHERE draw = 142;"
              "CREATE TRIGGER full BEFORE INSERT ON draws WHEN NEW.draw = 1 "
              "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END");
    DrawHistory after = before;
    SaveDraw(after, 0, testing::MadeUpDraw(9));
    ASSERT_NE(after.DrawArchive[0][1], before.DrawArchive[0][1]);
    EXPECT_NE(SaveDrawToDatabase(path, after, 0).find("disk is full"), std::string::npos);
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*), (SELECT n1 FROM draws WHERE draw = 0) FROM draws", -1, &s, nullptr);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(s, 0), 142);
    EXPECT_EQ(sqlite3_column_int(s, 1), before.DrawArchive[0][1]);
    sqlite3_finalize(s);
    sqlite3_close(db);
}

TEST(HistoryDatabase, AFileMovedAsideKeepsItsContentAndAFreeName) {
    TempDir dir;
    const std::string path = dir.File("history.sqlite");
    std::string error;
    std::vector<std::string> kept;
    for (int i = 0; i < 2; ++i) {
        std::ofstream(path) << "copy " << i;
        std::ofstream(path + "-journal") << "journal " << i;
        kept.push_back(MoveDatabaseAside(path, error));
        ASSERT_FALSE(kept.back().empty()) << error;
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
