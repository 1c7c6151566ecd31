/*
 * Keeps a player's saved tickets from the command line: adds, lists, removes, checks, imports and
 * exports them. RunTickets picks the action from kActions and passes it the remaining arguments
 * under its full command name. Each action sets up its parser, then calls Start, which parses,
 * finds the game and loads the history file into an Action; only when Start returns nothing may
 * the action go on. Changes go through the ticket store by file path, not through the loaded copy,
 * and every problem is told before an exit status is returned.
 */
#include "cli/TicketCommands.h"

#include <QCommandLineParser>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>

#include "app/StartUp.h"
#include "cli/CommandLine.h"
#include "cli/SubcommandSupport.h"
#include "exchange/InputFile.h"
#include "exchange/OutputFile.h"
#include "exchange/ProtectedTargets.h"
#include "exchange/TicketCsv.h"
#include "history/IsoDates.h"
#include "history/TicketStore.h"
#include "report/Json.h"
#include "report/TicketFormats.h"
#include "report/TicketRecord.h"

namespace morvane {
namespace {

const QCommandLineOption kJson(QStringLiteral("json"), QStringLiteral("Writes JSON."));
// Not the shared GameOption: this text offers titles too, and Start looks the value up with
// FindTicketGame instead of FindGame.
const QCommandLineOption kGame(QStringLiteral("game"),
                               QStringLiteral("The game: %1, or its title; Lotto Super 7 when not given.")
                                   .arg(QString::fromStdString(GameNames())),
                               QStringLiteral("NAME"));

// What every action has: its name, the parsed options and the saved file.
struct Action {
    std::string command;  // "morvane tickets add"
    // Set by Start; it is null until then, and the helpers below use it without a check.
    const TicketGame* game = nullptr;
    bool json = false;
    // A snapshot taken by Start. Adding, removing or importing tickets does not update it.
    LoadedHistory file;
};

// The game whose history file keeps the action's tickets.
const Game& FileGame(const Action& a) { return GameOf(a.game->id.value_or(GameId::Super7)); }
// This is the same file Start reads, so changes land where the tickets came from. A game without
// an id falls back to Super 7 in FileGame, and its tickets are therefore kept in Super 7's history
// file.
std::string FilePath(const Action& a) { return HistoryDatabasePath(FileGame(a)); }

// Parses, reads the game and the saved file. Returns the exit status when
// the action is done already.
std::optional<int> Start(QCommandLineParser& parser, const QStringList& arguments, qsizetype minimum,
                         qsizetype maximum, Action& a) {
    // An action's own options must be in the parser before Start is called, because parsing
    // happens here; --json and --game are added for all of them.
    parser.addOptions({kJson, kGame});
    int status = ExitOk;
    if (!ParseSubcommand(parser, arguments, minimum, maximum, status)) return status;
    a.command = arguments.value(0).toStdString();
    a.json = parser.isSet(kJson);
    // Without --game the name of Lotto Super 7 goes through the same lookup as a typed one.
    const std::string game = parser.isSet(kGame) ? parser.value(kGame).toStdString() : LottoSuper7Game().name;
    a.game = FindTicketGame(game);
    if (!a.game) {
        Say(a.command, "there is no game " + Quoted(game) + "; the games are " + TicketGameNames());
        // A wrong game name is a mistake in the command line, hence ExitUsage; a history file that
        // cannot be used gives ExitRefused below.
        return ExitUsage;
    }
    std::optional<LoadedHistory> file = ReadSavedFile(a.command, FileGame(a));
    // ReadSavedFile has already said what is wrong, so nothing is added here.
    if (!file) return ExitRefused;
    a.file = std::move(*file);
    return std::nullopt;
}

// One history file can hold tickets of several games, so they are filtered by the game's name. The
// result is a vector of its own, which stays valid whatever happens to the file afterwards.
std::vector<SavedTicket> Tickets(const Action& a) { return TicketsOfGame(a.file.tickets, a.game->name); }

// Prints, for instance, "morvane tickets add: <problem>; nothing was saved". An action that does
// something other than save has to pass its own outcome, or the message would mislead.
int Refuse(const Action& a, const std::string& problem, const char* outcome = "nothing was saved") {
    Say(a.command, problem + "; " + outcome);
    return ExitRefused;
}

// The outcome of a change of the file: the exit status, having told a refusal.
std::optional<int> Refusal(const Action& a, const TicketSave& saved, const char* outcome = "nothing was saved") {
    // Nothing returned means the change was saved and the action goes on to print its result.
    if (saved.status == TicketSave::Status::Saved) return std::nullopt;
    return Refuse(a, saved.problem, outcome);
}

// The pointer leads into the caller's vector, so it holds only while that vector lives and is not
// changed. The name must match exactly, case included.
const SavedTicket* Find(const std::vector<SavedTicket>& tickets, const std::string& name) {
    const auto it = std::find_if(tickets.begin(), tickets.end(), [&](const SavedTicket& t) { return t.name == name; });
    return it == tickets.end() ? nullptr : &*it;
}

std::string NoSuchTicket(const Action& a, const std::string& name) {
    return "no ticket of " + a.game->name + " is named " + Quoted(name) + "; see morvane tickets list";
}

// The lines of a ticket as typed after tickets add, a lone "/" between two,
// each checked against the rules of the ticket's span, its numbers in order;
// or what is wrong. The ticket's own rules (lines that differ) come after.
Checked<std::vector<std::vector<int>>> ReadTicketLines(const TicketGame& game, const SavedTicket& t,
                                                       const std::vector<std::string>& words) {
    using Lines = Checked<std::vector<std::vector<int>>>;
    // Starts with one empty line, and each "/" opens another: "1 2 / 3 4" gives two lines of two
    // words. The views point into `words`, which has to outlive them.
    std::vector<std::vector<std::string_view>> typed(1);
    for (const std::string& w : words) {
        if (w == "/")
            typed.emplace_back();
        else
            typed.back().push_back(w);
    }
    // The rule depends on the dates the ticket plays, so t.from and t.to must be filled in before
    // this call; the numbers in t are not looked at.
    const NumberRule rule = NumberRuleFor(game, t.from, t.to);
    std::vector<std::vector<int>> lines;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        // The line's number is named only when there are several, counted from 1 for the reader.
        const std::string where = typed.size() > 1 ? "line " + std::to_string(i + 1) + ": " : "";
        if (typed[i].empty()) return Lines::Refused(where + "no numbers; a lone / stands between two lines");
        const Checked<std::vector<int>> numbers = ReadNumberWords(typed[i]);
        if (!numbers) return Lines::Refused(where + numbers.error());
        if (std::string problem = NumbersProblem(game, rule, *numbers); !problem.empty()) {
            // The hint on counts is added only when the rule has no problem of its own and the
            // count is what differs; with the right count of numbers, the problem stands alone.
            const std::string hint = rule.problem.empty() && numbers->size() != static_cast<std::size_t>(rule.count)
                                         ? CountHint(game, numbers->size())
                                         : "";
            return Lines::Refused(where + problem + (hint.empty() ? "" : "; " + hint));
        }
        std::vector<int> line = *numbers;
        // Sorted only after the checks, so those see the numbers in the order typed.
        std::sort(line.begin(), line.end());
        lines.push_back(std::move(line));
    }
    return lines;
}

// One line is the ticket's numbers; several are its lines, and its numbers those of them all.
void SetLines(SavedTicket& t, const std::vector<std::vector<int>>& lines) {
    // A single line leaves t.lines untouched, so t must come in without lines. ReadTicketLines
    // hands over one line at least.
    if (lines.size() == 1) {
        t.numbers = lines.front();
        return;
    }
    t.lines = lines;
    std::set<int> all;
    for (const std::vector<int>& line : lines) all.insert(line.begin(), line.end());
    t.numbers.assign(all.begin(), all.end());
}

int RunAdd(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Saves a ticket: its numbers, a name, the first date it plays and, when it stops, the last.\n"
        "Every import and every draw entered checks it against the new draws of its span."));
    const QCommandLineOption name(QStringLiteral("name"), QStringLiteral("Its name; Ticket 1, 2, ... when not given."),
                                  QStringLiteral("NAME"));
    const QCommandLineOption from = DateOption("from", "The first date it plays; when not given, the next draw day from today on, or the first draw of a game no longer drawn.");
    const QCommandLineOption to = DateOption("to", "The last date it plays; none when not given.");
    const QCommandLineOption note(QStringLiteral("note"), QStringLiteral("A note kept with it."), QStringLiteral("TEXT"));
    parser.addOptions({name, from, to, note});
    parser.addPositionalArgument(QStringLiteral("numbers"),
                                 QStringLiteral("The ticket's numbers; a ticket of several lines, such as a Lotto Max "
                                                "play of three, gives each line's numbers, a lone / between two lines."),
                                 QStringLiteral("N1 .. Nk [/ N1 .. Nk ...]"));
    Action a;
    // Room for kMostDrawn numbers and one "/" per line. With 7 numbers and 3 lines that would be
    // 24 words, one more than the 21 numbers and 2 separators needed. It is only an outer bound;
    // ReadTicketLines checks each line.
    constexpr auto kMostWords = static_cast<qsizetype>((kMostDrawn + 1) * kMostTicketLines);
    if (const std::optional<int> done = Start(parser, arguments, 1, kMostWords, a)) return *done;
    const std::vector<SavedTicket> tickets = Tickets(a);
    // Filled in by position, so the order must follow SavedTicket's fields. The numbers stay empty
    // until SetLines, while the dates are needed earlier, by ReadTicketLines. For --to and --note
    // left out, Qt's parser gives an empty string.
    SavedTicket t{a.game->name,
                  parser.isSet(name) ? parser.value(name).toStdString() : FreeTicketName(tickets),
                  {},
                  parser.isSet(from) ? parser.value(from).toStdString() : DefaultFirstDate(*a.game, IsoDateToday()),
                  parser.value(to).toStdString(),
                  parser.value(note).toStdString()};
    std::vector<std::string> words;
    for (const QString& w : parser.positionalArguments()) words.push_back(w.toStdString());
    const Checked<std::vector<std::vector<int>>> lines = ReadTicketLines(*a.game, t, words);
    if (!lines) return Refuse(a, lines.error());
    SetLines(t, *lines);
    // Runs after SetLines because it judges the ticket as a whole, with its numbers, lines and
    // dates in place.
    if (const std::string problem = TicketProblem(*a.game, t); !problem.empty()) return Refuse(a, problem);
    // Names need to differ only within one game, since `tickets` holds this game's alone.
    if (Find(tickets, t.name)) return Refuse(a, "a ticket named " + Quoted(t.name) + " is saved already for " + a.game->name);
    if (const std::optional<int> refused = Refusal(a, AddTicket(FilePath(a), *a.game, t))) return *refused;
    return PrintAll(a.command, a.json ? TicketDocument("saved", t) : "saved ticket " + TicketLine(t) + "\n");
}

