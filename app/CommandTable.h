#pragma once
#include <span>

namespace morvane {

class ScreenHost;
class ScreenWindow;

enum class Source { Command, Id };

using Handler = void (*)(ScreenHost& app, ScreenWindow& window, int code);

struct CommandEntry {
    Source source;
    int first = 0, last = 0;  // the codes the handler takes
    Handler handler;
    // Where set, the codes it takes instead of first..last: those a table of
    // rows holds, which need not be one range.
    bool (*takes)(int code) = nullptr;

    bool Takes(Source from, int code) const {
        return from == source && (takes ? takes(code) : code >= first && code <= last);
    }
};

// The table shared by every window; the first entry that takes a code handles it.
std::span<const CommandEntry> CommandTable();

}  // namespace morvane
