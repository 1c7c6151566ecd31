// A process that saves (or replaces the whole history) in a loop is killed at
// random moments; each time the database must open and hold the history from
// just before or just after the save that was interrupted.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include "history/HistoryDatabase.h"
#include "support/SaveSequence.h"
#include "support/TempDir.h"

namespace morvane {
namespace {

using namespace std::chrono;

// Runs the saver from save `start` for `lifetime`, kills it and returns the
// last save it had begun (`start` when none).
int RunAndKill(const std::string& path, int start, microseconds lifetime, const char* mode) {
    int out[2];
    if (pipe(out) != 0) ADD_FAILURE() << "pipe";
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        const std::string from = std::to_string(start);
        execl(CRASH_SAVER, CRASH_SAVER, path.c_str(), from.c_str(), mode, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::this_thread::sleep_for(lifetime);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the saver ended by itself with " << WEXITSTATUS(status);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    close(out[0]);
    int last = start;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto nl = text.find('\n', at);
        if (nl == std::string::npos) break;
        last = std::stoi(text.substr(at, nl - at));
        at = nl + 1;
    }
    return last;
}

bool SameHistory(const DrawHistory& a, const DrawHistory& b) {
    return a.DrawArchive == b.DrawArchive && a.Sources == b.Sources && a.DrawRing == b.DrawRing &&
           a.RecentDraws == b.RecentDraws && a.TotalDraws == b.TotalDraws;
}

// Whether the file holds what save k (0: none yet) leaves.
using Holds = std::function<bool(const LoadedHistory&, int k)>;

void KillAtRandomAndCheck(const char* mode, const Holds& holds, GameId game = GameId::Super7) {
    testing::TempDir dir;
    const std::string path = dir.File(GameOf(game).fileName);
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> lifetime(0, 60000);
    int saved = 0;  // the saves the database holds
    int rounds = 0, journals = 0;
    const auto until = steady_clock::now() + seconds(3);
    while (steady_clock::now() < until) {
        ++rounds;
        const int begun = RunAndKill(path, saved, microseconds(lifetime(rng)), mode);
        journals += std::filesystem::exists(path + "-journal");
        const LoadedHistory loaded = ReadHistoryDatabase(path, game);
        ASSERT_NE(loaded.status, LoadedHistory::Status::Unusable) << loaded.problem;
        if (holds(loaded, begun)) {
            saved = begun;
        } else {
            ASSERT_GT(begun, saved) << "round " << rounds;
            ASSERT_TRUE(holds(loaded, begun - 1))
                << "round " << rounds << ": neither before nor after save " << begun;
            saved = begun - 1;
        }
    }
    std::printf("%d rounds, %d saves kept, %d left a journal\n", rounds, saved, journals);
    // Saves went through, and kills did land inside transactions.
    EXPECT_GT(saved, 2);
    EXPECT_GT(journals, 2);
}

Holds HoldsHistory(const std::function<DrawHistory(int)>& historyAfter) {
    return [historyAfter](const LoadedHistory& loaded, int k) {
        const DrawHistory& found = loaded.status == LoadedHistory::Status::Loaded ? loaded.history : historyAfter(0);
        return SameHistory(found, historyAfter(k));
    };
}

TEST(CrashDuringSave, TheDatabaseHoldsTheHistoryBeforeOrAfter) {
    KillAtRandomAndCheck("save", HoldsHistory(testing::SequenceHistory));
}

TEST(CrashDuringReplace, TheDatabaseHoldsTheHistoryBeforeOrAfter) {
    KillAtRandomAndCheck("replace", HoldsHistory(testing::ImportedHistory));
}

// The first ticket save creates the file; a kill between its draws and its
// ticket leaves the built-in draws and no ticket, as before the save.
TEST(CrashDuringTicketSave, TheDatabaseHoldsTheTicketsBeforeOrAfter) {
    KillAtRandomAndCheck("tickets", [](const LoadedHistory& loaded, int k) {
        if (loaded.status != LoadedHistory::Status::Loaded) return k == 0;
        return SameHistory(loaded.history, InitialHistory()) && loaded.tickets == testing::TicketsAfter(k);
    });
}

// Lotto Max's own file, created by the first ticket: no draws, and the
// tickets of three lines from before or after the save.
TEST(CrashDuringTicketSave, ALottoMaxFileHoldsTheTicketsBeforeOrAfter) {
    KillAtRandomAndCheck(
        "max-tickets",
        [](const LoadedHistory& loaded, int k) {
            if (loaded.status != LoadedHistory::Status::Loaded) return k == 0;
            return loaded.history.gameId == GameId::Max && loaded.history.DrawArchive.empty() &&
                   loaded.tickets == testing::MaxTicketsAfter(k);
        },
        GameId::Max);
}

}  // namespace
}  // namespace morvane