int RunList(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Lists the saved tickets of a game."));
    Action a;
    if (const std::optional<int> done = Start(parser, arguments, 0, 0, a)) return *done;
    const std::vector<SavedTicket> tickets = Tickets(a);
    return PrintAll(a.command, a.json ? TicketListJson(a.game->name, tickets) : TicketListText(a.game->name, tickets));
}

int RunRemove(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Removes the saved ticket NAME."));
    parser.addPositionalArgument(QStringLiteral("NAME"), QStringLiteral("The ticket's name."));
    Action a;
    if (const std::optional<int> done = Start(parser, arguments, 1, 1, a)) return *done;
    const std::string name = parser.positionalArguments().at(0).toStdString();
    const std::vector<SavedTicket> tickets = Tickets(a);
    // Points into the local vector, not the file, so the ticket can still be printed once
    // RemoveTicket has taken it out.
    const SavedTicket* t = Find(tickets, name);
    if (!t) return Refuse(a, NoSuchTicket(a, name), "nothing was removed");
    if (const std::optional<int> refused =
            Refusal(a, RemoveTicket(FilePath(a), *a.game, name), "nothing was removed"))
        return *refused;
    return PrintAll(a.command, a.json ? TicketDocument("removed", *t) : "removed ticket " + TicketLine(*t) + "\n");
}

