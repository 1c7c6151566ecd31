#pragma once
// Dialog layouts as data. Coordinates and sizes are dialog units; the UI layer
// converts them to pixels.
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

const DialogResource& AboutDialog();

}  // namespace morvane
