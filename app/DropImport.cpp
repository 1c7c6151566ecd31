#include "app/DropImport.h"

#include <QCoreApplication>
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
#include "framework/Translations.h"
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
        const std::string refusal =
            s.SavingOff.empty() ? ""
                                : Filled(QCoreApplication::translate(
                                             "DropImport", "The draws cannot be imported: %1."),
                                         s.SavingOff);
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
        problem = Filled(QCoreApplication::translate("DropImport", "it cannot be written (%1)"),
                         loaded.notWritable);
        break;
    case LoadedHistory::Status::Unusable:
    case LoadedHistory::Status::Inaccessible: break;
    }
    target.refusal = Filled(
        QCoreApplication::translate(
            "DropImport", "Nothing was imported: the saved %1 history %2 cannot be used: %3."),
        GameTitleText(game.title), target.path, problem);
    return target;
}

bool ImportFile(ScreenHost& host, ScreenWindow& window, const std::string& file) {
    SharedState& s = host.state;
    const std::string name = std::filesystem::path(file).filename().string();
    std::string text;
    if (const std::string problem = ReadInputFile(file, text); !problem.empty()) {
        host.dialogs.Message(
            &window, kTitle,
            Filled(QCoreApplication::translate("DropImport", "Nothing was imported: %1."),
                   problem));
        return false;
    }
    // The file's PRODUCT names the game whose history it goes into.
    const ParsedResults parsed = ParseResults(text);
    text = std::string();
    const ImportTarget target = TargetOf(s, parsed.game ? *parsed.game : GameOf(s.history.gameId));
    const ImportPlan plan = PlanImport(target.history, parsed);
    if (!plan.problems.empty()) {
        std::string message =
            Filled(QCoreApplication::translate("DropImport", "Nothing was imported from %1:"),
                   name) +
            "\n\n" + FormatProblems(name, plan.problems);
        if (parsed.products.size() > 1)
            message += "\n" + Filled(QCoreApplication::translate("DropImport",
                                                                 "Import one of them with: %1"),
                                     "morvane import --product NAME " + file);
        host.dialogs.Message(&window, kTitle, message);
        return false;
    }
    if (!target.refusal.empty()) {
        host.dialogs.Message(&window, kTitle, target.refusal);
        return false;
    }
    const std::string question =
        Filled(QCoreApplication::translate("DropImport", "Import the draw results of %1?"), name) +
        "\n\n" + FormatImportSummary(plan.summary);
    if (!host.dialogs.Confirm(&window, kTitle, question,
                              Filled(QCoreApplication::translate("DropImport", "Import"))))
        return false;

    const SaveResult result = ReplaceHistoryInDatabase(target.path, target.history, plan.history);
    switch (result.status) {
    case SaveResult::Status::Saved:
        if (!target.shown) {
            host.dialogs.Message(
                &window, kTitle,
                Filled(QCoreApplication::translate("DropImport",
                                                   "The draws of %1 have been imported. Choose %1 "
                                                   "in the Game menu to see them."),
                       GameTitleText(target.game->title)));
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
                             Filled(QCoreApplication::translate(
                                 "DropImport",
                                 "Nothing was imported: the saved history was changed outside this "
                                 "window since it was read.")) +
                                 "\n\n" + (target.shown ? ReloadHistory(s) + " " : std::string()) +
                                 Filled(QCoreApplication::translate(
                                     "DropImport", "Drop the file again to import it.")));
        return target.shown;
    case SaveResult::Status::Failed: break;
    }
    host.dialogs.Message(
        &window, kTitle,
        Filled(QCoreApplication::translate("DropImport", "The draws could not be imported: %1."),
               result.problem) +
            "\n\n" + Filled(QCoreApplication::translate("DropImport", "Nothing has changed.")));
    return false;
}

}  // namespace

bool ImportDroppedFile(ScreenHost& host, ScreenWindow& window, const std::string& file) {
    // Nothing may escape into Qt's event loop, which would end the program.
    std::string problem;
    try {
        return ImportFile(host, window, file);
    } catch (const std::bad_alloc&) {
        problem = Filled(QCoreApplication::translate("DropImport", "there is not enough memory"));
    } catch (const std::exception& e) {
        problem = e.what();
    }
    host.dialogs.Message(
        &window, kTitle,
        Filled(QCoreApplication::translate("DropImport", "The import failed: %1."), problem));
    return false;
}

}  // namespace morvane
