#pragma once
// The subcommands of `morvane` that run without a window: each takes its own
// arguments and returns the process's exit status.
#include <QStringList>
#include <memory>
#include <span>
#include <string>

class QCoreApplication;

namespace morvane {

// What a subcommand returns: 0 done, 1 input refused, 2 a usage error.
enum ExitStatus : int { ExitOk = 0, ExitRefused = 1, ExitUsage = 2 };

// What a command's process loads. Core: the program itself, on Qt Core
// alone, under a QCoreApplication. Window: the window library as well
// (libmorvane-window.so: Qt Widgets, Gui, Charts, PrintSupport), loaded only
// once the program has checked the command's arguments; what draws is in
// that library's own table (cli/WindowLibrary.cpp) and makes a QApplication
// on the offscreen platform.
// Network: the network library (libmorvane-network.so: Qt Network), which
// runs the whole command, its help and usage errors included.
enum class Loads { Core, Window, Network };

// What the program's `run` of a Loads::Window command returns when its
// arguments are usable and the window library is to run it.
inline constexpr int kDrawInWindowLibrary = -1;

struct Subcommand {
    const char* name;
    const char* summary;
    // `arguments` starts with "morvane <name>" so that a parser can show it.
    // For a Loads::Window command, what the program checks before it loads
    // the window library (its help, its usage errors); null for no check.
    int (*run)(const QStringList& arguments);
    Loads loads = Loads::Core;
};

std::span<const Subcommand> Subcommands();
// The command called `name`; nullptr for none.
const Subcommand* FindSubcommand(const char* name);

// Runs the subcommand that argv names, or handles --help and --version, or
// refuses arguments that are neither a command nor Qt's window options.
// Returns false when the window library must run them instead (the window,
// or a command that it holds); `status` is then untouched.
bool RunCommandLine(int argc, char** argv, int& status);

// Makes the application a command runs under, given the program's name
// alone; nullptr for a command that makes its own.
using ApplicationMaker = std::unique_ptr<QCoreApplication> (*)(int& argc, char** argv);
// A QCoreApplication: what a command that draws nothing runs under.
std::unique_ptr<QCoreApplication> MakeCoreApplication(int& argc, char** argv);

// Runs `run` as `command` with the command's own arguments from argv, under
// the application `make` makes, Qt's messages said after the command's name;
// returns its exit status.
int RunSubcommand(const Subcommand& command, int (*run)(const QStringList&), ApplicationMaker make, int argc,
                  char** argv);

// What the window says when it has no display to open on.
std::string NoDisplayMessage();

}  // namespace morvane
