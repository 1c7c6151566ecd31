#pragma once
// How the navigation buttons (ids 1021..1026) and the Go Back / Go Forward
// menu commands (301..304, 401..404) step the selected draw. Every step is
// clamped to the selectable range and leaves the selection alone at an end.

#include <optional>
#include <string_view>

#include "history/Game.h"

namespace morvane {

// Screens 5 and 8: `selected` is an archive index in 0..limit - 1; with no
// stored draws (limit 0) it stays at draw 0, the game's first.
int StepArchiveSelection(int selected, int limit, int command);

// Screen 7: a row of the working table, 1..105, and the draw it stands for.
struct EntrySelection {
    int row;
    int selectedDraw;
    bool operator==(const EntrySelection&) const = default;
};

// `entryTotal` is the number of draws stored when the screen opened; row 105
// is draw entryTotal, the next one. Commands the screen does not offer change nothing.
EntrySelection StepEntrySelection(EntrySelection s, int entryTotal, int command);

// The first row screen 7 offers: the oldest of the last 104 draws, or the
// game's first draw when fewer are stored (the next one when there are none).
EntrySelection FirstEntrySelection(int entryTotal);
// The row screen 7 opens on: the newest draw, or the next one when there are none.
EntrySelection LastEntrySelection(int entryTotal);

// The draw of `game` a typed text names: one of its draw dates, YYYY-MM-DD,
// or a draw number as the results files count them, 1 for the first draw.
// Nothing for any other text, such as a day the game draws on no numbers.
std::optional<int> DrawNamedBy(GameId game, std::string_view text);

// Screens 5 and 8: `draw` when it lies in 0..limit - 1.
std::optional<int> ArchiveSelectionOf(int draw, int limit);
// Screen 7: the row of `draw` when it is one of the last 104 stored or the next one.
std::optional<EntrySelection> EntrySelectionOf(int draw, int entryTotal);

}  // namespace morvane
