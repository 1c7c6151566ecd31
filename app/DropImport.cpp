#include "app/DropImport.h"

#include <QCoreApplication>
#include <QString>
#include <exception>
#include <filesystem>
#include <new>
#include <string>
#include <utility>

#include "app/ImportSummaryText.h"
#include "app/StartUp.h"
#include "exchange/ImportPlan.h"
#include "exchange/ResultsArchive.h"
#include "exchange/ResultsFile.h"
#include "framework/DialogHost.h"
#include "framework/HistoryReload.h"
#include "framework/ScreenHost.h"
#include "framework/ScreenWindow.h"
#include "framework/SelectionsFit.h"
#include "framework/Translations.h"
#include "history/HistoryDatabase.h"
#include "history/TicketRules.h"
#include "history/TicketStore.h"
#include "report/TicketWins.h"
#include "screens/entry/TicketWinsNotice.h"

namespace morvane {
namespace {

constexpr const char* kTitle = "Morvane";

// The texts below are marked with QT_TRANSLATE_NOOP for lupdate and
// translated here, in the window's context for them.
QString Tr(const char* text) { return QCoreApplication::translate("DropImport", text); }

// A message as the window shows it, in its language, and as the command
// that handed the file over prints it, in English whatever the language.
struct Said {
    std::string shown;
    std::string english;
};
template <typename... Args>
Said Say(const char* text, const Args&... args) {
    return {Filled(Tr(text), args...), Filled(QString::fromUtf8(text), args...)};
}
Said operator+(Said a, const Said& b) { return {a.shown + b.shown, a.english + b.english}; }
Said operator+(Said a, const std::string& b) { return {a.shown + b, a.english + b}; }

// The history a file's draws go into: the one shown, when the file holds its
// game's, else the saved history of the file's game.
struct ImportTarget {
    const Game* game;
    bool shown;
    std::string path;
    DrawHistory history;
    Said refusal;  // why the draws cannot go into it, empty when they can
};

ImportTarget TargetOf(const SharedState& s, const Game& game) {
    if (game.id == s.history.gameId) {
        const Said refusal = s.SavingOff.empty() ? Said{} : Say(QT_TRANSLATE_NOOP("DropImport", "The draws cannot be imported: %1."), s.SavingOff);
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
    target.refusal = Say(QT_TRANSLATE_NOOP("DropImport", "Nothing was imported: the saved %1 history %2 cannot be used: %3."), GameTitleText(game.title),
                         target.path, problem);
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
void Tell(ScreenHost& host, ScreenWindow& window, const ImportWay& way, bool imported, const Said& text) {
    if (way.answer && *way.answer) (*way.answer)(imported, text.english);
    host.dialogs.Message(&window, kTitle, text.shown);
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
    QString text = Tr(QT_TRANSLATE_NOOP("DropImport", "The draw results of %1 have been imported.")).arg(QString::fromStdString(name)) +
                   QStringLiteral("\n\n") + ImportSummaryText(told);
    if (target.shown) {
        const DrawHistory before = std::exchange(host.state.history, plan.history);
        FitSelectionsToGame(host.state, before.game);
        if (way.shown && *way.shown) (*way.shown)();
    } else {
        text += QStringLiteral("\n") +
                Tr(QT_TRANSLATE_NOOP("DropImport", "Choose %1 in the Game menu to see them.")).arg(QString::fromLatin1(target.game->title));
    }
    host.dialogs.Message(&window, kTitle, text.toStdString());
    return target.shown;
}

bool ImportFile(ScreenHost& host, ScreenWindow& window, const std::string& file, const ImportWay& way) {
    SharedState& s = host.state;
    const std::string name = std::filesystem::path(file).filename().string();
    ParsedResults parsed;
    if (const std::string problem = ReadResults(file, parsed); !problem.empty()) {
        Tell(host, window, way, false, Say(QT_TRANSLATE_NOOP("DropImport", "Nothing was imported: %1."), problem));
        return false;
    }
    // The file's PRODUCT names the game whose history it goes into.
    const ImportTarget target = TargetOf(s, parsed.game ? *parsed.game : GameOf(s.history.gameId));
    const ImportPlan plan = PlanImport(target.history, parsed);
    if (!plan.problems.empty()) {
        Said message = Say(QT_TRANSLATE_NOOP("DropImport", "Nothing was imported from %1:"), name) + ("\n\n" + FormatProblems(name, plan.problems));
        if (parsed.products.size() > 1)
            message = message + "\n" + Say(QT_TRANSLATE_NOOP("DropImport", "Import one of them with: %1"), "morvane import --product NAME " + file);
        Tell(host, window, way, false, message);
        return false;
    }
    if (!target.refusal.shown.empty()) {
        Tell(host, window, way, false, target.refusal);
        return false;
    }
    const std::string summary = FormatImportSummary(plan.summary);
    if (way.ask && !host.dialogs.Confirm(&window, kTitle,
                                         Filled(Tr(QT_TRANSLATE_NOOP("DropImport", "Import the draw results of %1?")), name) +
                                             "\n\n" + ImportSummaryText(summary).toStdString(),
                                         Filled(Tr(QT_TRANSLATE_NOOP("DropImport", "Import")))))
        return false;

    const SaveResult result = ReplaceHistoryInDatabase(target.path, target.history, plan.history);
    switch (result.status) {
    case SaveResult::Status::Saved: {
        if (!way.ask) return TellHandedImport(host, window, way, name, target, plan);
        if (!target.shown) {
            host.dialogs.Message(&window, kTitle,
                                 Filled(Tr(QT_TRANSLATE_NOOP("DropImport", "The draws of %1 have been imported. Choose %1 in the Game menu to see them.")),
                                        GameTitleText(target.game->title)));
            // That game's tickets are checked now, since its new draws are new only once.
            TellTicketWins(host.dialogs, &window, target.path, target.history, plan.history);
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
             Say(QT_TRANSLATE_NOOP("DropImport", "Nothing was imported: the saved history was changed outside this window since it was read.")) +
                 ("\n\n" + reloaded) + Say(QT_TRANSLATE_NOOP("DropImport", "Import the file again.")));
        return target.shown;
    }
    case SaveResult::Status::Failed: break;
    }
    Tell(host, window, way, false,
         Say(QT_TRANSLATE_NOOP("DropImport", "The draws could not be imported: %1."), result.problem) + "\n\n" + Say(QT_TRANSLATE_NOOP("DropImport", "Nothing has changed.")));
    return false;
}

// Runs the import; nothing may escape into Qt's event loop, which would end the program.
bool GuardedImport(ScreenHost& host, ScreenWindow& window, const std::string& file, const ImportWay& way) {
    std::string problem;
    try {
        return ImportFile(host, window, file, way);
    } catch (const std::bad_alloc&) {
        problem = "there is not enough memory";  // told in English to the command, as the core's reasons are
    } catch (const std::exception& e) {
        problem = e.what();
    }
    Tell(host, window, way, false, Say(QT_TRANSLATE_NOOP("DropImport", "The import failed: %1."), problem));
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
