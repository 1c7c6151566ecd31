#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "exchange/HistoryFileSwap.h"
#include "history/HistoryDatabase.h"
#include "support/TempDir.h"
#include "support/TestHistories.h"

namespace morvane {
namespace {

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(HistoryFileSwap, ANewFileTakesTheWholeHistory) {
    testing::TempDir dir;
    const std::string path = dir.File("Morvane/history.sqlite");
    const DrawHistory after = testing::MadeUpHistory(798);
    ASSERT_EQ(ReplaceHistoryFile(path, InitialHistory(), after), "");
    const LoadedHistory loaded = ReadHistoryDatabase(path);
    ASSERT_EQ(loaded.status, LoadedHistory::Status::Loaded) << loaded.problem;
    EXPECT_EQ(loaded.history.DrawArchive, after.DrawArchive);
    EXPECT_FALSE(std::filesystem::exists(path + ".import"));
}

TEST(HistoryFileSwap, ASavedHistoryThatChangedMeanwhileIsLeftAsItIs) {
    testing::TempDir dir;
    const std::string path = dir.File("history.sqlite");
    const DrawHistory saved = testing::MadeUpHistory(200);
    ASSERT_EQ(SaveDrawToDatabase(path, saved, 0), "");
    const std::string before = Bytes(path);
    // Planned against the built-in history, which the file no longer holds.
    EXPECT_EQ(ReplaceHistoryFile(path, InitialHistory(), testing::MadeUpHistory(300)),
              "the saved history changed while the file was read");
    EXPECT_EQ(Bytes(path), before);
    EXPECT_EQ(ReplaceHistoryFile(path, saved, testing::MadeUpHistory(300)), "");
    EXPECT_EQ(ReadHistoryDatabase(path).history.DrawArchive.size(), 300u);
}

}  // namespace
}  // namespace morvane
