/*
 * Reads the history file once more into the shared state, has FitSelectionsToGame adjust that
 * state to the game now held, and returns a sentence for the user.
 */
#include "framework/HistoryReload.h"

#include <QCoreApplication>

#include "framework/SelectionsFit.h"
#include "framework/Translations.h"
#include "history/HistoryDatabase.h"

namespace morvane {
namespace {

std::string ReadAgain(SharedState& s) {
    LoadedHistory loaded = ReadHistoryDatabase(s.HistoryFile, s.history.gameId);
    switch (loaded.status) {
    case LoadedHistory::Status::Loaded:
        s.history = std::move(loaded.history);
        // A readable file that cannot be written still replaces the history; only saving is
        // switched off. An empty notWritable leaves SavingOff as it was, so an earlier reason
        // stays.
        if (!loaded.notWritable.empty())
            s.SavingOff =
                Filled(QCoreApplication::translate("HistoryReload",
                                                   "the saved history file cannot be written (%1)"),
                       loaded.notWritable);
        return Filled(QCoreApplication::translate(
            "HistoryReload", "The history has been read again from the file."));
    case LoadedHistory::Status::None:
        s.history = StartingHistory(s.history.gameId);
        return GameOf(s.history.gameId).builtIn
                   ? Filled(QCoreApplication::translate(
                         "HistoryReload",
                         "The file is gone; the program continues from its built-in history."))
                   : Filled(QCoreApplication::translate(
                         "HistoryReload",
                         "The file is gone; the program continues with no draws."));
    // Every other status leaves s.history untouched, since only the cases above assign it.
    default:
        s.SavingOff = Filled(QCoreApplication::translate(
                                 "HistoryReload", "the saved history file cannot be used (%1)"),
                             loaded.problem);
        return Filled(
            QCoreApplication::translate(
                "HistoryReload",
                "The file cannot be read now (%1), so the history shown is kept and nothing more "
                "will be saved in this run."),
            loaded.problem);
    }
}

}  // namespace

std::string ReloadHistory(SharedState& s) {
    // Taken as a copy before reading, because ReadAgain may replace s.history; a reference would
    // show the new game on both sides.
    const GameShape before = s.history.game;
    std::string told = ReadAgain(s);
    FitSelectionsToGame(s, before);
    return told;
}

}  // namespace morvane
