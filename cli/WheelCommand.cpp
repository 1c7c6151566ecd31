/*
 * Reads the wheel command's options, builds the wheel, keeps it as a ticket when asked, and prints
 * it as text, JSON or CSV. RunWheel checks the options and the ticket's name and dates before the
 * search, so that a save bound to be refused costs no search time. The search reports to
 * ProgressLine through a callback; its lines then complete the ticket, which is stored before the
 * wheel is printed. Progress and errors go to standard error and the wheel to standard output, so
 * the output can be piped.
 */
#include "cli/WheelCommand.h"

#include <QCommandLineParser>
#include <cstdio>
#include <optional>
#include <string>
#include <unistd.h>

#include "app/StartUp.h"
#include "cli/CommandLine.h"
#include "cli/SubcommandSupport.h"
#include "history/IsoDates.h"
#include "history/TicketStore.h"
#include "report/TicketFormats.h"
#include "report/WheelFormats.h"
#include "wheels/WheelBuild.h"
#include "wheels/WheelTicket.h"

namespace morvane {
namespace {

constexpr double kProgressEvery = 0.2;  // seconds between progress lines
const std::string kCommand = "morvane wheel";

// Hands back the status it was given, so a caller can tell and return in one statement. The help
// is left out, as the command line was understood and only its request refused.
int Fail(int status, const std::string& message) {
    std::fprintf(stderr, "morvane wheel: %s\n", message.c_str());
    return status;
}

// For a command line that cannot be used as written: the help follows the message, and the status
// is ExitUsage.
int UsageError(const QCommandLineParser& parser, const QStringList& arguments, const std::string& message) {
    std::fprintf(stderr, "morvane wheel: %s\n\n%s", message.c_str(), SubcommandHelp(parser, arguments).c_str());
    return ExitUsage;
}

// Writes by length, so percent signs and zero bytes in the text have no special effect.
void Print(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

// One line on a terminal, rewritten as the search goes; nothing otherwise.
class ProgressLine {
public:
    ProgressLine() : shown_(isatty(STDERR_FILENO) == 1) {}
    ~ProgressLine() {
        if (written_) std::fputs("\r\033[K", stderr);
    }
    void Show(const SearchProgress& p) {
        // Reports that come too soon after the last one shown are dropped. next_ starts at 0, so
        // the first is shown at once; if that is at 0.05 s, the next waits until 0.25 s.
        if (!shown_ || p.seconds < next_) return;
        next_ = p.seconds + kProgressEvery;
        std::fprintf(stderr, "\r\033[Kmorvane wheel: %zu lines, bound %llu, %.1f s", p.lines,
                     static_cast<unsigned long long>(p.bound), p.seconds);
        written_ = true;
    }

private:
    bool shown_, written_ = false;
    double next_ = 0;
};

}  // namespace

int RunWheel(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Builds a wheel: lines of the game's size over the numbers you choose, as few as it can find,\n"
        "such that whenever M of the drawn numbers are among yours, some line holds T of them.\n"
        "Every wheel is checked against its guarantee before it is shown."));
    const QCommandLineOption help(QStringList{"h", "help"}, QStringLiteral("Shows this help."));
    const QCommandLineOption numbers(QStringLiteral("numbers"), QStringLiteral("The numbers chosen, e.g. 3,5,8,13,21,34,40,44."),
                                     QStringLiteral("N,N,..."));
    const QCommandLineOption count(QStringLiteral("count"), QStringLiteral("Wheels the numbers 1..V."), QStringLiteral("V"));
    const QCommandLineOption guarantee(QStringLiteral("guarantee"),
                                       QStringLiteral("T matches in a line whenever M drawn numbers are among yours; T alone means T/T."),
                                       QStringLiteral("T[/M]"));
    const QCommandLineOption game(QStringLiteral("game"), QStringLiteral("The game: ") + QString::fromStdString(WheelGameNames()) + QStringLiteral(" (the default)."),
                                  QStringLiteral("NAME"));
    const QCommandLineOption seconds(QStringLiteral("seconds"), QStringLiteral("The time the search may take (10 by default)."),
                                     QStringLiteral("S"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seeds the search: the same seed on as many cores gives the same wheel."),
                                  QStringLiteral("0..4294967295"));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Writes JSON."));
    const QCommandLineOption csv(QStringLiteral("csv"), QStringLiteral("Writes the lines alone as CSV, with a header row."));
    const QCommandLineOption save(QStringLiteral("save"),
                                  QStringLiteral("Keeps the wheel as one ticket of its lines in My tickets, checked after every draw."),
                                  QStringLiteral("NAME"));
    const QCommandLineOption from = DateOption("from", "With --save: the first date it plays; when not given, the next draw day from today on, or the first draw of a game no longer drawn.");
    const QCommandLineOption to = DateOption("to", "With --save: the last date it plays; none when not given.");
    parser.addOptions({help, numbers, count, guarantee, game, seconds, seed, json, csv, save, from, to});
    // parse() hands errors back, where process() would print them and end the program, so they can
    // be told in this command's own form.
    if (!parser.parse(arguments)) return UsageError(parser, arguments, parser.errorText().toStdString());
    // Comes before the checks for required options, so that --help works alone.
    if (parser.isSet(help)) {
        Print(SubcommandHelp(parser, arguments));
        return ExitOk;
    }
    if (!parser.positionalArguments().isEmpty()) return UsageError(parser, arguments, "no arguments besides the options");
    // Being equal covers both wrong cases at once: both options given, or neither.
    if (parser.isSet(numbers) == parser.isSet(count)) return UsageError(parser, arguments, "give --numbers or --count, one of them");
    if (!parser.isSet(guarantee)) return UsageError(parser, arguments, "give the --guarantee");
    if (parser.isSet(json) && parser.isSet(csv)) return UsageError(parser, arguments, "--json or --csv, not both");

    const std::string gameName = OptionValue(parser, game).value_or(WheelGames().front().name);
    const WheelGame* chosen = FindWheelGame(gameName);
    if (chosen == nullptr) return UsageError(parser, arguments, "no game '" + gameName + "'; the games are " + WheelGameNames());
    // Bad search settings are a usage error and bring the help; a request that is refused below
    // gives its reason alone.
    const Checked<SearchSettings> settings = ReadSearchSettings(OptionValue(parser, seconds), OptionValue(parser, seed));
    if (!settings) return UsageError(parser, arguments, settings.error());
    const Checked<WheelRequest> request = ReadWheelRequest(
        *chosen, {OptionValue(parser, numbers), OptionValue(parser, count), parser.value(guarantee).toStdString()});
    if (!request) return Fail(ExitRefused, request.error());
    // The dates matter only to a ticket, so without --save they are refused rather than ignored.
    if (!parser.isSet(save) && (parser.isSet(from) || parser.isSet(to)))
        return UsageError(parser, arguments, "--from and --to go with --save");
    // Stays empty without --save; the steps after the search test this instead of the option.
    std::optional<SavedTicket> ticket;
    const TicketGame& ticketGame = TicketGameOf(*chosen);
    if (parser.isSet(save)) {
        const std::optional<LoadedHistory> file = ReadSavedFile(kCommand, GameOf(chosen->game));
        if (!file) return ExitRefused;
        const std::string name = parser.value(save).toStdString();
        // Without --to, parser.value gives an empty string, which stands for no last date.
        const std::string first = OptionValue(parser, from).value_or(DefaultFirstDate(ticketGame, IsoDateToday())), last = parser.value(to).toStdString();
        const std::string problem =
            WheelSaveProblem(ticketGame, name, first, last, *request, TicketsOfGame(file->tickets, ticketGame.name));
        if (!problem.empty()) return Fail(ExitRefused, problem + "; nothing was saved");
        // Has no lines yet: it carries the checked name and dates across the search.
        ticket = WheelTicket(ticketGame, name, first, last, *request, {});
    }

    // The progress line is cleared before anything is printed.
    const Checked<BuiltWheel> wheel = [&] {
        // Lives inside the lambda, so its destructor erases the line when the lambda returns,
        // before the result is looked at.
        ProgressLine progress;
        return BuildWheel(*request, *settings, [&](const SearchProgress& p) { progress.Show(p); });
    }();
    if (!wheel) return Fail(ExitRefused, wheel.error());
    // The ticket is made again with the same name and dates and the lines found. The new one is
    // complete before it is assigned over the old one it was read from.
    if (ticket) {
        *ticket = WheelTicket(ticketGame, ticket->name, ticket->from, ticket->to, *request, wheel->search.lines);
        const TicketSave saved = AddTicket(HistoryDatabasePath(GameOf(chosen->game)), ticketGame, *ticket);
        // Returns before the printing, so a wheel whose ticket could not be stored is not shown as
        // if it had been.
        if (saved.status != TicketSave::Status::Saved) return Fail(ExitRefused, saved.problem + "; nothing was saved");
    }
    const bool text = !parser.isSet(json) && !parser.isSet(csv);
    // Only the text form gets this note; in JSON or CSV it would break the format for a program
    // reading it.
    const std::string saved = ticket && text ? "Saved: ticket " + TicketLine(*ticket) + "\n" : "";
    // The + binds tighter than ?:, so `saved` is joined to WheelText alone.
    Print(parser.isSet(json) ? WheelJson(*wheel).Dump() + '\n' : parser.isSet(csv) ? WheelCsv(*wheel) : WheelText(*wheel) + saved);
    return ExitOk;
}

}  // namespace morvane
