/*
 * Fills the shared state before there is a window and turns trouble with the saved history into
 * text for the user. PrepareSharedState takes the history from LoadHistory, then sets the values
 * that depend on it; ReportStartUpProblem shows the text later, once there is a frame to own the
 * dialog. The outcome also stays in SharedState::SavingOff: empty means the run may write the
 * history file, otherwise it holds the reason why not.
 */
#include "app/StartUp.h"

#include <QCoreApplication>

#include "framework/DialogHost.h"
#include "framework/MainFrame.h"
#include "framework/ScreenHost.h"
#include "framework/SharedState.h"
#include "framework/Translations.h"
#include "history/HistoryDatabase.h"
#include "resources/CommandIds.h"
#include "screens/analyses/RandomSet.h"

namespace morvane {
namespace {

// The saved history when there is a usable one. A file with bad content is
// moved aside, never overwritten, and the built-in history serves; a file
// that cannot be read or written now is left as it is, what it holds is used
// when it can be read, and saving is off for the run.
std::string LoadHistory(SharedState& state, const Game& game) {
    state.HistoryFile = HistoryDatabasePath(game);
    state.SavingOff.clear();
    // Set before the file is read, so that each path below that loads nothing already has a
    // history to show; only Loaded replaces it.
    state.history = StartingHistory(game.id);
    LoadedHistory loaded = ReadHistoryDatabase(state.HistoryFile, game.id);
    const std::string& file = state.HistoryFile;
    const std::string startsFrom =
        game.builtIn ? Filled(QCoreApplication::translate(
                           "StartUp", "The program starts from its built-in history."))
                     : Filled(QCoreApplication::translate(
                                  "StartUp", "The program starts with no draws of %1."),
                              GameTitleText(game.title));
    switch (loaded.status) {
    case LoadedHistory::Status::None:
        return {};
    case LoadedHistory::Status::Loaded:
        state.history = std::move(loaded.history);
        if (loaded.notWritable.empty()) return {};
        // Worded as a clause without capital or full stop, because it is set into a longer
        // sentence later, such as "Nothing was updated: %1."
        state.SavingOff = Filled(
            QCoreApplication::translate("StartUp", "the saved history file cannot be written (%1)"),
            loaded.notWritable);
        return Filled(QCoreApplication::translate(
                          "StartUp", "The saved draw history %1 cannot be written: %2."),
                      file, loaded.notWritable) +
               "\n\n" +
               Filled(QCoreApplication::translate(
                   "StartUp",
                   "Its draws are shown, but nothing will be saved in this run. Check the file's "
                   "and its folder's permissions and the free disk space, then start the "
                   "program again."));
    case LoadedHistory::Status::Inaccessible:
        state.SavingOff =
            Filled(QCoreApplication::translate(
                       "StartUp", "the saved history file cannot be used in this run (%1)"),
                   loaded.problem);
        return Filled(QCoreApplication::translate("StartUp",
                                                  "The saved draw history %1 cannot be used: %2."),
                      file, loaded.problem) +
               "\n\n" +
               Filled(QCoreApplication::translate(
                   "StartUp", "It is left untouched and nothing will be saved in this run.")) +
               " " + startsFrom;
    case LoadedHistory::Status::Unusable:
        // The one status that leaves the switch: the file has to be moved before the message can
        // say where it went.
        break;
    }
    std::string text = Filled(QCoreApplication::translate(
                                  "StartUp", "The saved draw history %1 could not be used: %2."),
                              file, loaded.problem) +
                       "\n\n";
    const Checked<std::string> movedTo = MoveDatabaseAside(state.HistoryFile);
    // After a successful move SavingOff stays empty, so the run can save a new file under the old
    // path. After a failed one it must be set, or a later save could overwrite the file the user
    // has just been told is left untouched.
    if (movedTo) {
        text += Filled(QCoreApplication::translate("StartUp", "It has been kept as %1."), *movedTo);
    } else {
        text += Filled(QCoreApplication::translate(
                           "StartUp",
                           "It could not be moved aside (%1), so it is left untouched and "
                           "nothing will be saved in this run."),
                       movedTo.error());
        state.SavingOff = Filled(QCoreApplication::translate(
            "StartUp",
            "the saved history found at start-up could not be moved aside, so nothing is "
            "written over it"));
    }
    return text + " " + startsFrom;
}

}  // namespace

std::string PrepareSharedState(SharedState& state, GameId game) {
    state.ScreenState = Screen::MainMenu;
    const std::string problem = LoadHistory(state, GameOf(game));
    // Needs the history loaded above: the set is drawn for the game of that history, which may
    // have come from the file or from StartingHistory.
    RandomSetOf(state).Draw(state.history.game);
    state.history.ClearBlankRow();
    state.TestedNumber = 1;
    state.BonusMode = BonusMode::Included;
    return problem;
}

void ReportStartUpProblem(ScreenHost& app, const std::string& problem) {
    if (!problem.empty()) app.dialogs.Message(&app.Frame(), "Morvane", problem);
}

}  // namespace morvane
