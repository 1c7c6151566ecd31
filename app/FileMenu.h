#pragma once
// The main menu's File menu items that bring results in and write them out:
// "Import results...", `update` ("Update results"), "Export history..." and
// "Export tickets...", placed before the picture items. Each tells what it
// did in a message.

class QAction;

namespace morvane {

class MainMenuWindow;
class ScreenHost;

// Call after AddPictureCommands has made the File menu.
void AddResultsFileItems(MainMenuWindow& menu, ScreenHost& host, QAction* update);

}  // namespace morvane
