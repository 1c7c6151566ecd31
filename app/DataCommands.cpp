/*
 * Carries out the import, export and status subcommands on the saved history. Each parses its
 * arguments first, then reads what it needs, and a refusal ends it with ExitRefused; the result
 * text goes out through PrintAll, whose return value becomes the exit status. Import works out its
 * whole plan in memory and takes its locks only for the write, so a file with any problem is
 * turned away before anything is written.
 */
#include "app/DataCommands.h"

#include <QCommandLineParser>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/SingleInstance.h"
#include "app/StartUp.h"
#include "app/SubcommandSupport.h"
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
    // The window's lock is tried only after the import's is won, so an import that comes second
    // leaves window_ empty and never competes with the window.
    ImportLocks() : import_(DataFolder(), kImportLock) {
        if (import_.IsFirst()) window_.emplace(DataFolder(), kWindowLock);
    }
    // What keeps the import from writing, empty when both locks are held.
    std::string Problem() const {
        if (import_.Result() == SingleInstance::State::Running)
            return "another import is running; try again when it is done";
        // This test has to come before window_ is dereferenced below: window_ holds a value only
        // when import_ is first.
        if (!import_.IsFirst()) return import_.Problem();
        if (window_->Result() == SingleInstance::State::Running)
            return "Morvane is running; close its window and import again";
        return window_->Problem();
    }

private:
    // Declared first so that it is taken first and, as members are destroyed in reverse order,
    // outlives the window's lock.
    SingleInstance import_;
    std::optional<SingleInstance> window_;
};

}  // namespace

int RunImport(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Reads draw results from FILE into the saved history: all of them or, when any row is wrong, none."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A results file (CSV)."));
    const QCommandLineOption check(QStringLiteral("check"),
                                   QStringLiteral("Check the file and print the summary; write nothing."));
    const QCommandLineOption product(QStringLiteral("product"),
                                     QStringLiteral("Read the rows of product NAME of a file that holds several."),
                                     QStringLiteral("NAME"));
    parser.addOptions({check, product});
    int status = ExitOk;
    // Exactly one FILE is asked for, so at(0) below has an element to read.
    if (!ParseSubcommand(parser, arguments, 1, 1, status)) return status;

    const std::string command = "morvane import";
    const std::string file = parser.positionalArguments().at(0).toStdString();
    std::string text;
    if (const std::string problem = ReadInputFile(file, text); !problem.empty()) {
        Say(command, problem + "; nothing was imported");
        return ExitRefused;
    }
    const std::optional<LoadedHistory> saved = ReadSavedFile(command);
    if (!saved) return ExitRefused;
    // Refers into `saved`, which therefore has to stay alive to the end; its tickets are needed
    // for the win lines as well.
    const DrawHistory& current = saved->history;
    const ParsedResults parsed = ParseResults(text, parser.value(product).toStdString());
    text = std::string();  // only the draws are needed from here on
    const ImportPlan plan = PlanImport(current, parsed);
    if (!plan.problems.empty()) {
        SayEachLine(command, FormatProblems(file, plan.problems));
        // The hint is of use only when the file holds several products and none was named; with
        // --product given the choice has already been made.
        if (parsed.products.size() > 1 && !parser.isSet(product)) Say(command, "choose one with --product NAME");
        Say(command, "nothing was imported");
        return ExitRefused;
    }
    // With --check neither lock is taken, so a file can be checked while the window is open. It
    // has met the same refusals as a real import up to this point.
    if (!parser.isSet(check)) {
        // The window writes the same file: import only while it is closed,
        // and keep it from opening until the import is done.
        const ImportLocks locks;
        if (const std::string problem = locks.Problem(); !problem.empty()) {
            Say(command, problem + "; nothing was imported");
            return ExitRefused;
        }
        // `current` goes along as the state the plan was built on. It was read before the locks
        // were taken, so the save needs it to notice a change made in between.
        const SaveResult result = ReplaceHistoryInDatabase(HistoryDatabasePath(), current, plan.history);
        if (result.status != SaveResult::Status::Saved) {
            Say(command, result.problem + "; nothing was imported");
            return ExitRefused;
        }
    }
    // The locks went out of scope with the block above, so printing does not keep the window from
    // opening.
    std::string summary = FormatImportSummary(plan.summary);
    // Wins are listed only after a real import, and only for what NewDraws finds between the old
    // and new histories, not for the whole history.
    if (parser.isSet(check))
        summary += "checked only: nothing was written\n";
    else
        summary += WinLines(WinsOnDraws(plan.history, TicketsOfGame(saved->tickets, LottoSuper7Game().name),
                                        NewDraws(current, plan.history)));
    return PrintAll(command, summary);
}

int RunExport(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes the whole history as a results file that import reads back unchanged.\n"
                       "A FILE that exists is replaced only once the new one is wholly written."));
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("Where to write; '-' or none for standard output."), QStringLiteral("[FILE|-]"));
    int status = ExitOk;
    if (!ParseSubcommand(parser, arguments, 0, 1, status)) return status;

    const std::string command = "morvane export";
    // Without a FILE the value falls back to "-", so `morvane export` and `morvane export -` take
    // the same path.
    const std::string file = parser.positionalArguments().value(0, QStringLiteral("-")).toStdString();
    const bool toStandardOutput = file == "-";
    // The target is tested before the history is read. Standard output may itself be redirected
    // into a file, so it is tested by descriptor where a named file is tested by path.
    const std::string refused = toStandardOutput
                                    ? ProtectedDescriptorProblem(STDOUT_FILENO, "standard output", DataFolder())
                                    : ProtectedTargetProblem(file, DataFolder());
    if (!refused.empty()) {
        Say(command, refused + "; nothing was written");
        return ExitRefused;
    }
    const std::optional<DrawHistory> history = ReadSavedHistory(command);
    if (!history) return ExitRefused;
    const std::string text = ExportResults(*history);
    if (toStandardOutput) return PrintAll(command, text);
    if (const std::string problem = WriteOutputFile(file, text, FileMode::Private); !problem.empty()) {
        Say(command, problem);
        return ExitRefused;
    }
    return ExitOk;
}

// Status only reads, so it takes neither of the import's locks and can be run beside the window.
int RunStatus(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Tells where the history is saved, what it holds and which draws are still stand-ins."));
    int status = ExitOk;
    if (!ParseSubcommand(parser, arguments, 0, 0, status)) return status;
    const std::string command = "morvane status";
    const std::optional<DrawHistory> history = ReadSavedHistory(command);
    if (!history) return ExitRefused;
    return PrintAll(command, FormatHistoryStatus(HistoryDatabasePath(), *history));
}

}  // namespace morvane
