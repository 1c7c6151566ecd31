#pragma once
// How the navigation buttons (ids 1021..1026) and the Go Back / Go Forward
// menu commands (301..304, 401..404) step the selected draw. Every step is
// clamped to the selectable range and leaves the selection alone at an end.

#include <optional>
#include <string_view>

namespace morvane {

// Screens 5 and 8: `selected` is an archive index in 0..limit - 1.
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

// The first row screen 7 offers: the oldest of the last 104 draws.
EntrySelection FirstEntrySelection(int entryTotal);

// The draw a typed text names: a draw date YYYY-MM-DD, or a draw number as
// the results files count them, 1 for the first draw. Nothing for any other
// text.
std::optional<int> DrawNamedBy(std::string_view text);

// Screens 5 and 8: `draw` when it lies in 0..limit - 1.
std::optional<int> ArchiveSelectionOf(int draw, int limit);
// Screen 7: the row of `draw` when it is one of the last 104 or the next one.
std::optional<EntrySelection> EntrySelectionOf(int draw, int entryTotal);

}  // namespace morvane
