#pragma once
// The resources' dialogs as the window's language reads them.
#include <optional>
#include <string_view>

#include "history/DrawCalendar.h"
#include "resources/DialogResource.h"

namespace morvane {

// `dialog` with its caption and every text translated (context "Dialog").
DialogResource TranslatedDialog(const DialogResource& dialog);

// The help dialog `name` for `game`, whose first draw is `firstDraw`, in the
// language shown: in English HelpDialogFor's; in French Lotto Super 7's
// translated, then given the game's title, first draw (written the French
// way) and count of numbers. Nothing when there is no dialog of that name.
std::optional<DialogResource> HelpDialogShown(std::string_view name, const HelpGame& game,
                                              const CalendarDate& firstDraw);

}  // namespace morvane
