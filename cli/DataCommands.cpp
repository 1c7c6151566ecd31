/*
 * Runs the import, export and status subcommands on the saved histories of the games. Each one
 * parses its arguments and settles the game first, so a usage error returns before any history is
 * read. Import parses the file, plans the new history against the saved one, takes its locks and
 * replaces the history in one call; a problem at any of these steps ends the command with nothing
 * imported. Export and status read the history and change nothing in it. Problems are said after
 * the command's name, and results go out through PrintAll or, for export to a named file,
 * WriteOutputFile.
 */
#include "cli/DataCommands.h"

#include <QCommandLineParser>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>

#include "app/SingleInstance.h"
#include "app/StartUp.h"
#include "cli/CommandLine.h"
#include "cli/SubcommandSupport.h"
#include "exchange/HistoryStatus.h"
#include "exchange/ImportPlan.h"
#include "exchange/InputFile.h"
#include "exchange/OutputFile.h"
#include "exchange/ProtectedTargets.h"
#include "exchange/ResultsExport.h"
#include "exchange/ResultsFile.h"
#include "history/HistoryDatabase.h"
#include "history/TicketStore.h"
#include "report/TicketWins.h"

namespace morvane {
namespace {

// The locks an import writes under: its own, which tells another import
// that it runs, and, once that is held, the window's.
class ImportLocks {
public:
    // The window's lock is tried only once the import's own is held, so an import that loses to
    // another one leaves the window's lock alone and window_ stays empty.
    ImportLocks() : import_(DataFolder(), kImportLock) {
        if (import_.IsFirst()) window_.emplace(DataFolder(), kWindowLock);
    }
    // What keeps the import from writing, empty when both locks are held.
    std::string Problem() const {
        // The order of these tests matters: the first two return in every case where the
        // constructor left window_ empty, so the dereferences after them have a value to work on.
        if (import_.Result() == SingleInstance::State::Running)
            return "another import is running; try again when it is done";
        if (!import_.IsFirst()) return import_.Problem();
        if (window_->Result() == SingleInstance::State::Running)
            return "Morvane is running; close its window and import again";
        // Reached both when the window's lock is held, and the text is then empty, and when taking
        // it failed for some reason other than a running window.
        return window_->Problem();
    }

private:
    // Declared before window_, so it is constructed first, as the constructor needs, and destroyed
    // last.
    SingleInstance import_;
    std::optional<SingleInstance> window_;
};

}  // namespace

// With --check the file goes through the same reading and planning as a real import, but no lock
// is taken and nothing is saved, so it also works while the window is open.
int RunImport(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Reads draw results from FILE into the saved history of their game: all of them or, when any row\n"
        "is wrong, none. The PRODUCT of the rows names the game; a file without it holds Lotto Super 7's."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A results file (CSV)."));
    const QCommandLineOption check(QStringLiteral("check"),
                                   QStringLiteral("Check the file and print the summary; write nothing."));
    const QCommandLineOption product(QStringLiteral("product"),
                                     QStringLiteral("Read the rows of product NAME of a file that holds several."),
                                     QStringLiteral("NAME"));
    const QCommandLineOption game = GameOption();
    parser.addOptions({check, product, game});
    int status = ExitOk;
    // Exactly one FILE is accepted (at least 1, at most 1), which is what lets at(0) below go
    // without a check. When this returns false, status holds what the command must return.
    if (!ParseSubcommand(parser, arguments, 1, 1, status)) return status;

    const std::string command = "morvane import";
    // An empty optional means the choice was refused. Otherwise there is a game even when --game
    // was not typed, so the code below asks isSet(game) to learn whether the user named one.
    const std::optional<const Game*> named = ChosenGame(parser, game, command);
    if (!named) return ExitUsage;
    const std::string file = parser.positionalArguments().at(0).toStdString();
    std::string text;
    if (const std::string problem = ReadInputFile(file, text); !problem.empty()) {
        Say(command, problem + "; nothing was imported");
        return ExitRefused;
    }
    const std::string productName = parser.value(product).toStdString();
    // Without --game a null game is passed, which leaves it to the file's rows to name the game;
    // the default in `named` must not be passed as if the user had asked for it.
    const ParsedResults parsed =
        ParseResults(text, ResultsRequest{productName, parser.isSet(game) ? *named : nullptr, {}});
    text = std::string();  // only the draws are needed from here on
    // Shared by the two stages that can find problems, parsing and planning. The hint about
    // --product is given only when the file holds several products and neither option has narrowed
    // the choice.
    const auto refuse = [&](const ProblemList& problems) {
        SayEachLine(command, FormatProblems(file, problems));
        if (parsed.products.size() > 1 && !parser.isSet(product) && !parser.isSet(game))
            Say(command, "choose one with --product NAME");
        Say(command, "nothing was imported");
        return ExitRefused;
    };
    if (!parsed.problems.empty()) return refuse(parsed.problems);
    // From here on the game is the one the parser settled on, not `named`. The pointer is followed
    // only after the problems were found empty.
    const Game& read = *parsed.game;
    const std::optional<LoadedHistory> saved = ReadSavedFile(command, read);
    if (!saved) return ExitRefused;
    const DrawHistory& current = saved->history;
    const ImportPlan plan = PlanImport(current, parsed);
    if (!plan.problems.empty()) return refuse(plan.problems);
    if (!parser.isSet(check)) {
        // The window writes the same file: import only while it is closed,
        // and keep it from opening until the import is done.
        const ImportLocks locks;
        // The locks live until the end of this block: they cover the save, and are released before
        // the tickets are checked and the summary is printed.
        if (const std::string problem = locks.Problem(); !problem.empty()) {
            Say(command, problem + "; nothing was imported");
            return ExitRefused;
        }
        // The plan rests on a history read before the locks were taken, so the save is given that
        // history as well as the new one.
        const SaveResult result = ReplaceHistoryInDatabase(HistoryDatabasePath(read), current, plan.history);
        if (result.status != SaveResult::Status::Saved) {
            Say(command, result.problem + "; nothing was imported");
            return ExitRefused;
        }
    }
    std::string summary = FormatImportSummary(plan.summary);
    // A check ends here, before the tickets: wins are told only for draws that were really saved.
    if (parser.isSet(check)) return PrintAll(command, summary + "checked only: nothing was written\n");
    // The saved tickets of the game, checked on the new draws: each win told once.
    const std::vector<SavedTicket> tickets = TicketsOfGame(saved->tickets, read.title);
    // Only draws that the import added are checked, so importing the same file a second time does
    // not tell the same wins again.
    const std::vector<int> draws = NewDraws(current, plan.history);
    summary += WinsSummary(WinsOnDraws(plan.history, tickets, draws), TicketsChecked(plan.history, tickets, draws));
    return PrintAll(command, summary);
}

// The target is judged before the history is read, so a refused target costs no reading and leaves
// the file as it was.
int RunExport(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes the whole history of a game as a results file in its official layout, which\n"
                       "import reads back unchanged. A FILE that exists is replaced only once the new one\n"
                       "is wholly written."));
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("Where to write; '-' or none for standard output."), QStringLiteral("[FILE|-]"));
    const QCommandLineOption game = GameOption();
    parser.addOption(game);
    int status = ExitOk;
    if (!ParseSubcommand(parser, arguments, 0, 1, status)) return status;

    const std::string command = "morvane export";
    const std::optional<const Game*> named = ChosenGame(parser, game, command);
    if (!named) return ExitUsage;
    // No argument and '-' mean the same from here on.
    const std::string file = parser.positionalArguments().value(0, QStringLiteral("-")).toStdString();
    const bool toStandardOutput = file == "-";
    // The shell may have redirected standard output into a file of the data folder, so the
    // descriptor is checked just as a named path is.
    const std::string refused = toStandardOutput
                                    ? ProtectedDescriptorProblem(STDOUT_FILENO, "standard output", DataFolder())
                                    : ProtectedTargetProblem(file, DataFolder());
    if (!refused.empty()) {
        Say(command, refused + "; nothing was written");
        return ExitRefused;
    }
    const std::optional<DrawHistory> history = ReadHistoryWithDraws(command, **named);
    if (!history) return ExitRefused;
    const std::string text = ExportResults(*history);
    if (toStandardOutput) return PrintAll(command, text);
    if (const std::string problem = WriteOutputFile(file, text, FileMode::Private); !problem.empty()) {
        Say(command, problem);
        return ExitRefused;
    }
    return ExitOk;
}

