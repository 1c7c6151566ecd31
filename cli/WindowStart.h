#pragma once
// Starting the window: one copy per data folder, a clear word when there is
// no display or the data folder cannot be used, then the message loop.

namespace morvane {

// Runs the window until it is closed; returns the process's exit status:
// 0, 1 when the data folder or its lock is refused (said on standard error
// and, when there is a display, in a message box), 2 without a display.
int RunWindow(int& argc, char** argv);

}  // namespace morvane
