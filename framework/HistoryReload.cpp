/*
 * Brings the shared state in line with the history file and returns the sentence for the user. A
 * readable file replaces the history, a vanished one leads to the game's starting history, and any
 * other outcome keeps what is in memory and records why saving is off.
 */
#include "framework/HistoryReload.h"

#include "framework/SelectionsFit.h"
#include "history/HistoryDatabase.h"

namespace morvane {
namespace {

std::string ReadAgain(SharedState& s) {
    LoadedHistory loaded = ReadHistoryDatabase(s.HistoryFile, s.history.gameId);
    switch (loaded.status) {
    case LoadedHistory::Status::Loaded:
        s.history = std::move(loaded.history);
        if (!loaded.notWritable.empty())
            s.SavingOff = "the saved history file cannot be written (" + loaded.notWritable + ")";
        return "The history has been read again from the file.";
    case LoadedHistory::Status::None:
        s.history = StartingHistory(s.history.gameId);
        return GameOf(s.history.gameId).builtIn
                   ? "The file is gone; the program continues from its built-in history."
                   : "The file is gone; the program continues with no draws.";
    default:
        s.SavingOff = "the saved history file cannot be used (" + loaded.problem + ")";
        return "The file cannot be read now (" + loaded.problem +
               "), so the history shown is kept and nothing more will be saved in this run.";
    }
}

}  // namespace

std::string ReloadHistory(SharedState& s) {
    // The shape is copied before the read, which may replace the history; the selections are then
    // fitted with the old shape at hand.
    const GameShape before = s.history.game;
    std::string told = ReadAgain(s);
    FitSelectionsToGame(s, before);
    return told;
}

}  // namespace morvane
