/*
 * Carries out the steps subcommands have in common: parsing, help, error text, checked output and
 * loading a game's saved history. ParseSubcommand runs first and either lets the command go on or
 * hands it a finished exit status. The history readers build on each other: ReadSavedFile loads
 * the file and reports a bad one, ReadSavedHistory keeps its draws alone, and ReadHistoryWithDraws
 * also refuses an empty archive. Messages go to standard error and results to standard output
 * through PrintAll, so the two can be redirected apart.
 */
#include "cli/SubcommandSupport.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "app/DataPaths.h"
#include "cli/CommandLine.h"
#include "cli/WindowOptions.h"
#include "exchange/HistoryStatus.h"
#include "exchange/OutputFile.h"
#include "history/HistoryDatabase.h"

namespace morvane {

QCommandLineOption AddHelpOption(QCommandLineParser& parser) {
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help."));
    parser.addOption(help);
    return help;
}

std::string ParseError(const QCommandLineParser& parser, const QStringList& arguments) {
    const std::string command = arguments.value(0).toStdString();
    // Starts at 1 because the first argument is the command's own name. This search comes before
    // the parser's text is used, so a Qt option gets its own explanation.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const std::string argument = arguments[i].toStdString();
        if (IsQtOption(argument))
            return command + ": " + argument +
                   " is one of Qt's options, which only the window takes";
    }
    QString text = parser.errorText();
    // ParseSubcommand appends "; see ... --help", so the full stop that ends Qt's sentence is
    // dropped.
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return command + ": " + text.toStdString();
}

std::string SubcommandHelp(const QCommandLineParser& parser, const QStringList& arguments) {
    QString text = parser.helpText();
    // Qt's help opens with "Usage: <program> [options]", so the program lies between the first
    // space and " [options]". For "Usage: /usr/bin/morvane [options]" start is 7 and end is 23.
    // When the marker is not found, end is -1 and the text stays as it is.
    const qsizetype start = text.indexOf(QLatin1Char(' ')) + 1;
    const qsizetype end = text.indexOf(QStringLiteral(" [options]"));
    if (end > start && !arguments.isEmpty()) text.replace(start, end - start, arguments[0]);
    return text.toStdString();
}

QCommandLineOption DateOption(const char* name, const char* description) {
    return QCommandLineOption(QString::fromLatin1(name), QString::fromLatin1(description), QStringLiteral("YYYY-MM-DD"));
}

bool ParseSubcommand(QCommandLineParser& parser, const QStringList& arguments, qsizetype minimum,
                     qsizetype maximum, int& status) {
    // The help option is added here, so callers add their own options beforehand and leave this
    // one out.
    const QCommandLineOption help = AddHelpOption(parser);
    const std::string command = arguments.value(0).toStdString();
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s; see %s --help\n", ParseError(parser, arguments).c_str(), command.c_str());
        status = ExitUsage;
        return false;
    }
    // Answered before the count is checked, so --help works alone even where an argument is
    // required.
    if (parser.isSet(help)) {
        status = PrintAll(command, SubcommandHelp(parser, arguments));
        return false;
    }
    const qsizetype count = parser.positionalArguments().size();
    if (count < minimum || count > maximum) {
        Say(command, std::string(count < minimum ? "an argument is missing" : "too many arguments") +
                         "; see " + command + " --help");
        status = ExitUsage;
        return false;
    }
    return true;
}

std::optional<std::string> OptionValue(const QCommandLineParser& parser,
                                       const QCommandLineOption& option) {
    if (!parser.isSet(option)) return std::nullopt;
    return parser.value(option).toStdString();
}

void Say(const std::string& command, const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", command.c_str(), text.c_str());
}

void SayEachLine(const std::string& command, const std::string& text) {
    std::size_t start = 0;
    while (start < text.size()) {
        // Without a further newline, find gives npos and min turns it into the text's end, which
        // makes this the last round. "a\n\nb" gives "a", skips the blank line at 2, then gives
        // "b".
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (end > start) Say(command, text.substr(start, end - start));
        start = end + 1;
    }
}

int PrintAll(const std::string& command, const std::string& text) {
    // The text goes straight to the descriptor, past stdio's buffer; anything still buffered must
    // leave first to keep the output in order.
    std::fflush(stdout);
    const std::string problem = WriteToDescriptor(STDOUT_FILENO, "standard output", text);
    if (problem.empty()) return ExitOk;
    Say(command, problem);
    return ExitRefused;
}

std::optional<LoadedHistory> ReadSavedFile(const std::string& command, const Game& game) {
    const std::string path = HistoryDatabasePath(game);
    LoadedHistory loaded = ReadHistoryDatabase(path, game.id);
    switch (loaded.status) {
    case LoadedHistory::Status::Loaded: return loaded;
    // No file yet is a normal state, not an error.
    case LoadedHistory::Status::None: loaded.history = StartingHistory(game.id); return loaded;
    case LoadedHistory::Status::Unusable:
    case LoadedHistory::Status::Inaccessible: break;
    }
    Say(command, "the saved history " + path + " cannot be used: " + loaded.problem);
    return std::nullopt;
}

std::optional<DrawHistory> ReadSavedHistory(const std::string& command, const Game& game) {
    std::optional<LoadedHistory> loaded = ReadSavedFile(command, game);
    if (!loaded) return std::nullopt;
    return std::move(loaded->history);
}

std::optional<DrawHistory> ReadHistoryWithDraws(const std::string& command, const Game& game) {
    std::optional<DrawHistory> history = ReadSavedHistory(command, game);
    if (history && history->DrawArchive.empty()) {
        Say(command, NoDrawsYet(game));
        return std::nullopt;
    }
    return history;
}

QCommandLineOption GameOption() {
    return QCommandLineOption(QStringLiteral("game"),
                              QStringLiteral("The game: %1; Lotto Super 7 (super7) when not given.")
                                  .arg(QString::fromStdString(GameNames())),
                              QStringLiteral("NAME"));
}

std::optional<const Game*> ChosenGame(const QCommandLineParser& parser, const QCommandLineOption& option,
                                      const std::string& command) {
    if (!parser.isSet(option)) return &GameOf(GameId::Super7);
    const std::string name = parser.value(option).toStdString();
    // A result that holds a value never holds a null pointer, so callers test only the optional.
    if (const Game* game = FindGame(name)) return game;
    Say(command, "--game takes " + GameNames() + ", not '" + name + "'; see " + command + " --help");
    return std::nullopt;
}

}  // namespace morvane
