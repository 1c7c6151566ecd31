#include "app/StartUp.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include "analyses/RandomNumbers.h"
#include "app/App.h"
#include "framework/SharedState.h"
#include "history/HistoryDatabase.h"
#include "resources/CommandIds.h"

namespace morvane {
namespace {

// The saved history when there is a usable one; an unusable file is moved
// aside, never overwritten, and the built-in history serves.
std::string LoadHistory(SharedState& state) {
    state.HistoryFile = HistoryDatabasePath();
    state.history = InitialHistory();
    LoadedHistory loaded = ReadHistoryDatabase(state.HistoryFile);
    if (loaded.status == LoadedHistory::Status::Loaded) state.history = std::move(loaded.history);
    if (loaded.status != LoadedHistory::Status::Unusable) return {};

    std::string text = "The saved draw history " + state.HistoryFile +
                       " could not be used: " + loaded.problem + ".\n\n";
    std::string error;
    const std::string movedTo = MoveDatabaseAside(state.HistoryFile, error);
    if (!movedTo.empty()) {
        text += "It has been kept as " + movedTo + ".";
    } else {
        text += "It could not be moved aside (" + error + "), so it is left untouched and "
                "nothing will be saved in this run.";
        state.HistoryFile.clear();
    }
    return text + " The program starts from its built-in history.";
}

}  // namespace

// The application's folder in the user's data folder. Qt's AppDataLocation
// would add the organization name as well, which is the same word again.
std::string HistoryDatabasePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() +
           "/" + QCoreApplication::applicationName().toStdString() + "/history.sqlite";
}

std::string PrepareSharedState(SharedState& state) {
    state.ScreenState = Screen::MainMenu;
    const std::string problem = LoadHistory(state);
    state.RandomSet = GenerateRandomSet();
    state.history.ClearBlankRow();
    state.TestedNumber = 1;
    state.BonusMode = 8;
    return problem;
}

void ReportStartUpProblem(App& app, const std::string& problem) {
    if (!problem.empty()) app.dialogs.Message(&app.Frame(), "Morvane", problem);
}

}  // namespace morvane
