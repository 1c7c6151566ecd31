#include "app/CommandTable.h"

#include <array>

#include "analyses/screens/ControlCommands.h"
#include "analyses/screens/RandomCommands.h"
#include "app/ShellCommands.h"
#include "history/screens/NavigationCommands.h"
#include "resources/CommandIds.h"

namespace morvane {

std::span<const CommandEntry> CommandTable() {
    static constexpr std::array entries{
        CommandEntry{Source::Command, Menu::About, Menu::About, ShowAbout},
        CommandEntry{Source::Command, Menu::PastTwoYears, Menu::SinceDayOne, ChoosePeriod},
        CommandEntry{Source::Command, Menu::FrequencyAnalyzerHelp, Menu::RandomNumbersHelp,
                     ShowHelp},
        CommandEntry{Source::Command, Menu::FrequencyChartDateHelp, Menu::FrequencyChartScreenHelp,
                     ShowHelp},
        CommandEntry{Source::Command, Menu::EntryDateHelp, Menu::DrawEntryHelp, ShowHelp},
        CommandEntry{Source::Command, Menu::TrendGraphDateHelp, Menu::TrendGraphHelp, ShowHelp},
        CommandEntry{Source::Command, Menu::Back100, Menu::Back1000, NavigateDraws},
        CommandEntry{Source::Command, Menu::Forward100, Menu::Forward1000, NavigateDraws},
        CommandEntry{Source::Command, Menu::FirstTestedNumber, Menu::LastTestedNumber,
                     ChooseTestedNumber},
        CommandEntry{Source::Id, Button::OpenFrequencyAnalyzer, Button::OpenRandomNumbers,
                     OpenScreenFromMainMenu},
        CommandEntry{Source::Id, Button::ExitProgram, Button::ExitProgram, ExitProgram},
        CommandEntry{Source::Id, Button::BonusIncluded, Button::BonusIncluded, BonusIncluded},
        CommandEntry{Source::Id, Button::BonusExcluded, Button::BonusExcluded, BonusExcluded},
        CommandEntry{Source::Id, Button::Exit, Button::Exit, ExitToMainMenu},
        CommandEntry{Source::Id, Button::NumberDown, Button::NumberDown, NumberDown},
        CommandEntry{Source::Id, Button::NumberUp, Button::NumberUp, NumberUp},
        CommandEntry{Source::Id, Button::ExitSubScreen, Button::ExitSubScreen, ExitSubScreen},
        CommandEntry{Source::Id, Button::GenerateRandom, Button::GenerateRandom,
                     GenerateNewRandomNumbers},
        CommandEntry{Source::Id, Button::OpenSubScreen, Button::OpenSubScreen, OpenSubScreen},
        CommandEntry{Source::Id, Button::DrawBack, Button::LastDraw, NavigateDraws},
    };
    return entries;
}

}  // namespace morvane
