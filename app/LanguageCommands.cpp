#include "app/LanguageCommands.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMenuBar>

#include "framework/DialogHost.h"
#include "framework/MainFrame.h"
#include "framework/ScreenHost.h"
#include "framework/ScreenWindow.h"
#include "framework/Translations.h"
#include "player/PlayerCommands.h"
#include "player/PlayerWindow.h"
#include "resources/CommandIds.h"

namespace morvane {
namespace {

// The Player window's texts are set as it is made: it is made again in the
// new language, on the view it showed, when it was open.
void RemakePlayerWindow(ScreenHost& app, ScreenWindow& window) {
    PlayerWindow* player = FindPlayerWindow(app);
    if (!player) return;
    const bool open = player->isVisible();
    const PlayerView view = player->Shown();
    delete player;
    if (open)
        OpenPlayerWindow(app, window, view == PlayerView::Odds ? Menu::Odds : Menu::IsItChance);
}

}  // namespace

void ShowLanguageChoice(ScreenWindow& mainMenu) {
    mainMenu.CheckMenuItem(ShownLanguage() == Language::French ? Menu::French : Menu::English);
}

void ChooseLanguage(ScreenHost& app, ScreenWindow& window, int command) {
    const Language chosen = command == Menu::French ? Language::French : Language::English;
    QMenuBar* bar = window.MenuBar();
    const bool shown = ShowLanguage(chosen);
    if (!shown) ShowLanguage(Language::English);
    // Every window's texts change now, not once the events come round.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // A menu bar that had the keyboard (after F10) loses its highlighted menu
    // when the menus' titles change, and Enter would open nothing: the
    // keyboard goes back to the window, as Escape gives it.
    if (bar && bar->hasFocus() && bar->activeAction() == nullptr) window.setFocus(Qt::OtherFocusReason);
    app.Frame().ShowTitle();
    app.MainMenu().InvalidateDrawingArea();
    ShowLanguageChoice(app.MainMenu());
    RemakePlayerWindow(app, window);
    if (!shown) {
        app.dialogs.Message(
            &window, "Morvane",
            QCoreApplication::translate("LanguageCommands",
                                        "The French translation cannot be found beside the "
                                        "program; the window stays in English.")
                .toStdString());
        return;
    }
    if (!RememberLanguage(chosen))
        app.dialogs.Message(
            &window, "Morvane",
            QCoreApplication::translate("LanguageCommands",
                                        "The language is shown, but it cannot be kept for the "
                                        "next start: the settings cannot be written.")
                .toStdString());
}

}  // namespace morvane
