/*
 * Turns button and menu commands, and typed dates or draw numbers, into a selected draw. The
 * archive functions work on a plain index, the entry functions on a table row paired with its
 * draw, and EntryRow ties the two by a fixed offset. No state is kept: the caller passes the
 * current selection and the total.
 */
#include "history/DateNavigation.h"

#include <algorithm>
#include <charconv>

#include "history/Draw.h"
#include "history/GameCalendar.h"
#include "history/IsoDates.h"
#include "resources/CommandIds.h"

namespace morvane {
namespace {

// Go Back and Go Forward step 100, 200, 500 or 1000 draws, by the last
// digit of their command.
int MenuStep(int command) {
    switch (command % 100) {
    case 1: return 100;
    case 2: return 200;
    case 3: return 500;
    case 4: return 1000;
    default: return 0;
    }
}

// Rows before it are empty in a history of fewer than 104 draws.
int FirstEntryRow(int entryTotal) { return std::max(1, kBlankRow - entryTotal); }

// Row 105 stands for draw entryTotal: with 500 draws stored, row 105 is draw 500 and row 104 is
// draw 499.
EntrySelection EntryRow(int row, int entryTotal) { return {row, entryTotal - kBlankRow + row}; }

}  // namespace

int StepArchiveSelection(int selected, int limit, int command) {
    const int last = std::max(0, limit - 1);
    switch (command) {
    case Button::DrawBack: return selected > 0 ? selected - 1 : selected;
    case Button::DrawAhead: return selected < last ? selected + 1 : selected;
    case Button::EightBack: return selected > 7 ? selected - 8 : 0;
    // With limit 20, index 11 steps to 19, the last one; from 12 on, eight more would pass the
    // end.
    case Button::EightAhead: return selected < limit - 8 ? selected + 8 : last;
    case Button::FirstDraw: return 0;
    case Button::LastDraw: return last;
    case Menu::Back100:
    case Menu::Back200:
    case Menu::Back500:
    case Menu::Back1000: {
        const int n = MenuStep(command);
        return selected > n - 1 ? selected - n : 0;
    }
    case Menu::Forward100:
    case Menu::Forward200:
    case Menu::Forward500:
    case Menu::Forward1000: {
        const int n = MenuStep(command);
        return selected < limit - n ? selected + n : last;
    }
    default: return selected;
    }
}

EntrySelection StepEntrySelection(EntrySelection s, int entryTotal, int command) {
    const int first = FirstEntryRow(entryTotal);
    switch (command) {
    case Button::DrawBack: return s.row > first ? EntrySelection{s.row - 1, s.selectedDraw - 1} : s;
    case Button::DrawAhead: return s.row < kBlankRow ? EntrySelection{s.row + 1, s.selectedDraw + 1} : s;
    case Button::EightBack:
        return s.row > first + 7 ? EntrySelection{s.row - 8, s.selectedDraw - 8}
                                 : FirstEntrySelection(entryTotal);
    case Button::EightAhead:
        // Row 97 is the last from which eight rows fit: 97 + 8 = 105.
        return s.row < 98 ? EntrySelection{s.row + 8, s.selectedDraw + 8}
                          : EntryRow(kBlankRow, entryTotal);
    case Button::LastDraw: return LastEntrySelection(entryTotal);
    default: return s;
    }
}

EntrySelection FirstEntrySelection(int entryTotal) { return EntryRow(FirstEntryRow(entryTotal), entryTotal); }

EntrySelection LastEntrySelection(int entryTotal) {
    // Row 104 is the newest draw; with none stored the first row is 105, and the maximum picks
    // that.
    return EntryRow(std::max(kRingSize, FirstEntryRow(entryTotal)), entryTotal);
}

std::optional<int> DrawNamedBy(GameId game, std::string_view text) {
    // A text that reads as a day is settled by the calendar and not tried as a number.
    if (const std::optional<int> day = ReadDayNumber(text)) return GameCalendar::Of(game).DrawOn(*day);
    int number = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character it cannot use, so 12a is refused by comparing the
    // end.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || number < 1)
        return std::nullopt;
    return number - 1;
}

std::optional<int> ArchiveSelectionOf(int draw, int limit) {
    if (draw < 0 || draw >= limit) return std::nullopt;
    return draw;
}

std::optional<EntrySelection> EntrySelectionOf(int draw, int entryTotal) {
    // Undoes EntryRow: draw 499 of 500 gives row 499 - 500 + 105 = 104.
    const int row = draw - entryTotal + kBlankRow;
    if (row < FirstEntryRow(entryTotal) || row > kBlankRow) return std::nullopt;
    return EntrySelection{row, draw};
}

}  // namespace morvane
