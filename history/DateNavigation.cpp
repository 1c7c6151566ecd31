#include "history/DateNavigation.h"

namespace morvane {
namespace {

int MenuStep(int command) {
    switch (command % 100) {
    case 1: return 100;
    case 2: return 200;
    case 3: return 500;
    case 4: return 1000;
    default: return 0;
    }
}

}  // namespace

int StepArchiveSelection(int selected, int limit, int command) {
    const int last = limit - 1;
    switch (command) {
    case 1021: return selected > 0 ? selected - 1 : selected;
    case 1022: return selected < last ? selected + 1 : selected;
    case 1023: return selected > 7 ? selected - 8 : 0;
    case 1024: return selected < limit - 8 ? selected + 8 : last;
    case 1025: return 0;
    case 1026: return last;
    case 301: case 302: case 303: case 304: {
        const int n = MenuStep(command);
        return selected > n - 1 ? selected - n : 0;
    }
    case 401: case 402: case 403: case 404: {
        const int n = MenuStep(command);
        return selected < limit - n ? selected + n : last;
    }
    default: return selected;
    }
}

EntrySelection StepEntrySelection(EntrySelection s, int entryTotal, int command) {
    switch (command) {
    case 1021: return s.row > 1 ? EntrySelection{s.row - 1, s.selectedDraw - 1} : s;
    case 1022: return s.row < 105 ? EntrySelection{s.row + 1, s.selectedDraw + 1} : s;
    case 1023:
        return s.row > 8 ? EntrySelection{s.row - 8, s.selectedDraw - 8}
                         : EntrySelection{1, entryTotal - 104};
    case 1024:
        return s.row < 98 ? EntrySelection{s.row + 8, s.selectedDraw + 8}
                          : EntrySelection{105, entryTotal};
    case 1026: return {104, entryTotal - 1};
    default: return s;
    }
}

}  // namespace morvane
