#pragma once
// The libraries the program loads only for what needs them: the window's,
// for the window itself and the commands whose row says Loads::Window; the
// network's, for the commands that download.

namespace morvane {

// The name of the function the window library runs them by: it takes the
// program's argc and argv and returns the exit status.
inline constexpr const char* kWindowLibraryEntry = "morvane_window_main";

// Loads the window library and hands it the arguments; returns the exit
// status, 1 with a word on standard error when the library cannot be loaded.
int RunWindowLibrary(int argc, char** argv);

// The network library (libmorvane-network.so: Qt Network), loaded only for
// the commands whose row says Loads::Network, by this entry.
inline constexpr const char* kNetworkLibraryEntry = "morvane_network_main";
int RunNetworkLibrary(int argc, char** argv);

}  // namespace morvane
