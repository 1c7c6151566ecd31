#pragma once
// What the subcommands share: their help, their messages, their output and
// the history they read.
#include <QCommandLineParser>
#include <QStringList>
#include <optional>
#include <string>

#include "history/DrawHistory.h"
#include "history/HistoryDatabase.h"

namespace morvane {

// Adds -h, --help, worded the same in every command.
QCommandLineOption AddHelpOption(QCommandLineParser& parser);

// Why the parser refused `arguments`, after the command's name. One of Qt's
// window options is named as such: commands take none of them.
std::string ParseError(const QCommandLineParser& parser, const QStringList& arguments);

// The parser's help, naming the subcommand ("morvane report", the first
// argument) where Qt names the program by its path.
std::string SubcommandHelp(const QCommandLineParser& parser, const QStringList& arguments);

// An option that takes a date as YYYY-MM-DD: --from, --to.
QCommandLineOption DateOption(const char* name, const char* description);

// Parses `arguments`, answers --help, and checks the count of positional
// arguments. Returns false with `status` set when the command is done.
bool ParseSubcommand(QCommandLineParser& parser, const QStringList& arguments, qsizetype minimum,
                     qsizetype maximum, int& status);

// The value given for `option`, or nothing when it is not set.
std::optional<std::string> OptionValue(const QCommandLineParser& parser,
                                       const QCommandLineOption& option);

// "<command>: <text>" on standard error, `command` being "morvane report".
void Say(const std::string& command, const std::string& text);
// Each line of `text` so; blank lines are left out.
void SayEachLine(const std::string& command, const std::string& text);

// Writes `text` to standard output, checking each write; returns the exit
// status, having said what failed.
int PrintAll(const std::string& command, const std::string& text);

// The saved history of `game`, or the one it starts from while nothing has
// been saved: Lotto Super 7's built-in one, no draws for the others. A file
// that cannot be read is reported on standard error, after `command`, and
// left as it is.
std::optional<DrawHistory> ReadSavedHistory(const std::string& command, const Game& game = GameOf(GameId::Super7));
// The same with the tickets the file keeps, none while there is no file.
std::optional<LoadedHistory> ReadSavedFile(const std::string& command, const Game& game = GameOf(GameId::Super7));

// The same, refused with a word on how to bring in the draws when the
// history holds none yet.
std::optional<DrawHistory> ReadHistoryWithDraws(const std::string& command, const Game& game);

// --game NAME, worded the same in every command.
QCommandLineOption GameOption();

// The game --game names; Lotto Super 7 when it is not set. Nothing, with
// the usage error said after `command`, for a name that is no game's.
std::optional<const Game*> ChosenGame(const QCommandLineParser& parser, const QCommandLineOption& option,
                                      const std::string& command);

}  // namespace morvane
