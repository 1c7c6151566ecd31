#include <QApplication>

#include "app/App.h"
#include "app/CommandLine.h"
#include "framework/DialogHost.h"
#include "framework/SharedState.h"
#include "app/SingleInstance.h"
#include "app/StartUp.h"

int main(int argc, char** argv) {
    int status = 0;
    if (morvane::RunCommandLine(argc, argv, status)) return status;

    morvane::SingleInstance instance(morvane::DefaultLockPath());
    if (!instance.IsFirst()) return 0;

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morvane"));
    QApplication::setOrganizationName(QStringLiteral("Morvane"));

    morvane::ModalDialogHost dialogs;
    morvane::SharedState state;
    const std::string problem = morvane::PrepareSharedState(state);
    morvane::App app(state, dialogs);
    app.Frame().move(0, 0);
    app.Frame().show();
    morvane::ReportStartUpProblem(app, problem);
    application.exec();
    return 0;
}
