#pragma once
// Handler of the draw navigation of the date-selection screens.
namespace morvane {

class ScreenHost;
class ScreenWindow;

// Ids 1021..1026 and the Go Back / Go Forward commands 301..304, 401..404:
// steps the selection, then redraws the date panel through command 11115.
// Does nothing while a sub-screen is open.
void NavigateDraws(ScreenHost& app, ScreenWindow& window, int code);

}  // namespace morvane
