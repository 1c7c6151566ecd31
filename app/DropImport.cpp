#include "app/DropImport.h"

#include <QCoreApplication>
#include <QString>
#include <exception>
#include <filesystem>
#include <new>
#include <string>
#include <utility>

#include "app/StartUp.h"
#include "exchange/ImportPlan.h"
#include "exchange/ResultsArchive.h"
#include "exchange/ResultsFile.h"
#include "framework/DialogHost.h"
#include "framework/HistoryReload.h"
#include "framework/ScreenHost.h"
#include "framework/ScreenWindow.h"
#include "framework/SelectionsFit.h"
#include "history/HistoryDatabase.h"
#include "history/TicketRules.h"
#include "history/TicketStore.h"
#include "report/TicketWins.h"
#include "screens/entry/TicketWinsNotice.h"

namespace morvane {
namespace {

constexpr const char* kTitle = "Morvane";

QString Tr(const char* text) { return QCoreApplication::translate("DropImport", text); }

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

// How an import goes: asked first (a drop, the File menu) or told after (a
// file handed over), and to whom the outcome is answered.
struct ImportWay {
    bool ask = true;
    const ImportAnswer* answer = nullptr;
    const std::function<void()>* shown = nullptr;  // the history shown was replaced
};

// Tells `text` to the command that handed the file over, if one did, and then
// in a message.
void Tell(ScreenHost& host, ScreenWindow& window, const ImportWay& way, bool imported, const std::string& text) {
    if (way.answer && *way.answer) (*way.answer)(imported, text);
    host.dialogs.Message(&window, kTitle, text);
}

// Reads the results file: the problem that keeps it from being read, or empty.
std::string ReadResults(const std::string& file, ParsedResults& parsed) {
    std::string text;
    if (std::string problem = ReadResultsInput(file, text); !problem.empty()) return problem;
    parsed = ParseResults(text);
    return {};
}

// After a handed-over import was saved: the command is answered with the
// summary `morvane import` prints, the saved tickets' wins included; the
// history shown takes the draws; then the window tells the same.
bool TellHandedImport(ScreenHost& host, ScreenWindow& window, const ImportWay& way, const std::string& name,
                      const ImportTarget& target, const ImportPlan& plan) {
    const LoadedHistory saved = ReadHistoryDatabase(target.path, target.game->id);
    const TicketGame* tickets = TicketGameFor(target.game->id);
    std::string told = FormatImportSummary(plan.summary);
    if (tickets != nullptr)
        told += WinLines(WinsOnDraws(plan.history, TicketsOfGame(saved.tickets, tickets->name),
                                     NewDraws(target.history, plan.history)));
    if (way.answer && *way.answer) (*way.answer)(true, told);
    QString text = Tr("The draw results of %1 have been imported.").arg(QString::fromStdString(name)) +
                   QStringLiteral("\n\n") + QString::fromStdString(told);
    if (target.shown) {
        const DrawHistory before = std::exchange(host.state.history, plan.history);
        FitSelectionsToGame(host.state, before.game);
        if (way.shown && *way.shown) (*way.shown)();
    } else {
        text += QStringLiteral("\n") +
                Tr("Choose %1 in the Game menu to see them.").arg(QString::fromLatin1(target.game->title));
    }
    host.dialogs.Message(&window, kTitle, text.toStdString());
    return target.shown;
}

bool ImportFile(ScreenHost& host, ScreenWindow& window, const std::string& file, const ImportWay& way) {
    SharedState& s = host.state;
    const std::string name = std::filesystem::path(file).filename().string();
    ParsedResults parsed;
    if (const std::string problem = ReadResults(file, parsed); !problem.empty()) {
        Tell(host, window, way, false, "Nothing was imported: " + problem + ".");
        return false;
    }
    // The file's PRODUCT names the game whose history it goes into.
    const ImportTarget target = TargetOf(s, parsed.game ? *parsed.game : GameOf(s.history.gameId));
    const ImportPlan plan = PlanImport(target.history, parsed);
    if (!plan.problems.empty()) {
        std::string message =
            "Nothing was imported from " + name + ":\n\n" + FormatProblems(name, plan.problems);
        if (parsed.products.size() > 1)
            message += "\nImport one of them with: morvane import --product NAME " + file;
        Tell(host, window, way, false, message);
        return false;
    }
    if (!target.refusal.empty()) {
        Tell(host, window, way, false, target.refusal);
        return false;
    }
    const std::string summary = FormatImportSummary(plan.summary);
    if (way.ask &&
        !host.dialogs.Confirm(&window, kTitle, "Import the draw results of " + name + "?\n\n" + summary, "Import"))
        return false;

    const SaveResult result = ReplaceHistoryInDatabase(target.path, target.history, plan.history);
    switch (result.status) {
    case SaveResult::Status::Saved: {
        if (!way.ask) return TellHandedImport(host, window, way, name, target, plan);
        if (!target.shown) {
            host.dialogs.Message(&window, kTitle,
                                 "The draws of " + std::string(target.game->title) + " have been imported. Choose " +
                                     target.game->title + " in the Game menu to see them.");
            return false;
        }
        const DrawHistory before = std::exchange(s.history, plan.history);
        FitSelectionsToGame(s, before.game);
        TellTicketWins(host.dialogs, &window, s.HistoryFile, before, s.history);
        return true;
    }
    case SaveResult::Status::ChangedElsewhere: {
        const std::string reloaded = target.shown ? ReloadHistory(s) + " " : std::string();
        if (target.shown && way.shown && *way.shown) (*way.shown)();
        Tell(host, window, way, false,
             "Nothing was imported: the saved history was changed outside this window since it was read.\n\n" +
                 reloaded + Tr("Import the file again.").toStdString());
        return target.shown;
    }
    case SaveResult::Status::Failed: break;
    }
    Tell(host, window, way, false, "The draws could not be imported: " + result.problem + ".\n\nNothing has changed.");
    return false;
}

// Runs the import; nothing may escape into Qt's event loop, which would end the program.
bool GuardedImport(ScreenHost& host, ScreenWindow& window, const std::string& file, const ImportWay& way) {
    std::string problem;
    try {
        return ImportFile(host, window, file, way);
    } catch (const std::bad_alloc&) {
        problem = "there is not enough memory";
    } catch (const std::exception& e) {
        problem = e.what();
    }
    Tell(host, window, way, false, "The import failed: " + problem + ".");
    return false;
}

}  // namespace

bool ImportDroppedFile(ScreenHost& host, ScreenWindow& window, const std::string& file) {
    return GuardedImport(host, window, file, ImportWay{});
}

void ImportHandedFile(ScreenHost& host, ScreenWindow& window, const std::string& file, const ImportAnswer& answer,
                      const std::function<void()>& shown) {
    GuardedImport(host, window, file, ImportWay{.ask = false, .answer = &answer, .shown = &shown});
}

std::optional<GameId> ResultsFileGame(const std::string& file) {
    try {
        ParsedResults parsed;
        if (!ReadResults(file, parsed).empty() || !parsed.game) return std::nullopt;
        return parsed.game->id;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace morvane
