#pragma once
// An update: a game's official results file, downloaded, brought into its
// history as an import would, and told in one line.
#include <string>
#include <vector>

#include "exchange/ImportPlan.h"
#include "exchange/ResultsFile.h"
#include "history/DrawHistory.h"
#include "history/Game.h"
#include "report/TicketWins.h"

namespace morvane {

// Why `parsed` cannot update `current`: its newest draw is older than the
// history's, so that the file is not the game's results of now. Empty when
// it can.
std::string OlderFileProblem(const DrawHistory& current, const ParsedResults& parsed);

// "Lotto Max: 2 new draws, to Friday 2027-01-01; ticket 'Family' won 4/7 on
// 2027-01-01", the extra draws and the draws corrected counted too when there
// are any; "Lotto Max: no new draws; the newest is of Friday 2027-01-01"
// when the file brings nothing. One line, ending in a line end.
std::string FormatUpdateSummary(const Game& game, const ImportSummary& summary, const DrawHistory& after,
                                const std::vector<TicketWin>& wins);

}  // namespace morvane
