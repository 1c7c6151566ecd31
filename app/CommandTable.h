#pragma once
#include <span>

namespace morvane {

class App;
class ScreenWindow;

enum class Source { Command, Id };

using Handler = void (*)(App& app, ScreenWindow& window, int code);

struct CommandEntry {
    Source source;
    int first, last;  // the codes the handler takes
    Handler handler;
};

// The table shared by every window; the first entry that takes a code handles it.
std::span<const CommandEntry> CommandTable();

}  // namespace morvane
