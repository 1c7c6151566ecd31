#pragma once
// Dialog layouts as data. Coordinates and sizes are dialog units; the UI layer
// converts them to pixels.
#include <string>
#include <string_view>
#include <vector>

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

const DialogResource& AboutDialog();

}  // namespace morvane
