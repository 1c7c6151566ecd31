/*
 * Draws screens and writes them as PNG. RunRender reads the arguments again, makes the offscreen
 * application, fills a SharedState for the chosen game and then either draws the one screen or
 * walks the screen table for --all. Both paths ask RefusalForHistory before they draw a screen,
 * and both hand the picture to WritePng, whose status becomes the command's when it fails. The
 * application has to exist before anything is drawn.
 */
#include "cli/RenderCommand.h"

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/ScreenRegistry.h"
#include "app/ScreenRender.h"
#include "app/StartUp.h"
#include "cli/CommandLine.h"
#include "cli/RenderArguments.h"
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

// Writes the picture, never over a file of the data folder; returns the exit status.
int WritePng(const QString& path, const QByteArray& png) {
    const std::string_view bytes(png.constData(), static_cast<std::size_t>(png.size()));
    if (path == QStringLiteral("-")) return PrintAll(kCommand, std::string(bytes));
    const std::string target = path.toStdString();
    // One string carries the outcome through both steps: the file is written only while it is
    // empty, so a protected target never reaches WriteOutputFile.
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
    // Qt picks its platform when the QApplication is constructed, so this must come first. It
    // replaces a value already in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps a reference to the count and uses the words for as long as it lives, so
    // they are static. They hold the program's name alone, which keeps Qt from taking the
    // command's options for its own.
    static int count = 1;
    static char name[] = "morvane";
    static char* words[] = {name, nullptr};
    return std::make_unique<QApplication>(count, words);
}

}  // namespace

int RunRender(const QStringList& arguments) {
    RenderArguments read;
    if (const std::optional<int> done = ReadRenderArguments(arguments, read)) return *done;
    const bool everyScreen = read.everyScreen;
    const RenderSettingsText& text = read.text;
    // Not tested for null when one screen is asked: ReadRenderArguments has refused names that
    // RenderScreenNamed does not know, so that lookup and this one must agree on the names.
    const ScreenEntry* one = everyScreen ? nullptr : ScreenEntryNamed(read.screen);
    const Game& shown = *read.game;
    // Null when an application runs already. Declared before startUp, so an application made here
    // outlives the shared state.
    const std::unique_ptr<QApplication> application = DrawingApplication();
    SharedState startUp;
    const std::string problem = PrepareSharedState(startUp, shown.id);
    // A problem is told but does not end the command; it goes on with the history that startUp
    // then holds.
    if (!problem.empty()) SayEachLine(kCommand, problem);
    const DrawHistory& history = startUp.history;
    const auto check = [&](const RenderedScreen& screen, const RenderSettingsText& typed) {
        return CheckRenderSettings(screen, typed, history.game, history.TotalDraws, shown.id);
    };

    if (!everyScreen) {
        // Asked before the settings are checked, so a game without draws is named as the reason
        // and not some number or date.
        if (const std::string refusal = RefusalForHistory(one->render, shown, history.TotalDraws); !refusal.empty()) {
            morvane::Say(kCommand, refusal);
            return ExitRefused;
        }
        const CheckedSettings checked = check(one->render, text);
        if (!checked.error.empty()) return RenderSettingsError(checked);
        return WritePng(read.output, PngBytes(RenderScreen(startUp, *one, checked.settings)));
    }

    // The seed applies to the random numbers screen; it is checked there.
    RenderSettings seeded;
    // Checked before the folder is made, so a refused seed leaves nothing on the disk.
    if (text.seed) {
        const CheckedSettings checked = check(ScreenEntryOf(Screen::RandomNumbers)->render, {.seed = text.seed});
        if (!checked.error.empty()) return RenderSettingsError(checked);
        seeded = checked.settings;
    }
    const QString& folder = read.folder;
    // mkpath makes missing parent folders too and succeeds when the folder is already there.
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
        // Only a screen that offers a seed gets it; the others are drawn with default settings, as
        // they open.
        const RenderSettings settings = s.render.offers.seed ? seeded : RenderSettings{};
        const QString path =
            QDir(folder).filePath(QString::fromLatin1(s.render.name) + QStringLiteral(".png"));
        // The first failed write ends the command; pictures written before it stay in the folder.
        if (const int status = WritePng(path, PngBytes(RenderScreen(startUp, s, settings))); status != ExitOk)
            return status;
    }
    if (refused.isEmpty()) return ExitOk;
    Say(QStringLiteral("%1 need draws and were not written: %2")
            .arg(refused.join(QStringLiteral(", ")), QString::fromStdString(NoDrawsYet(shown))));
    // Leaving out even one screen makes the status 1, although the other pictures were written.
    return ExitRefused;
}

}  // namespace morvane
