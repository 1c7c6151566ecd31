/*
 * Handles the program's command line before any window exists. RunCommandLine either answers the
 * call itself, setting status and returning true, or returns false to let the window open. A named
 * command is looked up in the Subcommands table, given a Qt application of the kind it needs, and
 * run with its arguments; the usage text is printed from the same table.
 */
#include "app/CommandLine.h"

#include <QApplication>
#include <QCoreApplication>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/DataCommands.h"
#include "app/RenderCommand.h"
#include "app/ReportCommands.h"
#include "app/WheelCommand.h"

namespace morvane {
namespace {

const Subcommand* Find(const char* name) {
    for (const Subcommand& c : Subcommands())
        if (std::strcmp(c.name, name) == 0) return &c;
    return nullptr;
}

void PrintUsage(std::FILE* to) {
    std::fprintf(to,
                 "Usage: morvane [--help] [--version] [COMMAND [ARGUMENTS]]\n\n"
                 "Without a command, opens the window.\n\nCommands:\n");
    for (const Subcommand& c : Subcommands()) std::fprintf(to, "  %-10s %s\n", c.name, c.summary);
    std::fprintf(to, "\nEach command takes --help.\n");
}

}  // namespace

std::span<const Subcommand> Subcommands() {
    // The table is static, so the returned span and the pointers Find hands out stay valid. The
    // trailing true on render sets widgets, which makes RunCommandLine create a QApplication for
    // it.
    static constexpr std::array table{
        Subcommand{"import", "read draw results from a file into the history", RunImport},
        Subcommand{"export", "write the whole history as a results file", RunExport},
        Subcommand{"status", "tell where the history is and which draws are stand-ins", RunStatus},
        Subcommand{"render", "save a screen, as the window draws it, as PNG", RunRender, true},
        Subcommand{"report", "print the numbers behind an analysis, as text, JSON or CSV", RunReport},
        Subcommand{"check", "check a ticket of seven numbers against the draws", RunCheck},
        Subcommand{"wheel", "the fewest lines that guarantee a prize among your numbers", RunWheel},
    };
    return table;
}

bool RunCommandLine(int argc, char** argv, int& status) {
    // status is left untouched wherever the result is false, so a caller may read it only after
    // true.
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
    const Subcommand* command = Find(first);
    if (command == nullptr) {
        // Qt's own options (-platform, -style, ...) still reach the window.
        if (first[0] == '-') return false;
        std::fprintf(stderr, "morvane: unknown command '%s'\n\n", first);
        PrintUsage(stderr);
        status = ExitUsage;
        return true;
    }
    std::unique_ptr<QCoreApplication> application;
    if (command->widgets) {
        // This has to come before the QApplication, whose constructor picks the platform plugin.
        // With offscreen, rendering works without a display; a value already set by the user is
        // kept.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    // The names must be set before the command runs, because DataFolder builds its path from the
    // application name.
    QCoreApplication::setApplicationName(QStringLiteral("Morvane"));
    QCoreApplication::setOrganizationName(QStringLiteral("Morvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MORVANE_VERSION));
    // The list is taken from Qt after construction, when QApplication has already removed the
    // options it handles itself.
    QStringList arguments = QCoreApplication::arguments();
    // The command name is folded into the program name, so the command sees only its own
    // arguments: "morvane", "render", "x" becomes "morvane render", "x".
    arguments[0] = QStringLiteral("morvane ") + QString::fromLatin1(command->name);
    arguments.removeAt(1);
    status = command->run(arguments);
    return true;
}

}  // namespace morvane
