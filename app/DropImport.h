#pragma once
// A results file dropped on the main menu: the same import as `morvane
// import`, after the user has seen what it would change and confirmed.
#include <string>

namespace morvane {

class ScreenHost;
class ScreenWindow;

// Returns true when the history was replaced. Problems and refusals are told
// in a message box owned by `window`; nothing is written unless confirmed.
bool ImportDroppedFile(ScreenHost& host, ScreenWindow& window, const std::string& file);

}  // namespace morvane
