#include "app/StartUp.h"

#include "framework/DialogHost.h"
#include "framework/MainFrame.h"
#include "framework/ScreenHost.h"
#include "framework/SharedState.h"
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
    state.history = StartingHistory(game.id);
    LoadedHistory loaded = ReadHistoryDatabase(state.HistoryFile, game.id);
    const std::string file = "The saved draw history " + state.HistoryFile;
    const std::string startsFrom = game.builtIn ? "The program starts from its built-in history."
                                                : "The program starts with no draws of " + std::string(game.title) + ".";
    switch (loaded.status) {
    case LoadedHistory::Status::None:
        return {};
    case LoadedHistory::Status::Loaded:
        state.history = std::move(loaded.history);
        if (loaded.notWritable.empty()) return {};
        state.SavingOff = "the saved history file cannot be written (" + loaded.notWritable + ")";
        return file + " cannot be written: " + loaded.notWritable +
               ".\n\nIts draws are shown, but nothing will be saved in this run. Check the file's "
               "and its folder's permissions and the free disk space, then start the program again.";
    case LoadedHistory::Status::Inaccessible:
        state.SavingOff = "the saved history file cannot be used in this run (" + loaded.problem + ")";
        return file + " cannot be used: " + loaded.problem +
               ".\n\nIt is left untouched and nothing will be saved in this run. " + startsFrom;
    case LoadedHistory::Status::Unusable:
        break;
    }
    std::string text = file + " could not be used: " + loaded.problem + ".\n\n";
    const Checked<std::string> movedTo = MoveDatabaseAside(state.HistoryFile);
    if (movedTo) {
        text += "It has been kept as " + *movedTo + ".";
    } else {
        text += "It could not be moved aside (" + movedTo.error() + "), so it is left untouched and "
                "nothing will be saved in this run.";
        state.SavingOff = "the saved history found at start-up could not be moved aside, so nothing is "
                          "written over it";
    }
    return text + " " + startsFrom;
}

}  // namespace

std::string PrepareSharedState(SharedState& state, GameId game) {
    state.ScreenState = Screen::MainMenu;
    const std::string problem = LoadHistory(state, GameOf(game));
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
