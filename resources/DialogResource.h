#pragma once
// Dialog layouts as data. Coordinates and sizes are dialog units; the UI layer
// converts them to pixels.
#include <string>
#include <string_view>
#include <vector>

#include "resources/Translatable.h"

namespace morvane {

enum class ControlKind {
    LeftText,     // left-aligned static text, word-wrapped in its rectangle
    CentredText,  // centred static text
    Icon,         // the program icon
    BlackFrame,   // bordered static frame, nothing inside
    PushButton,   // id 1 closes the dialog
};

struct DialogControl {
    ControlKind kind;
    int id;
    const char* text;
    int x, y, cx, cy;
};

struct DialogResource {
    const char* name;
    const char* caption;
    int x, y, cx, cy;  // position relative to the owner's client area, size
    std::vector<DialogControl> controls;
};

// The help dialog with this resource name, looked up without regard to case;
// nullptr when there is none.
const DialogResource* FindHelpDialog(std::string_view name);
// All help dialogs.
const std::vector<DialogResource>& HelpDialogs();

// What the help texts name of the game they help with.
struct HelpGame {
    std::string title;   // "Lotto Max"
    std::string dayOne;  // the first draw: "Friday September 25, 2009"
    int drawn;           // regular numbers a draw
};
inline const HelpGame kSuper7Help{"Lotto Super 7", "Friday June 10, 1994", 7};

// The help dialog with this name as it reads for `game`: its title, first
// draw and count of numbers in place of Lotto Super 7's, each text made wide
// enough for what it gained. Lotto Super 7's own dialog for Lotto Super 7;
// nullptr when there is no dialog of that name.
const DialogResource* HelpDialogFor(std::string_view name, const HelpGame& game);

// How the help texts write the count of numbers a draw, %1 standing for it.
inline constexpr const char* kDrawnPhrase = QT_TRANSLATE_NOOP("Dialog", "Set of %1 Random");
// `phrase` with %1 the count: "Set of 7 Random".
std::string DrawnPhrase(std::string_view phrase, int drawn);
// `dialog`, whose texts are written for `from`, with `from`'s first draw,
// title and count of numbers (as `drawnPhrase` writes it) replaced by
// `to`'s, each one-line text made wide enough for what it gained.
DialogResource DialogForGame(const DialogResource& dialog, const HelpGame& from, const HelpGame& to,
                             std::string_view drawnPhrase);

const DialogResource& AboutDialog();

}  // namespace morvane
