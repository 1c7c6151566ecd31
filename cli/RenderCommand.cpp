#include "cli/RenderCommand.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/ScreenRegistry.h"
#include "app/ScreenRender.h"
#include "app/StartUp.h"
#include "cli/CommandLine.h"
#include "cli/SubcommandSupport.h"
#include "exchange/HistoryStatus.h"
#include "exchange/OutputFile.h"
#include "exchange/ProtectedTargets.h"
#include "framework/SharedState.h"
#include "render/RenderRequest.h"

namespace morvane {
namespace {

const std::string kCommand = "morvane render";

void Say(const QString& text) { morvane::Say(kCommand, text.toStdString()); }

QString ScreenNames() {
    QStringList names;
    for (const ScreenEntry& s : ScreenEntries()) names << QString::fromLatin1(s.render.name);
    return names.join(QStringLiteral(", "));
}

int UsageError(const QString& text) {
    Say(text + QStringLiteral("; see morvane render --help"));
    return ExitUsage;
}

// A setting outside its fixed choices is a usage error; a number, date or
// seed the game or its history refuses is refused input.
int SettingsError(const CheckedSettings& checked) {
    Say(QString::fromStdString(checked.error) + QStringLiteral("; see morvane render --help"));
    return checked.refused ? ExitRefused : ExitUsage;
}

// Writes the picture, never over a file of the data folder; returns the exit status.
int WritePng(const QString& path, const QByteArray& png) {
    const std::string_view bytes(png.constData(), static_cast<std::size_t>(png.size()));
    if (path == QStringLiteral("-")) return PrintAll(kCommand, std::string(bytes));
    const std::string target = path.toStdString();
    std::string problem = ProtectedTargetProblem(target, DataFolder());
    if (!problem.empty()) problem += "; nothing was written";
    if (problem.empty()) problem = WriteOutputFile(target, bytes, FileMode::Usual);
    if (problem.empty()) return ExitOk;
    morvane::Say(kCommand, problem);
    return ExitRefused;
}

// The offscreen application that render draws under, made once its
// arguments are known to be usable, unless one runs already (a test's).
std::unique_ptr<QApplication> DrawingApplication() {
    if (QCoreApplication::instance() != nullptr) return nullptr;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int count = 1;
    static char name[] = "morvane";
    static char* words[] = {name, nullptr};
    return std::make_unique<QApplication>(count, words);
}

}  // namespace

int RunRender(const QStringList& arguments) {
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

    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s; see morvane render --help\n", ParseError(parser, arguments).c_str());
        return ExitUsage;
    }
    if (parser.isSet(help)) return PrintAll(kCommand, SubcommandHelp(parser, arguments));
    const std::optional<const Game*> chosen = ChosenGame(parser, game, kCommand);
    if (!chosen) return ExitUsage;
    const QStringList screens = parser.positionalArguments();
    const bool everyScreen = parser.isSet(all);
    if (everyScreen && (!screens.isEmpty() || parser.isSet(output)))
        return UsageError(QStringLiteral("--all takes neither a SCREEN nor -o"));
    if (!everyScreen && screens.size() != 1)
        return UsageError(QStringLiteral("name one SCREEN: ") + ScreenNames());
    if (!everyScreen && !parser.isSet(output))
        return UsageError(QStringLiteral("-o FILE is missing"));

    const RenderSettingsText text{OptionValue(parser, bonus), OptionValue(parser, period),
                                  OptionValue(parser, number), OptionValue(parser, date),
                                  OptionValue(parser, seed)};
    if (everyScreen && (text.bonus || text.period || text.number || text.date))
        return UsageError(
            QStringLiteral("--all draws each screen as it opens; only --seed applies"));

    const ScreenEntry* one = everyScreen ? nullptr : ScreenEntryNamed(screens[0].toStdString());
    if (!everyScreen && !one)
        return UsageError(
            QStringLiteral("unknown screen '%1'; screens: %2").arg(screens[0], ScreenNames()));

    const Game& shown = **chosen;
    // A usage error is told before any file is read.
    if (!everyScreen) {
        if (const std::string usage = RenderUsageError(one->render, text, shown); !usage.empty())
            return SettingsError({.settings = {}, .error = usage, .refused = false});
    }
    const std::unique_ptr<QApplication> application = DrawingApplication();
    SharedState startUp;
    const std::string problem = PrepareSharedState(startUp, shown.id);
    if (!problem.empty()) SayEachLine(kCommand, problem);
    const DrawHistory& history = startUp.history;
    const auto check = [&](const RenderedScreen& screen, const RenderSettingsText& typed) {
        return CheckRenderSettings(screen, typed, history.game, history.TotalDraws, shown.id);
    };

    if (!everyScreen) {
        if (const std::string refusal = RefusalForHistory(one->render, shown, history.TotalDraws); !refusal.empty()) {
            morvane::Say(kCommand, refusal);
            return ExitRefused;
        }
        const CheckedSettings checked = check(one->render, text);
        if (!checked.error.empty()) return SettingsError(checked);
        return WritePng(parser.value(output), PngBytes(RenderScreen(startUp, *one, checked.settings)));
    }

    // The seed applies to the random numbers screen; it is checked there.
    RenderSettings seeded;
    if (text.seed) {
        const CheckedSettings checked = check(ScreenEntryOf(Screen::RandomNumbers)->render, {.seed = text.seed});
        if (!checked.error.empty()) return SettingsError(checked);
        seeded = checked.settings;
    }
    const QString folder = parser.value(all);
    if (!QDir().mkpath(folder)) {
        Say(QStringLiteral("cannot make the folder ") + folder);
        return ExitRefused;
    }
    // A game with no draws yet has the screens that need none written, and
    // the others named as refused.
    QStringList refused;
    for (const ScreenEntry& s : ScreenEntries()) {
        if (!RefusalForHistory(s.render, shown, history.TotalDraws).empty()) {
            refused << QString::fromLatin1(s.render.name);
            continue;
        }
        const RenderSettings settings = s.render.offers.seed ? seeded : RenderSettings{};
        const QString path =
            QDir(folder).filePath(QString::fromLatin1(s.render.name) + QStringLiteral(".png"));
        if (const int status = WritePng(path, PngBytes(RenderScreen(startUp, s, settings))); status != ExitOk)
            return status;
    }
    if (refused.isEmpty()) return ExitOk;
    Say(QStringLiteral("%1 need draws and were not written: %2")
            .arg(refused.join(QStringLiteral(", ")), QString::fromStdString(NoDrawsYet(shown))));
    return ExitRefused;
}

}  // namespace morvane
