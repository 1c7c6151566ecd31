#pragma once
// An update: a game's official results file, downloaded, brought into its
// history as an import would, and told in one line.
#include <string>
#include <string_view>
#include <vector>

#include "exchange/ImportPlan.h"
#include "exchange/ResultsFile.h"
#include "history/DrawHistory.h"
#include "history/Game.h"
#include "history/SavedTicket.h"
#include "report/TicketWins.h"

namespace morvane {

// Why `parsed` cannot update `current`: its newest draw is older than the
// history's, so that the file is not the game's results of now. Empty when
// it can.
std::string OlderFileProblem(const DrawHistory& current, const ParsedResults& parsed);

// A game's official archive read and planned onto its history.
struct UpdatePlan {
    ImportPlan plan;              // when `problem` is empty
    std::vector<TicketWin> wins;  // of the saved tickets on the draws it brings
    std::string problem;          // what is wrong, a line for each problem; empty when it can be written
    // Whether it brings anything to write.
    bool Changes() const;
};

// Reads `archive`, downloaded from `name`, as `game`'s official results:
// the results file inside it, its rows read as the game's, no older than
// `current`, and planned onto it as an import would; the wins of `tickets`
// (the file's, of every game) on the draws it brings.
UpdatePlan PlanUpdate(const Game& game, const std::string& name, std::string_view archive,
                      const DrawHistory& current, const std::vector<SavedTicket>& tickets);

// "Lotto Max: 2 new draws, to Friday 2027-01-01; ticket 'Family' won 4/7 on
// 2027-01-01", the extra draws and the draws corrected counted too when there
// are any; "Lotto Max: no new draws; the newest is of Friday 2027-01-01"
// when the file brings nothing. One line, ending in a line end.
std::string FormatUpdateSummary(const Game& game, const ImportSummary& summary, const DrawHistory& after,
                                const std::vector<TicketWin>& wins);

}  // namespace morvane
