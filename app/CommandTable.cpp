#include "app/CommandTable.h"

#include <array>

#include "analyses/screens/ControlCommands.h"
#include "analyses/screens/RandomCommands.h"
#include "app/ShellCommands.h"
#include "history/screens/NavigationCommands.h"

namespace morvane {

std::span<const CommandEntry> CommandTable() {
    static constexpr std::array entries{
        CommandEntry{Source::Command, 12, 12, ShowAbout},
        CommandEntry{Source::Command, 101, 106, ChoosePeriod},
        CommandEntry{Source::Command, 109, 118, ShowHelp},
        CommandEntry{Source::Command, 1131, 1132, ShowHelp},
        CommandEntry{Source::Command, 1151, 1152, ShowHelp},
        CommandEntry{Source::Command, 1161, 1162, ShowHelp},
        CommandEntry{Source::Command, 301, 304, NavigateDraws},
        CommandEntry{Source::Command, 401, 404, NavigateDraws},
        CommandEntry{Source::Command, 601, 647, ChooseTestedNumber},
        CommandEntry{Source::Id, 1000, 1009, OpenScreenFromMainMenu},
        CommandEntry{Source::Id, 1010, 1010, ExitProgram},
        CommandEntry{Source::Id, 1011, 1011, BonusIncluded},
        CommandEntry{Source::Id, 1012, 1012, BonusExcluded},
        CommandEntry{Source::Id, 1013, 1013, ExitToMainMenu},
        CommandEntry{Source::Id, 1015, 1015, NumberDown},
        CommandEntry{Source::Id, 1016, 1016, NumberUp},
        CommandEntry{Source::Id, 1017, 1017, ExitSubScreen},
        CommandEntry{Source::Id, 1019, 1019, GenerateNewRandomNumbers},
        CommandEntry{Source::Id, 1020, 1020, OpenSubScreen},
        CommandEntry{Source::Id, 1021, 1026, NavigateDraws},
    };
    return entries;
}

}  // namespace morvane