int RunStatus(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Tells where the history of each game is saved, what it holds and which draws are\n"
                       "still stand-ins; with --game, of that game alone."));
    const QCommandLineOption game = GameOption();
    parser.addOption(game);
    int status = ExitOk;
    if (!ParseSubcommand(parser, arguments, 0, 0, status)) return status;
    const std::string command = "morvane status";
    const std::optional<const Game*> named = ChosenGame(parser, game, command);
    if (!named) return ExitUsage;
    if (parser.isSet(game)) {
        const std::optional<DrawHistory> history = ReadSavedHistory(command, **named);
        if (!history) return ExitRefused;
        return PrintAll(command, FormatHistoryStatus(HistoryDatabasePath(**named), *history));
    }
    // Every game, each file that cannot be read said on standard error.
    std::string text;
    bool readable = true;
    for (const Game& g : Games()) {
        const std::optional<DrawHistory> history = ReadSavedHistory(command, g);
        // The loop goes on after a failure so that every unreadable history is reported in one
        // run, not just the first.
        readable = readable && history.has_value();
        if (!history) continue;
        if (!text.empty()) text += '\n';
        text += FormatGameStatus(HistoryDatabasePath(g), *history);
    }
    // One unreadable history withholds the text of the others too: standard output gets the status
    // of all games or none of it.
    if (!readable) return ExitRefused;
    return PrintAll(command, text);
}

}  // namespace morvane
