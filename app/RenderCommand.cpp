/*
 * Carries out the render subcommand: it parses the arguments, prepares a shared state, draws one
 * screen or every registered one, and writes each as a PNG. Checks that need only the arguments
 * come before the state is prepared; those that depend on the game and its number of draws come
 * after. Messages about problems go to standard error, which keeps them out of a PNG sent to
 * standard output. The return value tells wrong usage from a file or folder that could not be
 * written.
 */
#include "app/RenderCommand.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <cstdio>

#include "app/CommandLine.h"
#include "app/ScreenRegistry.h"
#include "app/ScreenRender.h"
#include "app/StartUp.h"
#include "app/SubcommandSupport.h"
#include "framework/SharedState.h"
#include "render/RenderRequest.h"

namespace morvane {
namespace {

void Say(const QString& text) { std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData()); }

QString ScreenNames() {
    QStringList names;
    for (const ScreenEntry& s : ScreenEntries()) names << QString::fromLatin1(s.render.name);
    return names.join(QStringLiteral(", "));
}

int UsageError(const QString& text) {
    Say(QStringLiteral("morvane render: ") + text);
    Say(QStringLiteral("Try 'morvane render --help'."));
    return ExitUsage;
}

bool WritePng(const QString& path, const QByteArray& png) {
    // Only -o can give a bare "-" here, since the paths built for --all end in ".png".
    if (path == QStringLiteral("-")) {
        const bool written = std::fwrite(png.constData(), 1, static_cast<size_t>(png.size()),
                                         stdout) == static_cast<size_t>(png.size());
        // fwrite may only have filled the stream's buffer, so a full disk can show first at the
        // flush, and both results count. The flush stands first in the expression so that it also
        // runs after a short write.
        return std::fflush(stdout) == 0 && written;
    }
    QFile file(path);
    // WriteOnly empties a file that is already there as it opens it. The flush brings out errors
    // that buffered writing would otherwise leave unreported.
    return file.open(QIODevice::WriteOnly) && file.write(png) == png.size() && file.flush();
}

}  // namespace

int RunRender(const QStringList& arguments) {
    QCommandLineParser parser;
    // The first argument is the command's own name; the parser skips it as well, so it is not
    // counted as a SCREEN.
    parser.setApplicationDescription(
        arguments.value(0) +
        QStringLiteral(": draws a screen as the window shows it and saves it as PNG."));
    parser.addHelpOption();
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
    parser.addOptions({output, all, bonus, period, number, date, seed});

    // Unlike process(), parse() neither prints nor exits, so errors and help pass through this
    // function and get its wording and exit codes.
    if (!parser.parse(arguments)) return UsageError(parser.errorText());
    // Looked at before the checks below, so that --help works without a SCREEN or -o. An unknown
    // option still fails first.
    if (parser.isSet(QStringLiteral("help"))) {
        std::printf("%s", parser.helpText().toLocal8Bit().constData());
        return ExitOk;
    }
    const QStringList screens = parser.positionalArguments();
    const bool everyScreen = parser.isSet(all);
    if (everyScreen && (!screens.isEmpty() || parser.isSet(output)))
        return UsageError(QStringLiteral("--all takes neither a SCREEN nor -o"));
    if (!everyScreen && screens.size() != 1)
        return UsageError(QStringLiteral("name one SCREEN: ") + ScreenNames());
    if (!everyScreen && !parser.isSet(output))
        return UsageError(QStringLiteral("-o FILE is missing"));

    // The values stay text for now: judging them takes the screen's entry and the prepared
    // history.
    const RenderSettingsText text{OptionValue(parser, bonus), OptionValue(parser, period),
                                  OptionValue(parser, number), OptionValue(parser, date),
                                  OptionValue(parser, seed)};
    // A setting that would have no effect is refused, not ignored: --all with --period 1y ends
    // here, before anything is drawn.
    if (everyScreen && (text.bonus || text.period || text.number || text.date))
        return UsageError(
            QStringLiteral("--all draws each screen as it opens; only --seed applies"));

    // Once the check below has passed, a null entry can only mean --all, so the single-screen
    // branch may dereference it.
    const ScreenEntry* one = everyScreen ? nullptr : ScreenEntryNamed(screens[0].toStdString());
    if (!everyScreen && !one)
        return UsageError(
            QStringLiteral("unknown screen '%1'; screens: %2").arg(screens[0], ScreenNames()));

    SharedState startUp;
    const std::string problem = PrepareSharedState(startUp);
    // A problem is reported but does not end the command: drawing goes on with what startUp holds,
    // and the exit code does not show it.
    if (!problem.empty()) Say(QString::fromStdString(problem));

    if (!everyScreen) {
        // The game and its number of draws come from the state just prepared, so a usage error can
        // still arise this late.
        const CheckedSettings checked =
            CheckRenderSettings(one->render, text, startUp.history.game, startUp.history.TotalDraws);
        if (!checked.error.empty()) return UsageError(QString::fromStdString(checked.error));
        const QString path = parser.value(output);
        if (!WritePng(path, PngBytes(RenderScreen(startUp, *one, checked.settings)))) {
            Say(QStringLiteral("morvane render: cannot write ") + path);
            return ExitRefused;
        }
        return ExitOk;
    }

    // The seed applies to the random numbers screen; it is checked there.
    RenderSettings seeded;
    if (text.seed) {
        const CheckedSettings checked =
            CheckRenderSettings(ScreenEntryOf(Screen::RandomNumbers)->render, {.seed = text.seed},
                                startUp.history.game, startUp.history.TotalDraws);
        // Returning before the folder is made means that a bad seed leaves nothing on disk.
        if (!checked.error.empty()) return UsageError(QString::fromStdString(checked.error));
        seeded = checked.settings;
    }
    const QString folder = parser.value(all);
    // mkpath makes missing parent folders too and succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        Say(QStringLiteral("morvane render: cannot make the folder ") + folder);
        return ExitRefused;
    }
    for (const ScreenEntry& s : ScreenEntries()) {
        // A screen that offers no seed is drawn with default settings. Without --seed both choices
        // are equal, because seeded is then still as it was made.
        const RenderSettings settings = s.render.offers.seed ? seeded : RenderSettings{};
        const QString path =
            QDir(folder).filePath(QString::fromLatin1(s.render.name) + QStringLiteral(".png"));
        // The first failure ends the run; the pictures written before it stay in the folder.
        if (!WritePng(path, PngBytes(RenderScreen(startUp, s, settings)))) {
            Say(QStringLiteral("morvane render: cannot write ") + path);
            return ExitRefused;
        }
    }
    return ExitOk;
}

}  // namespace morvane