int RunCheckSaved(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Checks the saved tickets, or the one named NAME, against every draw of their spans: each\n"
        "winning draw, the wins per prize category and the best match. Stand-in draws never count."));
    const QCommandLineOption from = DateOption("from", "The first date checked.");
    const QCommandLineOption to = DateOption("to", "The last date checked.");
    parser.addOptions({from, to});
    parser.addPositionalArgument(QStringLiteral("NAME"), QStringLiteral("The ticket to check; all when not given."),
                                 QStringLiteral("[NAME]"));
    Action a;
    if (const std::optional<int> done = Start(parser, arguments, 0, 1, a)) return *done;
    const DrawHistory& h = a.file.history;
    // An option not given is passed as nothing, which leaves that end of the range to
    // DrawsBetween. The range is settled before the tickets are looked at, so a bad one is
    // reported first.
    const Checked<DrawRange> between = DrawsBetween(h, OptionValue(parser, from), OptionValue(parser, to));
    if (!between) {
        Say(a.command, between.error());
        return ExitRefused;
    }
    const DrawRange within = *between;
    std::vector<SavedTicket> tickets = Tickets(a);
    if (!parser.positionalArguments().isEmpty()) {
        const std::string name = parser.positionalArguments().at(0).toStdString();
        const SavedTicket* t = Find(tickets, name);
        if (!t) return Refuse(a, NoSuchTicket(a, name), "nothing was checked");
        // The braces copy the ticket before the vector that t points into is replaced. After this
        // line t must not be used.
        tickets = {*t};
    }
    if (tickets.empty())
        return Refuse(a, "no ticket of " + a.game->name + " is saved; add one with morvane tickets add",
                      "nothing was checked");
    // Built once from the history and used for every ticket. The range narrows what is checked,
    // while each ticket brings its own span along.
    const TicketRecords records(h);
    std::vector<TicketRecord> all;
    for (const SavedTicket& t : tickets) all.push_back(records.Of(t, within));
    return PrintAll(a.command, a.json ? RecordsJson(a.game->name, all) : RecordsText(all));
}

