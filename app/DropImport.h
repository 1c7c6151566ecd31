#pragma once
// A results file brought into the window: dropped on the main menu, chosen in
// its File menu, or handed over by `morvane FILE` and `morvane import FILE`.
// Each is the same import as `morvane import`, all or nothing.
#include <functional>
#include <optional>
#include <string>

#include "history/Game.h"

namespace morvane {

class ScreenHost;
class ScreenWindow;

// Returns true when the history was replaced. Problems and refusals are told
// in a message box owned by `window`; nothing is written unless the user
// confirms the summary the question shows.
bool ImportDroppedFile(ScreenHost& host, ScreenWindow& window, const std::string& file);

// What a handed-over import answers the command that handed it: the summary
// `morvane import` prints when `imported`, else why nothing was imported.
using ImportAnswer = std::function<void(bool imported, const std::string& text)>;

// The import of a file the user opened outside the window: nothing is asked,
// since opening it was the user's choice. `answer`, when given, is called once,
// before anything is shown; `shown`, when the history shown is replaced, so
// that the window shows it behind the message that then tells the summary.
void ImportHandedFile(ScreenHost& host, ScreenWindow& window, const std::string& file, const ImportAnswer& answer,
                      const std::function<void()>& shown);

// The game whose draws the results file holds, by its PRODUCT; nothing when
// the file cannot be read or names no game.
std::optional<GameId> ResultsFileGame(const std::string& file);

}  // namespace morvane
