/*
 * Runs ReplaceHistoryFile against real database files in a temporary folder and reads the results
 * back with ReadHistoryDatabase. A swap is given the history the caller believes is saved and the
 * one to put in its place; an empty string means it went through, other text is the reason it did
 * not. The tests cover a first write, a refusal when the file holds another history, and a process
 * killed while it swaps.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>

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
    // No file exists yet, so the built-in history is the one to name as saved.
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
    // Bytes are compared, not draws, so that a refusal which touched the file at all would show.
    const std::string before = Bytes(path);
    // Planned against the built-in history, which the file no longer holds.
    EXPECT_EQ(ReplaceHistoryFile(path, InitialHistory(), testing::MadeUpHistory(300)),
              "the saved history changed while the file was read");
    EXPECT_EQ(Bytes(path), before);
    EXPECT_EQ(ReplaceHistoryFile(path, saved, testing::MadeUpHistory(300)), "");
    EXPECT_EQ(ReadHistoryDatabase(path).history.DrawArchive.size(), 300u);
}

// A process that swaps two histories back and forth is killed at random
// moments: the file then always holds one of them, whole.
TEST(HistoryFileSwap, AKillAtAnyMomentLeavesOneWholeHistory) {
    testing::TempDir dir;
    const std::string path = dir.File("history.sqlite");
    const DrawHistory a = testing::MadeUpHistory(798), b = testing::MadeUpHistory(kMaxTotalDraws);
    ASSERT_EQ(ReplaceHistoryFile(path, InitialHistory(), a), "");
    std::mt19937 random(9);
    for (int round = 0; round < 20; ++round) {
        const pid_t child = fork();
        if (child == 0) {
            // The last kill may have left either history, so the child has to look. The two differ
            // in length, 798 draws against kMaxTotalDraws, so the size tells them apart.
            bool holdsA = ReadHistoryDatabase(path).history.DrawArchive.size() == a.DrawArchive.size();
            for (;;) {
                // _exit leaves without going back into the test code copied by fork; the parent
                // then sees a normal exit and fails the round.
                if (!ReplaceHistoryFile(path, holdsA ? a : b, holdsA ? b : a).empty()) _exit(1);
                holdsA = !holdsA;
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 60000));
        kill(child, SIGKILL);
        int status = 0;
        // Once the child is reaped no writer is left, so the read below sees the file just as the
        // kill left it.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the swapping ended by itself";
        const LoadedHistory loaded = ReadHistoryDatabase(path);
        ASSERT_EQ(loaded.status, LoadedHistory::Status::Loaded) << loaded.problem;
        ASSERT_TRUE(loaded.history.DrawArchive == a.DrawArchive || loaded.history.DrawArchive == b.DrawArchive)
            << "round " << round << ": " << loaded.history.DrawArchive.size() << " draws";
    }
}

}  // namespace
}  // namespace morvane
