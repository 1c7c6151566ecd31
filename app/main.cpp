/*
 * Runs a command line or the window. A command line is finished before any lock or QApplication
 * exists; otherwise the lock on the data folder is taken first, and only its holder goes on to
 * load the history and open the window.
 */
#include <QApplication>
#include <iostream>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/RaiseChannel.h"
#include "app/SingleInstance.h"
#include "app/StartUp.h"
#include "framework/DialogHost.h"
#include "framework/MainFrame.h"
#include "framework/SharedState.h"

int main(int argc, char** argv) {
    int status = 0;
    if (morvane::RunCommandLine(argc, argv, status)) return status;

    QCoreApplication::setApplicationName(QStringLiteral("Morvane"));
    QCoreApplication::setOrganizationName(QStringLiteral("Morvane"));
    // One copy per data folder; a second start brings the running window forward.
    const std::string dataFolder = morvane::DataFolder();
    // Declared ahead of the state and the app, so it is destroyed after them and the lock covers
    // their whole life.
    morvane::SingleInstance instance(dataFolder);
    const std::string socket = morvane::RaiseSocketPath(dataFolder);
    if (instance.Result() == morvane::SingleInstance::State::Running) {
        morvane::SendRaise(socket);
        return 0;
    }
    if (instance.Result() == morvane::SingleInstance::State::Unusable) {
        // Goes to standard error because there is no QApplication yet to show a dialog.
        std::cerr << "morvane: " << instance.Problem() << "; the program does not start.\n";
        return 1;
    }

    QApplication application(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral("org.morvane.Morvane"));

    morvane::ModalDialogHost dialogs;
    morvane::SharedState state;
    const std::string problem = morvane::PrepareSharedState(state);
    morvane::App app(state, dialogs);
    // Its callback uses `app`, so it is declared after it and destroyed before it.
    morvane::RaiseListener raise(socket, [&app] { app.Frame().BringToFront(); });
    app.Frame().PlaceOnScreen();
    app.Frame().show();
    // Waits until the frame is shown, since the frame is the parent of the message.
    morvane::ReportStartUpProblem(app, problem);
    application.exec();
    return 0;
}
