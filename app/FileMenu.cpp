/*
 * Gives the File menu its import and export items and carries out what they do.
 * AddResultsFileItems makes the actions and puts them at the top of a menu that must already
 * exist. Both exports run the same course: read the saved database afresh, stop with a message
 * when it is unusable or holds nothing to write, build the CSV text, and pass it to
 * SaveWhereAsked. The import hands the chosen file to ImportDroppedFile and redraws the menu only
 * when the history was replaced. Cancelling a file dialog ends the command without a message.
 */
#include "app/FileMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/DropImport.h"
#include "app/MainMenuWindow.h"
#include "app/ScreenPicture.h"
#include "app/StartUp.h"
#include "exchange/HistoryStatus.h"
#include "exchange/OutputFile.h"
#include "exchange/ProtectedTargets.h"
#include "exchange/ResultsExport.h"
#include "exchange/TicketCsv.h"
#include "framework/DialogHost.h"
#include "framework/ScreenHost.h"
#include "framework/SharedState.h"
#include "history/HistoryDatabase.h"
#include "history/TicketRules.h"
#include "history/TicketStore.h"

namespace morvane {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

void Tell(ScreenHost& host, ScreenWindow& window, const QString& title, const QString& text) {
    host.dialogs.Message(&window, title.toStdString(), text.toStdString());
}

// "max-history.csv" in the user's documents folder when there is one.
std::string Suggested(const std::string& file) {
    // When the documents folder does not exist, the bare file name is suggested, so that the
    // dialog is not given a path in a missing folder.
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    return (documents.exists() ? documents.filePath(Q(file)) : Q(file)).toStdString();
}

// Writes `bytes` where the user chooses, as `morvane export` writes a file:
// never into the data folder, readable by its owner alone. Returns the file
// written, or nothing when the user cancelled or it was refused (and told).
std::optional<std::string> SaveWhereAsked(ScreenHost& host, ScreenWindow& window, const QString& title,
                                          const std::string& suggested, const std::string& bytes) {
    const std::optional<std::string> path =
        host.dialogs.AskSaveFile(&window, title.toStdString(), Suggested(suggested),
                                 QCoreApplication::translate("FileMenu", "CSV files (*.csv)").toStdString());
    if (!path) return std::nullopt;
    // Both calls return an empty string for success. The target is checked first, and the write
    // runs only while no problem is held, so a refused path is never written to and its own reason
    // is the one told.
    std::string problem = ProtectedTargetProblem(*path, DataFolder());
    if (problem.empty()) problem = WriteOutputFile(*path, bytes, FileMode::Private);
    if (problem.empty()) return path;
    Tell(host, window, title, QCoreApplication::translate("FileMenu", "Nothing was written: %1.").arg(Q(problem)));
    return std::nullopt;
}

// No file means that the dialog was cancelled. ShowGame is needed only after a true result, since
// only then has the history changed under the menu.
void ImportResults(MainMenuWindow& menu, ScreenHost& host) {
    const std::optional<std::string> file =
        host.dialogs.AskOpenFile(&menu, QCoreApplication::translate("FileMenu", "Import Results").toStdString(),
                                 QCoreApplication::translate("FileMenu", "Results files (*.csv *.zip)").toStdString());
    if (file && ImportDroppedFile(host, menu, *file)) menu.ShowGame();
}

// The saved history of the game shown, as `morvane export` writes it.
void ExportHistory(MainMenuWindow& menu, ScreenHost& host) {
    const QString title = QCoreApplication::translate("FileMenu", "Export History");
    const Game& game = GameOf(host.state.history.gameId);
    // The history is read from the file and not taken from `host.state`, so what is exported is
    // what is saved.
    LoadedHistory saved = ReadHistoryDatabase(HistoryDatabasePath(game), game.id);
    // None is no error: the game's starting history takes the place of the saved one, which is why
    // `saved` is not const. Any other status but Loaded ends the export with the reason.
    if (saved.status == LoadedHistory::Status::None) saved.history = StartingHistory(game.id);
    else if (saved.status != LoadedHistory::Status::Loaded)
        return Tell(host, menu, title,
                    QCoreApplication::translate("FileMenu", "The saved history %1 cannot be used: %2.").arg(Q(HistoryDatabasePath(game)), Q(saved.problem)));
    // Tested before a path is asked for, so the user does not choose a file for an export that has
    // no draws. A starting history without draws ends here too.
    if (saved.history.DrawArchive.empty()) return Tell(host, menu, title, Q(NoDrawsYet(game)));
    const std::optional<std::string> path = SaveWhereAsked(host, menu, title, std::string(game.name) + "-history.csv",
                                                           ExportResults(saved.history));
    if (!path) return;
    Tell(host, menu, title,
         QCoreApplication::translate("FileMenu", "%n draw(s) of %1 exported to %2.", nullptr, saved.history.TotalDraws).arg(QString::fromLatin1(game.title), Q(*path)));
}

// The saved tickets of the game shown, as `morvane tickets export` writes them.
void ExportTickets(MainMenuWindow& menu, ScreenHost& host) {
    const QString title = QCoreApplication::translate("FileMenu", "Export Tickets");
    const TicketGame* game = TicketGameFor(host.state.history.gameId);
    if (game == nullptr) return;  // the item is greyed on a game that keeps no tickets
    // The tickets are read from the Super7 database whichever game is shown, and TicketsOfGame
    // then picks out those of the game. A status of None is not refused here, so it goes on to the
    // test for an empty list.
    const LoadedHistory file = ReadHistoryDatabase(HistoryDatabasePath(), GameId::Super7);
    if (file.status == LoadedHistory::Status::Unusable || file.status == LoadedHistory::Status::Inaccessible)
        return Tell(host, menu, title, QCoreApplication::translate("FileMenu", "The saved tickets cannot be read: %1.").arg(Q(file.problem)));
    const std::vector<SavedTicket> tickets = TicketsOfGame(file.tickets, game->name);
    if (tickets.empty())
        return Tell(host, menu, title,
                    QCoreApplication::translate("FileMenu", "No ticket of %1 is saved; add one in My tickets.").arg(Q(game->name)));
    // The CSV is laid out for the number of drawn numbers in the game's last era, `eras.back()`,
    // so `eras` must not be empty.
    const std::optional<std::string> path =
        SaveWhereAsked(host, menu, title, "tickets.csv", ExportTicketsCsv(tickets, game->eras.back().shape.drawn));
    if (!path) return;
    // translate takes the count for %n as an int. The name and the path are given to one arg call,
    // which fills both at once, so a path that holds "%1" is left as it is.
    const int count = static_cast<int>(tickets.size());
    Tell(host, menu, title,
         QCoreApplication::translate("FileMenu", "%n ticket(s) of %1 exported to %2.", nullptr, count)
             .arg(Q(game->name), Q(*path)));
}

// The menu owns the action and is also the context of the connection, so `run` is not called once
// the menu is gone. The host is captured by reference in the callers' lambdas and has to outlive
// the menu.
QAction* Item(MainMenuWindow& menu, const QString& text, std::function<void()> run) {
    auto* action = new QAction(text, &menu);
    QObject::connect(action, &QAction::triggered, &menu, std::move(run));
    return action;
}

}  // namespace

