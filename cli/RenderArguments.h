#pragma once
// What `render` is asked, read and checked for usage errors without any
// history, so that the program answers its help and its usage errors before
// it loads the window library.
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "history/Game.h"
#include "render/RenderRequest.h"

namespace morvane {

struct RenderArguments {
    const Game* game = nullptr;
    bool everyScreen = false;  // --all DIR
    std::string screen;        // the one screen's name, unless everyScreen
    QString output;            // -o FILE
    QString folder;            // --all's DIR
    RenderSettingsText text;
};

// Reads `arguments` into `read`. Returns the exit status when the command is
// done (its help written, or a usage error said), nothing when it goes on.
std::optional<int> ReadRenderArguments(const QStringList& arguments, RenderArguments& read);

// render's row in the program's command table: its help and its usage
// errors, or kDrawInWindowLibrary.
int CheckRender(const QStringList& arguments);

// A setting the screen refuses, said; the status: 1 for a value the game or
// its history refuses, 2 for a usage error.
int RenderSettingsError(const CheckedSettings& checked);

}  // namespace morvane
