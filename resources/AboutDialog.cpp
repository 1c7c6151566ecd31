// The About box of the main menu window.
#include "resources/DialogResource.h"
#include "resources/Translatable.h"

namespace morvane {

const DialogResource& AboutDialog() {
    // Id 103 names the desktops this build runs on.
    static const DialogResource about = {
        "ABOUT",
        QT_TRANSLATE_NOOP("Dialog", "About "),
        89, 14, 141, 145,
        {
            {ControlKind::CentredText, 102, "Morvane", 7, 15, 127, 9},
            {ControlKind::Icon, -1, nullptr, 62, 40, 16, 16},
            {ControlKind::CentredText, 103, QT_TRANSLATE_NOOP("Dialog", "for Linux, Qt 6 and Up"), 20, 64, 100, 10},
            {ControlKind::BlackFrame, -1, nullptr, 5, 8, 131, 106},
            {ControlKind::PushButton, 1, QT_TRANSLATE_NOOP("Dialog", "OK"), 50, 121, 40, 18},
        },
    };
    return about;
}

}  // namespace morvane
