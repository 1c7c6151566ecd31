#pragma once
// The window library, loaded by the program only for what draws: the window
// itself and the commands whose row says Loads::Window.

namespace morvane {

// The name of the function the window library runs them by: it takes the
// program's argc and argv and returns the exit status.
inline constexpr const char* kWindowLibraryEntry = "morvane_window_main";

// Loads the window library and hands it the arguments; returns the exit
// status, 1 with a word on standard error when the library cannot be loaded.
int RunWindowLibrary(int argc, char** argv);

}  // namespace morvane
