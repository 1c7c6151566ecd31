/*
 * Reads what `render` is asked and finds its usage errors without opening a history.
 * ReadRenderArguments goes from the syntax to the rules on SCREEN, --all and -o, then to the
 * screen's name and its settings, and returns a status as soon as the command is done. CheckRender
 * uses it only for that answer, while RunRender calls it again for the values. The settings stay
 * as typed text here, because some of them can be judged only against the game's draws.
 */
#include "cli/RenderArguments.h"

#include <QCommandLineParser>
#include <cstdio>

#include "app/RenderScreens.h"
#include "cli/CommandLine.h"
#include "cli/SubcommandSupport.h"

namespace morvane {
namespace {

const std::string kCommand = "morvane render";

// The qualified name is needed: inside this namespace the local Say hides the shared one, which
// takes the command's name as well.
void Say(const QString& text) { morvane::Say(kCommand, text.toStdString()); }

// Built from the screen table, so the help and the error messages list a new screen as soon as the
// table has it.
QString ScreenNames() {
    QStringList names;
    for (const RenderScreen& s : RenderScreens()) names << QString::fromLatin1(s.render.name);
    return names.join(QStringLiteral(", "));
}

// Returns the status so that a caller can say the error and leave in one statement.
int UsageError(const QString& text) {
    Say(text + QStringLiteral("; see morvane render --help"));
    return ExitUsage;
}

}  // namespace

// A setting outside its fixed choices is a usage error; a number, date or
// seed the game or its history refuses is refused input.
int RenderSettingsError(const CheckedSettings& checked) {
    Say(QString::fromStdString(checked.error) + QStringLiteral("; see morvane render --help"));
    return checked.refused ? ExitRefused : ExitUsage;
}

// `read` is assigned only in the last step; when a status is returned it still holds what the
// caller passed in.
std::optional<int> ReadRenderArguments(const QStringList& arguments, RenderArguments& read) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Draws a screen of Lotto Super 7, Lotto Max or Lotto 6/49 as the window shows it and saves it as PNG."));
    const QCommandLineOption help = AddHelpOption(parser);
    parser.addPositionalArgument(QStringLiteral("SCREEN"),
                                 QStringLiteral("One of: ") + ScreenNames());
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("The PNG file to write, - for standard output."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption all(
        QStringLiteral("all"),
        QStringLiteral("Write every screen in its opening state as DIR/<SCREEN>.png."),
        QStringLiteral("DIR"));
    const QCommandLineOption bonus(QStringLiteral("bonus"),
                                   QStringLiteral("Bonus number included or excluded."),
                                   QStringLiteral("included|excluded"));
    const QCommandLineOption period(QStringLiteral("period"), QStringLiteral("Time period."),
                                    QStringLiteral("2y|1y|6m|3m|6w|all"));
    const QCommandLineOption number(QStringLiteral("number"),
                                    QStringLiteral("The tested or indicated number."),
                                    QStringLiteral("N"));
    const QCommandLineOption date(QStringLiteral("date"),
                                  QStringLiteral("The selected draw's date."),
                                  QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption seed(
        QStringLiteral("seed"), QStringLiteral("Seed of the random numbers."), QStringLiteral("N"));
    const QCommandLineOption game = GameOption();
    parser.addOptions({output, all, bonus, period, number, date, seed, game});

    // parse() only reports a failure, where process() would print and exit by itself; the exit
    // status has to stay with this function.
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s; see morvane render --help\n", ParseError(parser, arguments).c_str());
        return ExitUsage;
    }
    // Help is answered before the rules below, so `morvane render --help` works although it names
    // no SCREEN and no -o.
    if (parser.isSet(help)) return PrintAll(kCommand, SubcommandHelp(parser, arguments));
    const std::optional<const Game*> chosen = ChosenGame(parser, game, kCommand);
    if (!chosen) return ExitUsage;
    const QStringList screens = parser.positionalArguments();
    const bool everyScreen = parser.isSet(all);
    // These three tests leave two forms: --all alone, or exactly one SCREEN with -o. The uses of
    // screens[0] below depend on that.
    if (everyScreen && (!screens.isEmpty() || parser.isSet(output)))
        return UsageError(QStringLiteral("--all takes neither a SCREEN nor -o"));
    if (!everyScreen && screens.size() != 1)
        return UsageError(QStringLiteral("name one SCREEN: ") + ScreenNames());
    if (!everyScreen && !parser.isSet(output))
        return UsageError(QStringLiteral("-o FILE is missing"));

    // A setting that was not typed stays unset, which differs from one typed with an empty value.
    // The test below leaves out the seed because --all accepts it.
    const RenderSettingsText text{OptionValue(parser, bonus), OptionValue(parser, period),
                                  OptionValue(parser, number), OptionValue(parser, date),
                                  OptionValue(parser, seed)};
    if (everyScreen && (text.bonus || text.period || text.number || text.date))
        return UsageError(
            QStringLiteral("--all draws each screen as it opens; only --seed applies"));

    const RenderScreen* one = everyScreen ? nullptr : RenderScreenNamed(screens[0].toStdString());
    if (!everyScreen && !one)
        return UsageError(
            QStringLiteral("unknown screen '%1'; screens: %2").arg(screens[0], ScreenNames()));

    // A usage error is told before any file is read.
    if (!everyScreen) {
        // Marked as not refused, so RenderSettingsError returns ExitUsage (2); a value that the
        // history turns down later gives ExitRefused (1).
        if (const std::string usage = RenderUsageError(one->render, text, **chosen); !usage.empty())
            return RenderSettingsError({.settings = {}, .error = usage, .refused = false});
    }
    read = {*chosen, everyScreen, everyScreen ? std::string() : screens[0].toStdString(), parser.value(output),
            parser.value(all), text};
    return std::nullopt;
}

// The values read are dropped; only the status counts. Help gives 0 and a usage error 2, while
// usable arguments give -1, which no ExitStatus uses, so the caller can tell that the drawing is
// still to be done.
int CheckRender(const QStringList& arguments) {
    RenderArguments read;
    if (const std::optional<int> done = ReadRenderArguments(arguments, read)) return *done;
    return kDrawInWindowLibrary;
}

}  // namespace morvane
