/*
 * Runs the report and check subcommands, which read a game's history and change nothing in it.
 * Both build a parser, let ParseArguments deal with help and bad syntax, settle the game and then
 * read the draws. Report makes a whole table and prints it at once, while check passes each piece
 * of text to a callback as soon as it is known, so an error can follow output that is already
 * written. Errors go to standard error through Fail, and the status tells a usage error from
 * refused input.
 */
#include "cli/ReportCommands.h"

#include <QCommandLineParser>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>

#include "cli/CommandLine.h"
#include "cli/SubcommandSupport.h"
#include "exchange/InputFile.h"
#include "exchange/OutputFile.h"
#include "report/AnalysisReports.h"
#include "report/CheckFormats.h"
#include "report/ReportFormats.h"
#include "report/ReportOptions.h"
#include "report/TicketCheck.h"
#include "report/TicketCheckStream.h"

namespace morvane {
namespace {

// Returns the status it was given, so that a caller can tell the error and leave in one statement.
int Fail(int status, const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return status;
}

// For mistakes in how the command was put together: the whole help follows the message. A bad
// value goes through Fail instead and gets one line.
int UsageError(const QCommandLineParser& parser, const QStringList& arguments, const std::string& message) {
    return Fail(ExitUsage, message + "\n\n" + SubcommandHelp(parser, arguments));
}

// Both commands add this same option and ask isSet() about it, so its name and help text cannot
// differ between them.
const QCommandLineOption kJson(QStringLiteral("json"), QStringLiteral("Writes JSON."));

// Adds --help and parses. Returns the exit status when the command is done
// already (help shown, or a usage error), nothing when it should go on.
std::optional<int> ParseArguments(QCommandLineParser& parser, const QStringList& arguments) {
    // The caller must have added its own options by now, since parsing happens here and an option
    // added later would count as unknown.
    const QCommandLineOption help = AddHelpOption(parser);
    const std::string command = arguments.value(0).toStdString();
    if (!parser.parse(arguments))
        return UsageError(parser, arguments, ParseError(parser, arguments));
    // Tested after the syntax but before the caller's own rules: `morvane report --help` is
    // answered although it names no analysis, while an unknown option beside --help is still an
    // error.
    if (!parser.isSet(help)) return std::nullopt;
    return PrintAll(command, SubcommandHelp(parser, arguments));
}

// Names are padded to 11 characters so that the summaries line up; a longer name is not cut but
// pushes its summary to the right.
QString AnalysisList() {
    QString list = QStringLiteral("Analyses (and the options each takes):\n");
    for (const AnalysisInfo& a : ReportAnalyses())
        list += QStringLiteral("  %1  %2\n      %3\n")
                    .arg(QString::fromLatin1(a.name).leftJustified(11), QString::fromLatin1(a.summary),
                         QString::fromStdString(AcceptedOptions(a, "N")));
    return list;
}

// One line for each game of the table: its name and what a ticket of it holds.
QString GameTicketLines() {
    // The default game is found by comparing addresses, so the loop must take each game by
    // reference; a copy would never equal the table's entry.
    QString lines;
    for (const Game& g : Games())
        lines += QStringLiteral("  %1  %2%3\n")
                     .arg(QString::fromLatin1(g.name).leftJustified(6), QString::fromStdString(TicketText(g)),
                          &g == &GameOf(GameId::Super7) ? QStringLiteral(", without --game") : QString());
    return lines;
}

}  // namespace

// The request is judged twice: ReportUsageError finds what is wrong whatever the draws are, and
// ChooseReport, once there is a history, finds what only its draws can decide.
int RunReport(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Prints the numbers behind an analysis screen.\n\n") +
                                     AnalysisList());
    const QCommandLineOption csv(QStringLiteral("csv"), QStringLiteral("Writes CSV with a header row."));
    const QCommandLineOption bonus(QStringLiteral("bonus"), QStringLiteral("Counts the bonus number or not."),
                                   QStringLiteral("included|excluded"));
    const QCommandLineOption period(QStringLiteral("period"), QStringLiteral("The time period."),
                                    QStringLiteral("2y|1y|6m|3m|6w|all"));
    const QCommandLineOption number(
        QStringLiteral("number"),
        QStringLiteral("The tested or indicated number N, in the range of the game's newest draw: %1.")
            .arg(QString::fromStdString(GameRanges())),
        QStringLiteral("N"));
    const QCommandLineOption date(QStringLiteral("date"), QStringLiteral("The selected draw, or the odds' era."),
                                  QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption game = GameOption();
    parser.addOptions({kJson, csv, bonus, period, number, date, game});
    parser.addPositionalArgument(QStringLiteral("analysis"), QStringLiteral("One of the analyses above."));
    if (const std::optional<int> done = ParseArguments(parser, arguments)) return *done;
    const QStringList names = parser.positionalArguments();
    // Exactly one name is required, which is what lets names[0] be used below.
    if (names.size() != 1) return UsageError(parser, arguments, "morvane report: name one analysis: " + AnalysisNames());
    if (parser.isSet(kJson) && parser.isSet(csv)) return UsageError(parser, arguments, "morvane report: --json or --csv, not both");

    const std::optional<const Game*> named = ChosenGame(parser, game, "morvane report");
    if (!named) return ExitUsage;
    // The options are passed on as typed, unset when absent. The game is among them, although
    // `named` holds one either way, so the request shows whether --game was given.
    const ReportRequest request{names[0].toStdString(), OptionValue(parser, bonus),
                                OptionValue(parser, period), OptionValue(parser, number),
                                OptionValue(parser, date), OptionValue(parser, game)};
    // A usage error is told before any file is read.
    if (const std::string usage = ReportUsageError(request, (*named)->id); !usage.empty())
        return Fail(ExitUsage, "morvane report: " + usage);
    // The odds need no draws: they read no history, and a game whose history
    // holds none has them too.
    const std::optional<DrawHistory> history = FindAnalysis(request.analysis)->needsDraws
                                                   ? ReadHistoryWithDraws("morvane report", **named)
                                                   : StartingHistory((*named)->id);
    if (!history) return ExitRefused;
    // A null info marks a failed choice. `refused` then tells a value that this game or its
    // history turns down (1) from a usage error (2).
    const ReportChoice choice = ChooseReport(request, history->game, history->TotalDraws, history->gameId);
    if (!choice.info) return Fail(choice.refused ? ExitRefused : ExitUsage, "morvane report: " + choice.error);

    // --json and --csv together were refused above, so the order of these tests does not matter.
    const ReportFormat format = parser.isSet(kJson)  ? ReportFormat::Json
                                : parser.isSet(csv) ? ReportFormat::Csv
                                                    : ReportFormat::Text;
    ReportTable table = choice.info->make(*history, choice.settings);
    // The game is named only when --game was typed; without it the table is printed just as it was
    // made.
    if (parser.isSet(game)) table = NamingTheGame(std::move(table), **named);
    return PrintAll("morvane report", FormatReport(table, format));
}

// Tickets come from one source only: the words of the command line, --file, or standard input when
// neither is given. The first source goes through the same stream check as the other two, so the
// output has the same form.
int RunCheck(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Checks a ticket against every draw in a range and prints each winning draw, the\n"
                       "wins per prize category and the best match. Without numbers, reads tickets from\n"
                       "--file or standard input, one a line. A ticket holds the numbers of its game:\n") +
        GameTicketLines() +
        QStringLiteral("Each draw pays the prize categories of its date. A ticket holding a number that a\n"
                       "draw's era did not draw is not checked against that draw; the output counts those\n"
                       "left out. Lotto Max's MAXMILLIONS draws of the range are checked apart."));
    const QCommandLineOption from = DateOption("from", "The first date checked.");
    const QCommandLineOption to = DateOption("to", "The last date checked.");
    const QCommandLineOption file(QStringLiteral("file"),
                                  QStringLiteral("Reads tickets from FILE, one a line; - is standard input."),
                                  QStringLiteral("FILE"));
    const QCommandLineOption game = GameOption();
    parser.addOptions({kJson, from, to, file, game});
    parser.addPositionalArgument(QStringLiteral("numbers"),
                                 QStringLiteral("The ticket's distinct numbers, as its game takes them (above)."),
                                 QStringLiteral("[N1 .. N7]"));
    if (const std::optional<int> done = ParseArguments(parser, arguments)) return *done;
    const QStringList words = parser.positionalArguments();
    if (!words.isEmpty() && parser.isSet(file)) return UsageError(parser, arguments, "morvane check: numbers or --file, not both");
    // With nothing given and a terminal on standard input, the command would sit waiting without a
    // word, so it asks for a ticket instead. Piped input passes, and so does `--file -`, which
    // lets tickets be typed in on purpose.
    if (words.isEmpty() && !parser.isSet(file) && isatty(STDIN_FILENO))
        return UsageError(parser, arguments, "morvane check: give a ticket's numbers, --file FILE, or tickets on standard input");

    const std::optional<const Game*> named = ChosenGame(parser, game, "morvane check");
    if (!named) return ExitUsage;
    const std::optional<DrawHistory> history = ReadHistoryWithDraws("morvane check", **named);
    if (!history) return ExitRefused;
    const bool nameGame = parser.isSet(game);
    // An absent --from or --to is passed as unset. An error here counts as refused input (1), not
    // as a usage error.
    const Checked<DrawRange> between = DrawsBetween(*history, OptionValue(parser, from), OptionValue(parser, to));
    if (!between) return Fail(ExitRefused, "morvane check: " + between.error());
    const DrawRange range = *between;

    const CheckFormat format = parser.isSet(kJson) ? CheckFormat::Json : CheckFormat::Text;
    // Every piece is written as soon as it is known; the first failed write
    // is the command's failure, and nothing more is written after it.
    std::string writeProblem;
    // The callback has no result to return, so a failed write is kept in writeProblem, captured by
    // reference, and is looked at once the check is over.
    const WriteOut write = [&writeProblem](std::string_view text) {
        if (writeProblem.empty()) writeProblem = WriteToDescriptor(STDOUT_FILENO, "standard output", text);
    };
    StreamedCheck checked;
    if (!words.isEmpty()) {
        // The words are joined into one line, so `1 2 3` given as three arguments is read exactly
        // as the line "1 2 3" of a file would be.
        const std::string line = words.join(QLatin1Char(' ')).toStdString();
        // Parsed here only for its error, so a bad ticket is refused before anything is printed.
        // The ticket itself is dropped, and the stream below reads the same line again.
        if (const Checked<Ticket> ticket = ParseTicketLine(line, **named); !ticket)
            return Fail(ExitRefused, "morvane check: " + ticket.error());
        checked = CheckTicketStream(*history, range, format, ReadFromText(line), write, 0, nameGame);
    } else {
        const std::string name = parser.value(file).toStdString();
        // The name is empty without --file, so that case and '-' both leave fd on standard input.
        const bool fromFile = !name.empty() && name != "-";
        int fd = STDIN_FILENO;
        if (fromFile) {
            if (const std::string problem = OpenInputStream(name, fd); !problem.empty())
                return Fail(ExitRefused, "morvane check: " + problem);
        }
        checked = CheckTicketsOf(*history, range, format, fd, fromFile ? name : "standard input", write, nameGame);
        // Only a descriptor opened above is closed; standard input is not this function's to
        // close.
        if (fromFile) close(fd);
    }
    // The check's own error comes before a failed write, and only one of them is told. Text
    // written before the error stays on standard output.
    if (!checked.error.empty()) return Fail(ExitRefused, "morvane check: " + checked.error);
    if (!writeProblem.empty()) return Fail(ExitRefused, "morvane check: " + writeProblem);
    if (checked.standInWins > 0)
        Say("morvane check", std::to_string(checked.standInWins) +
                                 (checked.standInWins == 1 ? " win falls" : " wins fall") +
                                 " on stand-in draws, which are not the real results; import the "
                                 "official results file (morvane import FILE) to check against them.");
    return ExitOk;
}

}  // namespace morvane