void AddResultsFileItems(MainMenuWindow& menu, ScreenHost& host, QAction* update) {
    // The File menu is found by its object name. Without a menu bar or a menu of that name nothing
    // is added, and `update` is not placed either.
    QMenu* file = menu.MenuBar() ? menu.MenuBar()->findChild<QMenu*>(QString::fromLatin1(kFileMenuName)) : nullptr;
    if (file == nullptr) return;
    // Made ahead of the list, although it comes last in it, because the aboutToShow connection
    // below needs the pointer.
    QAction* tickets = Item(menu, QCoreApplication::translate("FileMenu", "Export &tickets..."), [&menu, &host] { ExportTickets(menu, host); });
    const QList<QAction*> items{
        Item(menu, QCoreApplication::translate("FileMenu", "&Import results..."), [&menu, &host] { ImportResults(menu, host); }),
        update,
        Item(menu, QCoreApplication::translate("FileMenu", "Export &history..."), [&menu, &host] { ExportHistory(menu, host); }),
        tickets,
    };
    // The action that was first until now, or null when the menu is empty; Qt then appends instead
    // of inserting. Both inserts go before this same action, so the order becomes the four items,
    // the separator, then the older items.
    QAction* first = file->actions().value(0);
    file->insertActions(first, items);
    file->insertSeparator(first);
    // Greyed as "My tickets" is, on a game that keeps no tickets.
    QObject::connect(file, &QMenu::aboutToShow, tickets,
                     [tickets, &host] { tickets->setEnabled(TicketGameFor(host.state.history.gameId) != nullptr); });
}

}  // namespace morvane
