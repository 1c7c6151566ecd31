/*
 * Maps menu commands and button ids to their handlers, in one table for all windows. App's
 * Dispatch walks it from the top and calls the first entry whose Takes accepts both the source and
 * the code, passing the code on so that a handler serving a range can tell which item was chosen.
 * Menu commands and button ids are kept apart by source, so equal numbers in the two groups do not
 * clash. A new menu item or shared button needs an entry here, or must fall inside a range already
 * listed, before anything happens when it is used.
 */
#include "app/CommandTable.h"

#include <array>

#include "app/GameCommands.h"
#include "app/LanguageCommands.h"
#include "app/ScreenRegistry.h"
#include "app/ShellCommands.h"
#include "player/PlayerCommands.h"
#include "player/TicketsWindow.h"
#include "player/WheelsWindow.h"
#include "resources/CommandIds.h"
#include "screens/analyses/ControlCommands.h"
#include "screens/analyses/RandomCommands.h"
#include "screens/history/NavigationCommands.h"

namespace morvane {

// The screens' help items and main menu buttons are those of the screen
// registry's rows.
std::span<const CommandEntry> CommandTable() {
    // Built once, on the first call, since LastGameMenuItem() supplies one of the bounds. Entries
    // with takes leave first and last at 0, and the function alone decides. Because the first
    // match wins, an entry placed above another takes any code they share; this matters most for
    // the two takes entries, whose codes need not form one range. The tested numbers fill two
    // adjoining ranges with the same handler, the second starting at LastTestedNumber + 1, so no
    // code is claimed twice.
    static const std::array entries{
        CommandEntry{.source = Source::Command, .first = Menu::About,
                     .last = Menu::About, .handler = ShowAbout},
        CommandEntry{.source = Source::Command, .first = Menu::PastTwoYears,
                     .last = Menu::SinceDayOne, .handler = ChoosePeriod},
        CommandEntry{.source = Source::Command, .handler = ShowHelp, .takes = IsHelpCommand},
        CommandEntry{.source = Source::Command, .first = Menu::MyTickets,
                     .last = Menu::MyTickets, .handler = OpenMyTickets},
        CommandEntry{.source = Source::Command, .first = Menu::Wheels,
                     .last = Menu::Wheels, .handler = OpenWheels},
        CommandEntry{.source = Source::Command, .first = Menu::FirstGame,
                     .last = LastGameMenuItem(), .handler = ChooseGame},
        CommandEntry{.source = Source::Command, .first = Menu::English,
                     .last = Menu::French, .handler = ChooseLanguage},
        CommandEntry{.source = Source::Command, .first = Menu::Back100,
                     .last = Menu::Back1000, .handler = NavigateDraws},
        CommandEntry{.source = Source::Command, .first = Menu::Forward100,
                     .last = Menu::Forward1000, .handler = NavigateDraws},
        CommandEntry{.source = Source::Command, .first = Menu::IsItChance,
                     .last = Menu::Odds, .handler = OpenPlayerWindow},
        CommandEntry{.source = Source::Command, .first = Menu::FirstTestedNumber,
                     .last = Menu::LastTestedNumber, .handler = ChooseTestedNumber},
        CommandEntry{.source = Source::Command, .first = Menu::LastTestedNumber + 1,
                     .last = Menu::LastTestedNumberOfAnyGame, .handler = ChooseTestedNumber},
        CommandEntry{.source = Source::Id, .handler = OpenScreenFromMainMenu, .takes = IsMainMenuButton},
        CommandEntry{.source = Source::Id, .first = Button::ExitProgram,
                     .last = Button::ExitProgram, .handler = ExitProgram},
        CommandEntry{.source = Source::Id, .first = Button::BonusIncluded,
                     .last = Button::BonusIncluded, .handler = BonusIncluded},
        CommandEntry{.source = Source::Id, .first = Button::BonusExcluded,
                     .last = Button::BonusExcluded, .handler = BonusExcluded},
        CommandEntry{.source = Source::Id, .first = Button::Exit,
                     .last = Button::Exit, .handler = ExitToMainMenu},
        CommandEntry{.source = Source::Id, .first = Button::NumberDown,
                     .last = Button::NumberDown, .handler = NumberDown},
        CommandEntry{.source = Source::Id, .first = Button::NumberUp,
                     .last = Button::NumberUp, .handler = NumberUp},
        CommandEntry{.source = Source::Id, .first = Button::ExitSubScreen,
                     .last = Button::ExitSubScreen, .handler = ExitSubScreen},
        CommandEntry{.source = Source::Id, .first = Button::GenerateRandom,
                     .last = Button::GenerateRandom, .handler = GenerateNewRandomNumbers},
        CommandEntry{.source = Source::Id, .first = Button::OpenSubScreen,
                     .last = Button::OpenSubScreen, .handler = OpenSubScreen},
        CommandEntry{.source = Source::Id, .first = Button::DrawBack,
                     .last = Button::LastDraw, .handler = NavigateDraws},
    };
    // The span points into the static array, so callers may hold on to it; a local array would be
    // gone by the time Dispatch reads it.
    return entries;
}

}  // namespace morvane
