#pragma once
// The picture of a screen as `render` makes it, copied to the clipboard,
// saved as PNG or printed, by Ctrl+C, Ctrl+S and Ctrl+P on every screen and
// by the main menu's File menu.
#include <QImage>

class QPrinter;

namespace morvane {

class DialogHost;
class ScreenWindow;

// The screen's 640 x 440 client area, buttons included, at any scale of the display.
QImage ScreenPicture(ScreenWindow& screen);

void CopyScreenPicture(ScreenWindow& screen);
// Asks where to save; true when the PNG was written.
bool SaveScreenPicture(ScreenWindow& screen, DialogHost& dialogs);
// Asks for a printer; true when the page was printed.
bool PrintScreenPicture(ScreenWindow& screen, DialogHost& dialogs);

// Prints `picture` on one page, as large as the page takes it, its shape kept.
bool PrintPicture(QPrinter& printer, const QImage& picture);

// Gives the screen its Ctrl+C, Ctrl+S and Ctrl+P, and a right-click menu of the
// three where a right click is not the screen's own; on the main menu they are
// the items of a File menu placed before Help, so that the bar's other menus
// keep their places.
void AddPictureCommands(ScreenWindow& screen, DialogHost& dialogs);

// The object name of the main menu's File menu, by which other items find it.
inline constexpr const char* kFileMenuName = "FileMenu";

}  // namespace morvane
