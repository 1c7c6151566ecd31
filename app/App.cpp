/*
 * Connects the windows to the command table and manages the stack of open screens. Button ids go
 * to the window that holds the button, while menu and internal commands go to the screen on top of
 * the frame. Ids and menu commands that need a shared handler end in Dispatch.
 */
#include "app/App.h"

#include "app/CommandTable.h"
#include "app/FileMenu.h"
#include "app/LanguageCommands.h"
#include "app/MainMenuWindow.h"
#include "app/ScreenPicture.h"
#include "app/ShellCommands.h"
#include "app/UpdateResults.h"
#include "framework/ScreenWindow.h"

namespace morvane {
namespace {

// The first matching entry wins, so table order decides where entries overlap; a code that no
// entry takes is ignored.
void Dispatch(ScreenHost& app, ScreenWindow& window, Source source, int code) {
    for (const CommandEntry& e : CommandTable()) {
        if (e.Takes(source, code)) {
            e.handler(app, window, code);
            return;
        }
    }
}

}  // namespace

App::App(SharedState& s, DialogHost& d) : ScreenHost(s, d) {
    auto main = std::make_unique<MainMenuWindow>(*this);
    // This pointer does not own the window. It has to be taken before release() empties the
    // unique_ptr and hands the window to the frame.
    mainMenu_ = main.get();
    AddPictureCommands(*main, dialogs);
    AddResultsFileItems(*main, *this, MakeUpdateAction(*this, *main));
    ShowLanguageChoice(*main);
    frame_.Push(main.release());
    frame_.SetCloseGuard([this] { return ConfirmClose(*this); });
}

App::~App() = default;

ScreenWindow& App::MainMenu() { return *mainMenu_; }

ScreenWindow& App::ScreenInUse() { return *frame_.Top(); }

void App::Click(ScreenWindow& holder, int id) {
    // A window's own ids come first; the shared table sees only what the window declines.
    if (holder.HandleOwnId(id)) return;
    Dispatch(*this, holder, Source::Id, id);
}

void App::MenuCommand(int command) {
    ScreenWindow& screen = ScreenInUse();
    if (!screen.MenuItemEnabled(command)) return;
    Dispatch(*this, screen, Source::Command, command);
}

void App::SendInternal(int command) { ScreenInUse().InternalCommand(command); }

void App::Mouse(ScreenWindow& window, MouseButton button, int x, int y) {
    // Clicks on a window that is covered by another screen are dropped.
    if (&window != &ScreenInUse()) return;
    if (button == MouseButton::Left) window.LeftButtonDown(x, y);
    else window.RightButtonDown(x, y);
}

void App::Open(std::unique_ptr<ScreenWindow> screen) {
    AddPictureCommands(*screen, dialogs);
    frame_.Push(screen.release());
}

void App::Close(ScreenWindow& screen) {
    frame_.Remove(&screen);
    // Deletion waits until control is back in the event loop, since Close may be running inside a
    // click handler of this very screen.
    screen.deleteLater();
}

}  // namespace morvane
