#include "app/DropImport.h"

#include <exception>
#include <filesystem>
#include <new>
#include <string>
#include <utility>

#include "app/StartUp.h"
#include "exchange/ImportPlan.h"
#include "exchange/InputFile.h"
#include "exchange/ResultsFile.h"
#include "framework/DialogHost.h"
#include "framework/HistoryReload.h"
#include "framework/ScreenHost.h"
#include "framework/ScreenWindow.h"
#include "framework/SelectionsFit.h"
#include "history/HistoryDatabase.h"
#include "screens/entry/TicketWinsNotice.h"

namespace morvane {
namespace {

constexpr const char* kTitle = "Morvane";

// The history a file's draws go into: the one shown, when the file holds its
// game's, else the saved history of the file's game.
struct ImportTarget {
    const Game* game;
    bool shown;
    std::string path;
    DrawHistory history;
    std::string refusal;  // why the draws cannot go into it, empty when they can
};

ImportTarget TargetOf(const SharedState& s, const Game& game) {
    if (game.id == s.history.gameId) {
        const std::string refusal = s.SavingOff.empty() ? "" : "The draws cannot be imported: " + s.SavingOff + ".";
        return {&game, true, s.HistoryFile, s.history, refusal};
    }
    ImportTarget target{&game, false, HistoryDatabasePath(game), StartingHistory(game.id), {}};
    LoadedHistory loaded = ReadHistoryDatabase(target.path, game.id);
    std::string problem = loaded.problem;
    switch (loaded.status) {
    case LoadedHistory::Status::None: return target;
    case LoadedHistory::Status::Loaded:
        target.history = std::move(loaded.history);
        if (loaded.notWritable.empty()) return target;
        problem = "it cannot be written (" + loaded.notWritable + ")";
        break;
    case LoadedHistory::Status::Unusable:
    case LoadedHistory::Status::Inaccessible: break;
    }
    target.refusal = "Nothing was imported: the saved " + std::string(game.title) + " history " + target.path +
                     " cannot be used: " + problem + ".";
    return target;
}

bool ImportFile(ScreenHost& host, ScreenWindow& window, const std::string& file) {
    SharedState& s = host.state;
    const std::string name = std::filesystem::path(file).filename().string();
    std::string text;
    if (const std::string problem = ReadInputFile(file, text); !problem.empty()) {
        host.dialogs.Message(&window, kTitle, "Nothing was imported: " + problem + ".");
        return false;
    }
    // The file's PRODUCT names the game whose history it goes into.
    const ParsedResults parsed = ParseResults(text);
    text = std::string();
    const ImportTarget target = TargetOf(s, parsed.game ? *parsed.game : GameOf(s.history.gameId));
    const ImportPlan plan = PlanImport(target.history, parsed);
    if (!plan.problems.empty()) {
        std::string message =
            "Nothing was imported from " + name + ":\n\n" + FormatProblems(name, plan.problems);
        if (parsed.products.size() > 1)
            message += "\nImport one of them with: morvane import --product NAME " + file;
        host.dialogs.Message(&window, kTitle, message);
        return false;
    }
    if (!target.refusal.empty()) {
        host.dialogs.Message(&window, kTitle, target.refusal);
        return false;
    }
    const std::string question =
        "Import the draw results of " + name + "?\n\n" + FormatImportSummary(plan.summary);
    if (!host.dialogs.Confirm(&window, kTitle, question, "Import")) return false;

    const SaveResult result = ReplaceHistoryInDatabase(target.path, target.history, plan.history);
    switch (result.status) {
    case SaveResult::Status::Saved:
        if (!target.shown) {
            host.dialogs.Message(&window, kTitle,
                                 "The draws of " + std::string(target.game->title) + " have been imported. Choose " +
                                     target.game->title + " in the Game menu to see them.");
            // That game's tickets are checked now, since its new draws are new only once.
            TellTicketWins(host.dialogs, &window, target.path, target.history, plan.history);
            return false;
        }
        {
            const DrawHistory before = std::exchange(s.history, plan.history);
            FitSelectionsToGame(s, before.game);
            TellTicketWins(host.dialogs, &window, s.HistoryFile, before, s.history);
        }
        return true;
    case SaveResult::Status::ChangedElsewhere:
        host.dialogs.Message(&window, kTitle,
                             "Nothing was imported: the saved history was changed outside this "
                             "window since it was read.\n\n" +
                                 (target.shown ? ReloadHistory(s) + " " : std::string()) +
                                 "Drop the file again to import it.");
        return target.shown;
    case SaveResult::Status::Failed: break;
    }
    host.dialogs.Message(
        &window, kTitle,
        "The draws could not be imported: " + result.problem + ".\n\nNothing has changed.");
    return false;
}

}  // namespace

bool ImportDroppedFile(ScreenHost& host, ScreenWindow& window, const std::string& file) {
    // Nothing may escape into Qt's event loop, which would end the program.
    std::string problem;
    try {
        return ImportFile(host, window, file);
    } catch (const std::bad_alloc&) {
        problem = "there is not enough memory";
    } catch (const std::exception& e) {
        problem = e.what();
    }
    host.dialogs.Message(&window, kTitle, "The import failed: " + problem + ".");
    return false;
}

}  // namespace morvane
