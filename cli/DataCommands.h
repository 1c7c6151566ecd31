#pragma once
// The subcommands that move draw results in and out of the saved history
// and tell what it holds. Each takes "morvane <name>" and its arguments and
// returns an ExitStatus.
#include <QStringList>
#include <string>

namespace morvane {

// import FILE [--check] [--product NAME]
int RunImport(const QStringList& arguments);
// export [FILE|-]
int RunExport(const QStringList& arguments);
// status
int RunStatus(const QStringList& arguments);

// Hands `file` to the running window, which imports it: prints its summary
// (0) or, after `command`, why nothing was imported (1).
int HandToWindow(const std::string& command, const std::string& file);

}  // namespace morvane
