#pragma once
// The subcommands of `morvane` that run without a window: each takes its own
// arguments and returns the process's exit status.
#include <QStringList>
#include <span>
#include <string>

namespace morvane {

// What a subcommand returns: 0 done, 1 input refused, 2 a usage error.
enum ExitStatus : int { ExitOk = 0, ExitRefused = 1, ExitUsage = 2 };

struct Subcommand {
    const char* name;
    const char* summary;
    // `arguments` starts with "morvane <name>" so that a parser can show it.
    int (*run)(const QStringList& arguments);
    // Draws widgets: runs under a QApplication on the offscreen platform.
    bool widgets = false;
};

std::span<const Subcommand> Subcommands();

// Runs the subcommand that argv names, or handles --help and --version, or
// refuses arguments that are neither a command nor Qt's window options.
// Returns false when the arguments ask for the window instead; `status` is
// then untouched.
bool RunCommandLine(int argc, char** argv, int& status);

// What the window says when it has no display to open on.
std::string NoDisplayMessage();

}  // namespace morvane