int RunImportTickets(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Saves the tickets of FILE, a CSV file of lines name,from,to,n1,...,nk under that header:\n"
        "all of them or, when one is wrong, none. A ticket saved already as it is counts as unchanged.\n"
        "The rows of a ticket of several lines follow each other under its name and dates."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A tickets file (CSV)."));
    Action a;
    if (const std::optional<int> done = Start(parser, arguments, 1, 1, a)) return *done;
    const std::string file = parser.positionalArguments().at(0).toStdString();
    std::string text;
    if (const std::string problem = ReadInputFile(file, text); !problem.empty())
        return Refuse(a, problem, "nothing was imported");
    const ParsedTickets parsed = ParseTicketsCsv(text, *a.game);
    // All problems of the file are told at once, one a line, so they can be mended in a single
    // pass. The history file has not been touched at this point.
    if (!parsed.problems.empty()) {
        SayEachLine(a.command, FormatProblems(file, parsed.problems));
        Say(a.command, "nothing was imported");
        return ExitRefused;
    }
    const TicketSave saved = ImportTickets(FilePath(a), *a.game, parsed.tickets);
    // A refusal that concerns one ticket carries its index, which parsed.lines turns into the line
    // of the CSV file. A negative index means that no single ticket is to blame, and Refusal below
    // tells the problem without a line.
    if (saved.status == TicketSave::Status::Refused && saved.ticket >= 0)
        return Refuse(a, file + ": line " + std::to_string(parsed.lines[saved.ticket]) + ": " + saved.problem,
                      "nothing was imported");
    if (const std::optional<int> refused = Refusal(a, saved, "nothing was imported")) return *refused;
    // Unchanged tickets were read but not added: 5 read with 2 unchanged makes 3 added.
    const int read = static_cast<int>(parsed.tickets.size()), added = read - saved.unchanged;
    if (a.json)
        return PrintAll(a.command, Json(Json::Object{{"read", read}, {"added", added}, {"already_saved", saved.unchanged}})
                                           .Dump() + "\n");
    return PrintAll(a.command, "tickets read: " + std::to_string(read) + "\ntickets added: " + std::to_string(added) +
                                   "\ntickets saved already: " + std::to_string(saved.unchanged) + "\n");
}

