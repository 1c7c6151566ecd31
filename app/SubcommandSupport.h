#pragma once
// What the subcommands share: their help text and the history they read.
#include <QCommandLineParser>
#include <QStringList>
#include <optional>
#include <string>

#include "history/DrawHistory.h"

namespace morvane {

// The parser's help, naming the subcommand ("morvane report", the first
// argument) where Qt names the program by its path.
std::string SubcommandHelp(const QCommandLineParser& parser, const QStringList& arguments);

// The value given for `option`, or nothing when it is not set.
std::optional<std::string> OptionValue(const QCommandLineParser& parser, const QCommandLineOption& option);

// The saved history, or the built-in one while nothing has been saved. A
// file that cannot be read is reported on standard error, after `who`, and
// left as it is.
std::optional<DrawHistory> ReadSavedHistory(const std::string& who);

}  // namespace morvane
