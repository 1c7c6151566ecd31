/*
 * Brings the shown game up to date from its published results. The menu action calls
 * UpdateShownGame, which runs Update and turns exceptions into a message; Update downloads the
 * file, plans the merge, writes the history file and only then changes the history in memory. Each
 * step that fails or is cancelled returns before the write, so file and window keep what they had.
 * A save that finds the file changed by someone else reloads it instead.
 */
#include "app/UpdateResults.h"

#include <QAction>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>

#include <exception>
#include <new>
#include <string>
#include <utility>

#include "app/MainMenuWindow.h"
#include "framework/DialogHost.h"
#include "framework/HistoryReload.h"
#include "framework/ScreenHost.h"
#include "framework/SelectionsFit.h"
#include "history/HistoryDatabase.h"
#include "net/ResultsAddress.h"
#include "net/ResultsDownload.h"
#include "report/ResultsUpdate.h"

namespace morvane {
namespace {


// The download, shown in a dialog whose Cancel ends it; returns once it is over.
DownloadResult DownloadShowingProgress(MainMenuWindow& window, const Game& game, const QUrl& address) {
    // A range of 0 to 0 makes the dialog show a busy bar, which stays until the download reports a
    // total size.
    QProgressDialog progress(QCoreApplication::translate("UpdateResults", "Downloading the results of %1 from %2...")
                                 .arg(QString::fromLatin1(game.title), address.host()),
                             QCoreApplication::translate("UpdateResults", "Cancel"), 0, 0, &window);
    progress.setWindowTitle(QCoreApplication::translate("UpdateResults", "Update results"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    // By default the dialog resets and hides itself when the value reaches the maximum; it has to
    // stay up until the download itself reports its end.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    ResultsDownload download;
    QEventLoop loop;
    DownloadResult result;
    // Cancel does not leave the event loop. It only asks the download to stop; the loop ends when
    // the download reports its result, which then has `cancelled` set.
    QObject::connect(&progress, &QProgressDialog::canceled, &progress, [&download] { download.Cancel(); });
    download.Start(
        address,
        [&progress](qint64 received, qint64 total) {
            // The bar counts KiB, which an int holds for any download within the bound.
            if (total > 0) progress.setMaximum(static_cast<int>(total / 1024));
            // Both numbers are cut to whole KiB: of 300,000 bytes with 150,000 received, the bar
            // shows 146 of 292.
            progress.setValue(static_cast<int>(received / 1024));
        },
        [&](const DownloadResult& r) {
            result = r;
            loop.quit();
        });
    progress.show();
    loop.exec();
    return result;
}

bool Update(ScreenHost& host, MainMenuWindow& window) {
    SharedState& s = host.state;
    const Game& game = GameOf(s.history.gameId);
    const std::string title = QCoreApplication::translate("UpdateResults", "Update results").toStdString();
    const auto tell = [&](const QString& text) { host.dialogs.Message(&window, title, text.toStdString()); };
    // Returns false so that a caller can tell the problem and leave in one statement. The text
    // must come without a full stop, since the sentence adds one.
    const auto refuse = [&](const std::string& problem) {
        tell(QCoreApplication::translate("UpdateResults", "Nothing was updated: %1.").arg(QString::fromStdString(problem)));
        return false;
    };
    const QUrl address = ResultsAddress(game);
    if (address.isEmpty()) {
        tell(QCoreApplication::translate("UpdateResults", "The results of %1 are not published for download.").arg(QString::fromLatin1(game.title)));
        return false;
    }
    // Asked before the download, because with saving off its results could not be kept.
    if (!s.SavingOff.empty()) return refuse(s.SavingOff);
    DownloadResult download = DownloadShowingProgress(window, game, address);
    // Checked ahead of `problem`, so that a user who pressed Cancel gets no message about it.
    if (download.cancelled) return false;
    if (!download.problem.isEmpty()) return refuse(download.problem.toStdString());

    // Only the tickets are used from this reading. The draws merged are those in memory, the same
    // ones the save below hands over for comparison.
    const LoadedHistory saved = ReadHistoryDatabase(s.HistoryFile, game.id);
    const UpdatePlan update =
        PlanUpdate(game, address.toDisplayString().toStdString(),
                   std::string_view(download.bytes.constData(), static_cast<std::size_t>(download.bytes.size())),
                   s.history, saved.tickets);
    // The plan was made from a view into these bytes, so they may be released only after
    // PlanUpdate has returned.
    download.bytes.clear();
    // A problem of several lines gets a paragraph of its own; a single line fits into the sentence
    // of `refuse`.
    if (update.problem.find('\n') != std::string::npos) {
        tell(QCoreApplication::translate("UpdateResults", "Nothing was updated:\n\n%1").arg(QString::fromStdString(update.problem)));
        return false;
    }
    if (!update.problem.empty()) return refuse(update.problem);
    const ImportPlan& plan = update.plan;
    const std::string summary = FormatUpdateSummary(game, plan.summary, plan.history, update.wins);
    // Nothing new still gets its summary, but the file is not written and the window is not
    // redrawn.
    if (!update.Changes()) {
        tell(QString::fromStdString(summary).trimmed());
        return false;
    }

    // The history in memory goes along as the state the file is expected to hold; a file that
    // differs comes back as ChangedElsewhere and is not replaced.
    const SaveResult result = ReplaceHistoryInDatabase(s.HistoryFile, s.history, plan.history);
    switch (result.status) {
    case SaveResult::Status::Saved: {
        // The memory follows the file, never the other way round, so a failed save leaves the
        // shown draws as they were. The old history is kept for its game, which the selections
        // were made for.
        const DrawHistory before = std::exchange(s.history, plan.history);
        FitSelectionsToGame(s, before.game);
        window.ShowGame();  // the new draws behind the summary
        tell(QString::fromStdString(summary).trimmed());
        return true;
    }
    case SaveResult::Status::ChangedElsewhere: {
        const std::string reloaded = ReloadHistory(s);
        window.ShowGame();
        tell(QCoreApplication::translate("UpdateResults", "Nothing was updated: the saved history was changed outside this window since it was read.\n\n%1")
                 .arg(QString::fromStdString(reloaded)));
        // True although the update was not made: the reload may have changed the history shown.
        return true;
    }
    case SaveResult::Status::Failed: break;
    }
    return refuse(result.problem);
}

}  // namespace

bool UpdateShownGame(ScreenHost& host, MainMenuWindow& window) {
    // Nothing may escape into Qt's event loop, which would end the program.
    std::string problem;
    try {
        // bad_alloc is caught first because it is itself a std::exception and would otherwise be
        // told by its what() text.
        return Update(host, window);
    } catch (const std::bad_alloc&) {
        problem = "there is not enough memory";
    } catch (const std::exception& e) {
        problem = e.what();
    }
    host.dialogs.Message(&window, QCoreApplication::translate("UpdateResults", "Update results").toStdString(),
                         QCoreApplication::translate("UpdateResults", "The update failed: %1.").arg(QString::fromStdString(problem)).toStdString());
    return false;
}

QAction* MakeUpdateAction(ScreenHost& host, MainMenuWindow& window) {
    auto* update = new QAction(QCoreApplication::translate("UpdateResults", "&Update results"), &window);
    // The window is the context object, so the connection ends with it; `host` is held by
    // reference and must outlive the window. The result can be dropped, as Update has already
    // redrawn the window.
    QObject::connect(update, &QAction::triggered, &window, [&host, &window] { UpdateShownGame(host, window); });
    return update;
}

}  // namespace morvane
