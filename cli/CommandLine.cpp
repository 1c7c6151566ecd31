/*
 * Decides from the arguments whether the process ends as a command or goes on to the window.
 * RunCommandLine answers help and version itself, looks the first word up in the table of
 * Subcommands, and takes what remains as a file or window options. A command runs through
 * RunSubcommand, which routes Qt's messages under the command's name, and RunUnderQt, which holds
 * the application object for as long as the command runs and turns exceptions into an exit status.
 */
#include "cli/CommandLine.h"

#include <QCoreApplication>
#include <array>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

#include "cli/DataCommands.h"
#include "cli/RenderArguments.h"
#include "cli/ReportCommands.h"
#include "cli/SubcommandSupport.h"
#include "cli/TicketCommands.h"
#include "cli/WheelCommand.h"
#include "cli/WindowLoad.h"
#include "cli/WindowOptions.h"
#include "history/Game.h"

namespace morvane {
namespace {

void PrintUsage(std::FILE* to) {
    std::fprintf(to,
                 "Usage: morvane [--help] [--version] [COMMAND [ARGUMENTS] | FILE]\n\n"
                 "Without a command, opens the window, which takes Qt's own options\n"
                 "(-platform, -style, -display and the like) and --game NAME (%s): the game\n"
                 "shown for this run; without it, the game shown last. Given a results FILE,\n"
                 "the window imports it into its game's history: the window that runs, or\n"
                 "one started on that game.\n\nCommands:\n",
                 GameNames().c_str());
    // Names are padded to ten characters; a longer one would push its summary out of the column.
    for (const Subcommand& c : Subcommands()) std::fprintf(to, "  %-10s %s\n", c.name, c.summary);
    std::fprintf(to, "\nEach command takes --help.\n");
}

// "morvane report" while a command runs, so that what Qt says is told as
// the command's own message.
std::string gCommand;

// Qt's notes go to standard error after the command's name. The note that
// XDG_RUNTIME_DIR is not set is dropped: no command uses the runtime folder.
void CommandMessage(QtMsgType, const QMessageLogContext&, const QString& text) {
    // Both conditions must hold, so other notes from QStandardPaths still reach the user.
    if (text.startsWith(QLatin1String("QStandardPaths: ")) &&
        (text.contains(QLatin1String("XDG_RUNTIME_DIR")) || text.contains(QLatin1String("runtime directory"))))
        return;
    Say(gCommand, text.toStdString());
}

// "morvane <name>" and the command's own arguments, none of them read by Qt.
QStringList CommandArguments(const Subcommand& command, int argc, char** argv) {
    // The joined name stands where the program's name would, and copying starts at 2 to skip the
    // program and the command: "morvane check --help" becomes "morvane check", "--help".
    QStringList arguments{QStringLiteral("morvane ") + QString::fromLatin1(command.name)};
    for (int i = 2; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int RunUnderQt(const Subcommand& command, int (*run)(const QStringList&), ApplicationMaker make, int argc,
               char** argv) {
    // Qt is given the program's name alone: its own options (-platform,
    // -style, ...) are the window's, and a command refuses them as unknown.
    static char* qtArguments[] = {argv[0], nullptr};
    // QCoreApplication keeps a reference to the count and the pointer to the arguments, so both
    // must outlive it; static storage sees to that.
    static int qtCount = 1;
    const std::unique_ptr<QCoreApplication> application = make(qtCount, qtArguments);
    // Qt builds an application's own folders and settings places from these names, so they are set
    // before the command runs.
    QCoreApplication::setApplicationName(QStringLiteral("Morvane"));
    QCoreApplication::setOrganizationName(QStringLiteral("Morvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MORVANE_VERSION));
    // Nothing derived from std::exception leaves this function: it is told under the command's
    // name and ends in ExitRefused. bad_alloc comes first because the general handler would catch
    // it too.
    try {
        return run(CommandArguments(command, argc, argv));
    } catch (const std::bad_alloc&) {
        Say(gCommand, "there is not enough memory; nothing more was done");
    } catch (const std::exception& e) {
        Say(gCommand, std::string(e.what()) + "; nothing more was done");
    }
    return ExitRefused;
}

}  // namespace

// A core application needs no display, which lets commands run on a machine without one.
std::unique_ptr<QCoreApplication> MakeCoreApplication(int& argc, char** argv) {
    return std::make_unique<QCoreApplication>(argc, argv);
}

// `run` and `make` are passed beside the command and not read from it, so a caller can pair a
// table entry with another function or kind of application.
int RunSubcommand(const Subcommand& command, int (*run)(const QStringList&), ApplicationMaker make, int argc,
                  char** argv) {
    // Set before the handler is installed, because CommandMessage reads it for each message.
    gCommand = std::string("morvane ") + command.name;
    const QtMessageHandler previous = qInstallMessageHandler(CommandMessage);
    const int status = RunUnderQt(command, run, make, argc, argv);
    // By now RunUnderQt has destroyed the application, so messages from its shutdown still carry
    // the command's name.
    qInstallMessageHandler(previous);
    return status;
}

std::span<const Subcommand> Subcommands() {
    // Static, because the returned span and the pointers from FindSubcommand refer into it. The
    // order here is the order in the usage text and in NoDisplayMessage.
    static constexpr std::array table{
        Subcommand{"import", "read draw results from a file into the history", RunImport},
        Subcommand{"update", "download the official results and import them", nullptr, Loads::Network},
        Subcommand{"export", "write the whole history as a results file", RunExport},
        Subcommand{"status", "tell where the history is and which draws are stand-ins", RunStatus},
        Subcommand{"render", "save a screen, as the window draws it, as PNG", CheckRender, Loads::Window},
        Subcommand{"report", "print the numbers behind an analysis, as text, JSON or CSV", RunReport},
        Subcommand{"check", "check a ticket's numbers against the draws", RunCheck},
        Subcommand{"tickets", "save tickets, and check them against every new draw", RunTickets},
        Subcommand{"wheel", "the fewest lines that guarantee a prize among your numbers", RunWheel},
    };
    return table;
}

const Subcommand* FindSubcommand(const char* name) {
    for (const Subcommand& c : Subcommands())
        if (std::strcmp(c.name, name) == 0) return &c;
    return nullptr;
}

// True means the run is over and `status` is its exit code. False means the caller goes on, with
// `status` untouched unless a command returned kDrawInWindowLibrary.
bool RunCommandLine(int argc, char** argv, int& status) {
    if (argc < 2) return false;
    const char* first = argv[1];
    if (std::strcmp(first, "--help") == 0 || std::strcmp(first, "-h") == 0) {
        PrintUsage(stdout);
        status = ExitOk;
        return true;
    }
    if (std::strcmp(first, "--version") == 0 || std::strcmp(first, "-v") == 0) {
        std::printf("morvane %s\n", MORVANE_VERSION);
        status = ExitOk;
        return true;
    }
    // Commands come before files, so a results file named "report" has to be given as "./report".
    if (const Subcommand* command = FindSubcommand(first)) {
        // Checked before the null test below, as the network command has no `run` of its own and
        // would otherwise fall through to the window.
        if (command->loads == Loads::Network) {
            status = RunNetworkLibrary(argc, argv);
            return true;
        }
        if (command->run == nullptr) return false;
        status = RunSubcommand(*command, command->run, MakeCoreApplication, argc, argv);
        return status != kDrawInWindowLibrary;
    }
    // A word that names an existing file is a results file to import: morvane FILE.
    std::error_code ec;
    // With an error code, exists does not throw; a path that cannot be examined counts as absent
    // and is reported as an unknown command. Words beginning with a dash go on to
    // ReadWindowArguments.
    if (first[0] != '-' && !std::filesystem::exists(first, ec)) {
        std::fprintf(stderr, "morvane: unknown command '%s'\n\n", first);
        PrintUsage(stderr);
        status = ExitUsage;
        return true;
    }
    const WindowArguments window = ReadWindowArguments(argc, argv);
    if (window.error.empty()) return false;
    std::fprintf(stderr, "morvane: %s\n\n", window.error.c_str());
    PrintUsage(stderr);
    status = ExitUsage;
    return true;
}

// The names are read from the table, so a command added there is also promised here to work
// without a display. The last one is joined with "and": "tickets and wheel".
std::string NoDisplayMessage() {
    std::string commands;
    const auto all = Subcommands();
    for (std::size_t i = 0; i < all.size(); ++i)
        commands += std::string(i == 0 ? "" : i + 1 == all.size() ? " and " : ", ") + all[i].name;
    return "no display: Morvane's window needs X11 or Wayland; the commands " + commands +
           " work without one; see morvane --help";
}

}  // namespace morvane
