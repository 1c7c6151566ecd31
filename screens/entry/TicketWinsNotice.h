#pragma once
// After a save that brought new draws: the saved tickets whose span holds
// one of them are checked against them, and their wins told in one
// information message, each with its date, line and category.
#include <QString>
#include <string>
#include <vector>

#include "history/DrawHistory.h"
#include "report/TicketWins.h"

class QWidget;

namespace morvane {

class DialogHost;

// The message's text: a heading that counts the wins, then one line a win,
// "'Family', line 2: 4/7 on Tuesday 2025-11-04"; then, apart, the wins on
// extra draws: "'Family', line 2: MAXMILLIONS draw 3 on Tuesday 2025-11-04".
QString TicketWinsText(GameId game, const std::vector<TicketWin>& wins);

// Tells nothing when no ticket won, or when the file's tickets cannot be read.
void TellTicketWins(DialogHost& dialogs, QWidget* owner, const std::string& historyFile, const DrawHistory& before,
                    const DrawHistory& after);

}  // namespace morvane
