/*
 * Gives the subcommands their help text, their option values and the saved history, and reports a
 * history that cannot be used on standard error, where the window would show a dialog.
 */
#include "app/SubcommandSupport.h"

#include <cstdio>

#include "app/StartUp.h"
#include "history/HistoryDatabase.h"

namespace morvane {

std::string SubcommandHelp(const QCommandLineParser& parser, const QStringList& arguments) {
    QString text = parser.helpText();
    // In "Usage: ./morvane [options]" the name runs from 7 up to 16 and gives way to arguments[0].
    // Without the marker `end` is -1 and the text stays as Qt made it.
    const qsizetype start = text.indexOf(QLatin1Char(' ')) + 1;
    const qsizetype end = text.indexOf(QStringLiteral(" [options]"));
    if (end > start && !arguments.isEmpty()) text.replace(start, end - start, arguments[0]);
    return text.toStdString();
}

std::optional<std::string> OptionValue(const QCommandLineParser& parser, const QCommandLineOption& option) {
    // Keeps an option that was not given apart from one given an empty value, which value() alone
    // would not.
    if (!parser.isSet(option)) return std::nullopt;
    return parser.value(option).toStdString();
}

std::optional<DrawHistory> ReadSavedHistory(const std::string& who) {
    const std::string path = HistoryDatabasePath();
    LoadedHistory loaded = ReadHistoryDatabase(path);
    switch (loaded.status) {
    case LoadedHistory::Status::Loaded: return std::move(loaded.history);
    case LoadedHistory::Status::None: return InitialHistory();
    case LoadedHistory::Status::Unusable:
    case LoadedHistory::Status::Inaccessible: break;
    }
    std::fprintf(stderr, "%s: the saved history %s cannot be used: %s\n", who.c_str(), path.c_str(),
                 loaded.problem.c_str());
    return std::nullopt;
}

}  // namespace morvane