int RunExportTickets(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes the saved tickets as CSV (name,from,to,n1,...), one row a line, which tickets import\n"
                       "reads back.\n"
                       "A FILE that exists is replaced only once the new one is wholly written."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Where to write; '-' or none for standard output."),
                                 QStringLiteral("[FILE|-]"));
    Action a;
    if (const std::optional<int> done = Start(parser, arguments, 0, 1, a)) return *done;
    // No FILE and "-" mean the same, so from here on only "-" is tested.
    const std::string file = parser.positionalArguments().value(0, QStringLiteral("-")).toStdString();
    const bool toStandardOutput = file == "-";
    // Both ways out are checked against the data folder before a byte is written. Standard output
    // needs it too, because a shell redirection can point the descriptor at a file there.
    const std::string refused = toStandardOutput
                                    ? ProtectedDescriptorProblem(STDOUT_FILENO, "standard output", DataFolder())
                                    : ProtectedTargetProblem(file, DataFolder());
    if (!refused.empty()) return Refuse(a, refused, "nothing was written");
    const std::vector<SavedTicket> tickets = Tickets(a);
    // The count of numbers drawn in the last of the game's eras, handed to the CSV writer.
    const int count = a.game->eras.back().shape.drawn;
    // With --json the list is written as tickets list does it; tickets import parses CSV, so only
    // the CSV form can be read back.
    const std::string text = a.json ? TicketListJson(a.game->name, tickets) : ExportTicketsCsv(tickets, count);
    if (toStandardOutput) return PrintAll(a.command, text);
    if (const std::string problem = WriteOutputFile(file, text, FileMode::Private); !problem.empty())
        return Refuse(a, problem, "nothing was written");
    // A file written in full is met with silence; the exit status is the only report.
    return ExitOk;
}

struct TicketAction {
    const char* name;
    const char* summary;
    int (*run)(const QStringList& arguments);
};

// Both the dispatch in RunTickets and the list in Usage walk this table, so a new action needs
// just a row here, in the place where the help should show it.
constexpr std::array kActions{
    TicketAction{"add", "save a ticket: N1 .. Nk [/ N1 .. Nk ...] [--name] [--from] [--to] [--note]", RunAdd},
    TicketAction{"list", "list the saved tickets", RunList},
    TicketAction{"remove", "remove the ticket NAME", RunRemove},
    TicketAction{"check", "check the saved tickets, or NAME, against their draws [--from] [--to]", RunCheckSaved},
    TicketAction{"import", "save the tickets of a CSV file", RunImportTickets},
    TicketAction{"export", "write the saved tickets as CSV [FILE|-]", RunExportTickets},
};

std::string Usage() {
    std::string text = "Usage: morvane tickets ACTION [ARGUMENTS] [--game NAME] [--json]\n\n"
                       "The saved tickets, kept in the history file and checked against every new draw.\n\n"
                       "Actions:\n";
    // Pads the names to a column of 8: "add" gets 5 spaces, "remove" 2. The subtraction is
    // unsigned, so a name may not be longer than 8 characters.
    for (const TicketAction& a : kActions) text += "  " + std::string(a.name) + std::string(8 - std::string(a.name).size(), ' ') + a.summary + "\n";
    return text + "\nEach action takes --help.\n";
}

}  // namespace

int RunTickets(const QStringList& arguments) {
    const std::string command = "morvane tickets";
    const QString first = arguments.value(1);
    // Asked-for help is a result and goes to standard output; the same text after a mistake goes
    // to standard error below.
    if (first == QLatin1String("--help") || first == QLatin1String("-h")) return PrintAll(command, Usage());
    for (const TicketAction& a : kActions)
        if (first == QLatin1String(a.name))
            return a.run(QStringList{QString::fromStdString(command + " " + a.name)} + arguments.mid(2));
    // A missing action reads as an empty string, which matches no row of the table and gets its
    // own message. QStringList::value allows the index even when the list is too short.
    Say(command, first.isEmpty() ? "name an action" : "there is no action " + Quoted(first.toStdString()));
    std::fputs(Usage().c_str(), stderr);
    return ExitUsage;
}

}  // namespace morvane
