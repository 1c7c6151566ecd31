/*
 * Downloads each chosen game's results, plans the change against that game's saved history, and
 * writes only once every download and plan has succeeded. RunUpdate picks the games from the
 * options, Fetch turns each into a PlannedUpdate or tells why it cannot, and a second loop writes
 * the plans in the same order. The two passes are what let a refusal in the first one say that
 * nothing was updated. The import locks are taken between the passes, so they are not held during
 * the downloads.
 */
#include "cli/UpdateCommand.h"

#include <QCommandLineParser>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/ImportLocks.h"
#include "cli/SubcommandSupport.h"
#include "history/HistoryDatabase.h"
#include "net/ResultsAddress.h"
#include "net/ResultsDownload.h"
#include "report/ResultsUpdate.h"

namespace morvane {
namespace {

const std::string kCommand = "morvane update";

// A game's file fetched and planned, ready to be written.
struct PlannedUpdate {
    // Not owned: Fetch stores the address of the Game it was given, which must outlive the plan.
    const Game* game;
    // The history the plan was made from, handed over beside the new one when writing, so both
    // must come from the same read.
    DrawHistory current;
    UpdatePlan update;
};

// One line on a terminal, rewritten as the bytes come; nothing otherwise.
class ProgressLine {
public:
    explicit ProgressLine(const Game& game) : game_(game), shown_(isatty(STDERR_FILENO) == 1) {}
    ~ProgressLine() {
        // Goes back to the first column and erases the line, so that the next message starts on an
        // empty one.
        if (written_) std::fputs("\r\033[K", stderr);
    }
    void Show(qint64 received, qint64 total) {
        if (!shown_) return;
        const double kib = static_cast<double>(received) / 1024;
        // A total that is not positive is left out. 1600 of 4096 bytes shows as "2 of 4 KiB",
        // rounded to whole KiB.
        if (total > 0)
            std::fprintf(stderr, "\r\033[K%s: %s: %.0f of %.0f KiB", kCommand.c_str(), game_.title, kib,
                         static_cast<double>(total) / 1024);
        else
            std::fprintf(stderr, "\r\033[K%s: %s: %.0f KiB", kCommand.c_str(), game_.title, kib);
        written_ = true;
    }

private:
    const Game& game_;
    bool shown_, written_ = false;
};

// Says why, naming the game, and that nothing was updated.
std::nullopt_t Refuse(const Game& game, const std::string& problem) {
    SayEachLine(kCommand, std::string(game.title) + ": " + problem);
    Say(kCommand, "nothing was updated");
    // Converts to the empty optional Fetch returns, so a refusal is told and returned in one
    // statement.
    return std::nullopt;
}

// Stops at the first step that fails, with the reason already told, so on an empty result the
// caller only has to choose the exit status.
std::optional<PlannedUpdate> Fetch(const Game& game, const QUrl& address) {
    DownloadResult download;
    {
        // The inner scope ends the progress line, which erases it, before a refusal can be
        // printed.
        ProgressLine progress(game);
        download = DownloadNow(address, [&](qint64 received, qint64 total) { progress.Show(received, total); });
    }
    if (!download.problem.isEmpty()) return Refuse(game, download.problem.toStdString());
    const std::optional<LoadedHistory> saved = ReadSavedFile(kCommand, game);
    if (!saved) return Refuse(game, "its saved history cannot be read");
    // The view borrows the bytes of `download`, which lives until Fetch returns; with its length
    // given, a zero byte does not cut the file short.
    UpdatePlan update = PlanUpdate(game, address.toDisplayString().toStdString(),
                                   std::string_view(download.bytes.constData(), static_cast<std::size_t>(download.bytes.size())),
                                   saved->history, saved->tickets);
    if (!update.problem.empty()) return Refuse(game, update.problem);
    return PlannedUpdate{&game, saved->history, std::move(update)};
}

}  // namespace

int RunUpdate(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Downloads the official results of a game and imports them as import does: with --game, that\n"
        "game's; without it, those of every game that publishes them (Lotto Max, Lotto 6/49). When one\n"
        "fails, nothing is updated."));
    QString published;
    for (const Game& g : Games())
        if (g.resultsUrl != nullptr) published += (published.isEmpty() ? "" : ", ") + QLatin1String(g.name);
    const QCommandLineOption game(
        QStringLiteral("game"),
        QStringLiteral("The game: %1; when not given, every game whose results are published for download (%2).")
            .arg(QString::fromStdString(GameNames()), published),
        QStringLiteral("NAME"));
    const QCommandLineOption url(QStringLiteral("url"),
                                 QStringLiteral("Download from URL for this run (https://, or http:// to this machine); needs --game."),
                                 QStringLiteral("URL"));
    parser.addOptions({game, url});
    int status = ExitOk;
    if (!ParseSubcommand(parser, arguments, 0, 0, status)) return status;
    // The outer optional is empty when the choice cannot be used; the pointer inside is read only
    // when --game was given.
    const std::optional<const Game*> named = ChosenGame(parser, game, kCommand);
    if (!named) return ExitUsage;
    if (parser.isSet(url) && !parser.isSet(game)) {
        Say(kCommand, "--url needs --game: the address is of one game's results");
        return ExitUsage;
    }

    std::vector<const Game*> games;
    if (parser.isSet(game)) {
        games.push_back(*named);
    } else {
        // Games without an address are passed over silently here, while one named by --game is
        // refused with a reason below.
        for (const Game& g : Games())
            if (!ResultsAddress(g).isEmpty()) games.push_back(&g);
    }
    // Every game's file is fetched and checked before any history is written.
    std::vector<PlannedUpdate> updates;
    for (const Game* g : games) {
        // --url was accepted only together with --game, so it can replace the address of just one
        // game.
        const QUrl address = parser.isSet(url) ? QUrl(parser.value(url)) : ResultsAddress(*g);
        if (address.isEmpty() && !parser.isSet(url)) {
            Refuse(*g, std::string("its results are not published for download") +
                           (g->lastDraw != nullptr ? std::string(" (its last draw was of ") + g->lastDraw + ")" : ""));
            return ExitRefused;
        }
        std::optional<PlannedUpdate> update = Fetch(*g, address);
        if (!update) return ExitRefused;
        updates.push_back(std::move(*update));
    }
    // Lives until RunUpdate returns, and so spans all the writes below.
    const ImportLocks locks;
    if (const std::string problem = locks.Problem("update"); !problem.empty()) {
        Say(kCommand, problem + "; nothing was updated");
        return ExitRefused;
    }
    std::string summary;
    for (const PlannedUpdate& u : updates) {
        const ImportPlan& plan = u.update.plan;
        // A plan that changes nothing skips the database but still adds its summary.
        if (u.update.Changes()) {
            const SaveResult result = ReplaceHistoryInDatabase(HistoryDatabasePath(*u.game), u.current, plan.history);
            if (result.status != SaveResult::Status::Saved) {
                // The summaries gathered so far belong to games already dealt with, so they are
                // printed before the failure, whose message speaks of this game alone.
                PrintAll(kCommand, summary);
                Say(kCommand, std::string(u.game->title) + ": " + result.problem + "; its history was not updated");
                return ExitRefused;
            }
        }
        summary += FormatUpdateSummary(*u.game, plan.summary, plan.history, u.update.wins);
    }
    return PrintAll(kCommand, summary);
}

}  // namespace morvane
