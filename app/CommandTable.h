#pragma once
#include <span>

namespace morvane {

class ScreenHost;
class ScreenWindow;

enum class Source { Command, Id };

using Handler = void (*)(ScreenHost& app, ScreenWindow& window, int code);

struct CommandEntry {
    Source source;
    int first, last;  // the codes the handler takes
    Handler handler;
};

// The table shared by every window; the first entry that takes a code handles it.
std::span<const CommandEntry> CommandTable();

}  // namespace morvane
