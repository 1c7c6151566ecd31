#include "cli/WindowStart.h"

#include <QApplication>
#include <QTimer>
#include <fontconfig/fontconfig.h>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "app/App.h"
#include "app/DropImport.h"
#include "app/GameSetting.h"
#include "app/HandedImport.h"
#include "app/RaiseListener.h"
#include "app/SingleInstance.h"
#include "app/StartUp.h"
#include "cli/CommandLine.h"
#include "cli/DataCommands.h"
#include "cli/WindowOptions.h"
#include "framework/DialogHost.h"
#include "framework/MainFrame.h"
#include "framework/SharedState.h"
#include "framework/Translations.h"

namespace morvane {
namespace {

QtMessageHandler gQtHandler = nullptr;

void SayNoDisplay() { std::fprintf(stderr, "morvane: %s\n", NoDisplayMessage().c_str()); }

// While the window system starts, a platform that cannot (no X server
// answers, no such plugin) is told as no display, not as Qt's abort; what
// Qt warned of before says which.
void StartingMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        gQtHandler(type, context, text);
        return;
    }
    SayNoDisplay();
    std::fflush(stderr);
    std::_Exit(ExitUsage);
}

std::unique_ptr<QApplication> StartWindowSystem(int& argc, char** argv) {
    gQtHandler = qInstallMessageHandler(StartingMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(gQtHandler);
    QApplication::setDesktopFileName(QStringLiteral("org.morvane.morvane"));
    return application;
}

}  // namespace

int RunWindow(int& argc, char** argv) {
    const WindowArguments arguments = ReadWindowArguments(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Morvane"));
    QCoreApplication::setOrganizationName(QStringLiteral("Morvane"));
    if (!arguments.file.empty()) {
        // A results file goes to the window that runs, if one does, which needs no display here.
        const SingleInstance running(DataFolder());
        if (running.Result() == SingleInstance::State::Running)
            return HandToWindow("morvane", arguments.file);
    }
    if (HasNoDisplay(arguments)) {
        SayNoDisplay();
        return ExitUsage;
    }
    // One copy per data folder; a second start brings the running window forward.
    const std::string dataFolder = DataFolder();
    SingleInstance instance(dataFolder);
    const std::string socket = RaiseSocketPath(dataFolder);
    if (instance.Result() == SingleInstance::State::Running) {
        SendRaise(socket);
        return ExitOk;
    }
    const bool refused = instance.Result() == SingleInstance::State::Unusable;
    const std::string refusal = instance.Problem() + "; the program does not start.";
    if (refused) std::fprintf(stderr, "morvane: %s\n", refusal.c_str());
    // The history is read, and the fonts' configuration loaded, while the
    // window system starts: none waits for the others.
    SharedState state;
    std::future<std::string> problem;
    std::future<FcBool> fonts;
    if (!refused) {
        fonts = std::async(std::launch::async, FcInit);
        // --game shows its game for this run alone; without it, the game of the
        // results file given, else the one shown last.
        const std::optional<GameId> fileGame =
            arguments.file.empty() ? std::nullopt : ResultsFileGame(arguments.file);
        const GameId game = arguments.game.value_or(fileGame.value_or(RememberedGame()));
        problem = std::async(std::launch::async, [&state, game] { return PrepareSharedState(state, game); });
    }
    const std::unique_ptr<QApplication> application = StartWindowSystem(argc, argv);
    // The window alone speaks the user's language; the commands never get here.
    ShowLanguage(WindowLanguage());
    ModalDialogHost dialogs;
    if (refused) {
        // Started from the desktop, standard error is seen by nobody.
        dialogs.Message(
            nullptr, "Morvane",
            Filled(QCoreApplication::translate("WindowStart", "Morvane cannot start: %1"),
                   refusal));
        return ExitRefused;
    }
    const std::string said = problem.get();
    fonts.wait();
    App app(state, dialogs);
    RaiseListener raise(
        socket, [&app] { app.Frame().BringToFront(); },
        [&app](const std::string& file, const RaiseListener::Answer& answer) { ImportIntoWindow(app, file, answer); });
    app.Frame().PlaceOnScreen();
    app.Frame().show();
    ReportStartUpProblem(app, said);
    // Once the window shows, the file given is imported there and its summary shown.
    if (!arguments.file.empty())
        QTimer::singleShot(0, &app.Frame(), [&app, file = arguments.file] { ImportIntoWindow(app, file, {}); });
    QApplication::exec();
    return ExitOk;
}

}  // namespace morvane
