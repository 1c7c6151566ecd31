#include "app/DataCommands.h"

#include <QCommandLineParser>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/SingleInstance.h"
#include "app/StartUp.h"
#include "app/SubcommandSupport.h"
#include "exchange/HistoryStatus.h"
#include "exchange/ImportPlan.h"
#include "exchange/ResultsExport.h"
#include "exchange/ResultsFile.h"
#include "history/HistoryDatabase.h"

namespace morvane {
namespace {

// Parses `arguments`, answers --help, and checks the count of positional
// arguments. Returns false with `status` set when the command is done.
bool Parse(QCommandLineParser& parser, const QStringList& arguments, qsizetype minimum, qsizetype maximum,
           int& status) {
    const QCommandLineOption help = parser.addHelpOption();
    const QByteArray command = arguments.value(0).toLocal8Bit();
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s: %s\n", command.constData(), qPrintable(parser.errorText()));
        status = ExitUsage;
        return false;
    }
    if (parser.isSet(help)) {
        const std::string text = SubcommandHelp(parser, arguments);
        std::fwrite(text.data(), 1, text.size(), stdout);
        status = ExitOk;
        return false;
    }
    const qsizetype count = parser.positionalArguments().size();
    if (count < minimum || count > maximum) {
        std::fprintf(stderr, "%s: %s; see --help\n", command.constData(),
                     count < minimum ? "an argument is missing" : "too many arguments");
        status = ExitUsage;
        return false;
    }
    return true;
}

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
    if (!Parse(parser, arguments, 1, 1, status)) return status;

    const char* command = "morvane import";
    const std::string file = parser.positionalArguments().at(0).toStdString();
    std::string text;
    if (!ReadWholeFile(file, text)) {
        std::fprintf(stderr, "%s: cannot read %s: %s\n", command, file.c_str(), std::strerror(errno));
        return ExitRefused;
    }
    const std::string path = HistoryDatabasePath();
    const std::optional<DrawHistory> saved = ReadSavedHistory(command);
    if (!saved) return ExitRefused;
    const DrawHistory& current = *saved;
    const ParsedResults parsed = ParseResults(text, parser.value(product).toStdString());
    const ImportPlan plan = PlanImport(current, parsed);
    if (!plan.problems.empty()) {
        std::fputs(FormatProblems(file, plan.problems).c_str(), stderr);
        if (parsed.products.size() > 1 && !parser.isSet(product))
            std::fprintf(stderr, "%s: choose one with --product NAME\n", command);
        std::fprintf(stderr, "%s: nothing was imported\n", command);
        return ExitRefused;
    }
    if (!parser.isSet(check)) {
        // The window writes the same file: import only while it is closed,
        // and keep it from opening until the import is done.
        const SingleInstance lock(DataFolder());
        if (lock.Result() == SingleInstance::State::Running) {
            std::fprintf(stderr, "%s: Morvane is running; close its window and import again\n", command);
            return ExitRefused;
        }
        if (!lock.IsFirst()) {
            std::fprintf(stderr, "%s: %s; nothing was imported\n", command, lock.Problem().c_str());
            return ExitRefused;
        }
        const SaveResult result = ReplaceHistoryInDatabase(path, current, plan.history);
        if (result.status != SaveResult::Status::Saved) {
            std::fprintf(stderr, "%s: %s; nothing was imported\n", command, result.problem.c_str());
            return ExitRefused;
        }
    }
    std::fputs(FormatImportSummary(plan.summary).c_str(), stdout);
    if (parser.isSet(check)) std::fputs("checked only: nothing was written\n", stdout);
    return ExitOk;
}

int RunExport(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes the whole history as a results file that import reads back unchanged."));
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("Where to write; '-' or none for standard output."), QStringLiteral("[FILE|-]"));
    int status = ExitOk;
    if (!Parse(parser, arguments, 0, 1, status)) return status;

    const char* command = "morvane export";
    const std::optional<DrawHistory> history = ReadSavedHistory(command);
    if (!history) return ExitRefused;
    const std::string text = ExportResults(*history);
    const std::string file = parser.positionalArguments().value(0, QStringLiteral("-")).toStdString();
    if (file == "-") {
        std::fwrite(text.data(), 1, text.size(), stdout);
        return std::fflush(stdout) == 0 ? ExitOk : ExitRefused;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot write %s: %s\n", command, file.c_str(), std::strerror(errno));
        return ExitRefused;
    }
    return ExitOk;
}

int RunStatus(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Tells where the history is saved, what it holds and which draws are still stand-ins."));
    int status = ExitOk;
    if (!Parse(parser, arguments, 0, 0, status)) return status;
    const std::optional<DrawHistory> history = ReadSavedHistory("morvane status");
    if (!history) return ExitRefused;
    std::fputs(FormatHistoryStatus(HistoryDatabasePath(), *history).c_str(), stdout);
    return ExitOk;
}

}  // namespace morvane
