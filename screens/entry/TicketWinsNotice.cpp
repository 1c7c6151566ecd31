#include "screens/entry/TicketWinsNotice.h"

#include "framework/DialogHost.h"
#include "history/HistoryDatabase.h"
#include "history/TicketStore.h"
#include "report/TicketWins.h"

namespace morvane {

void TellTicketWins(DialogHost& dialogs, QWidget* owner, const std::string& historyFile, const DrawHistory& before,
                    const DrawHistory& after) {
    const TicketGame* game = TicketGameFor(after.gameId);
    if (game == nullptr) return;
    const std::vector<int> draws = NewDraws(before, after);
    if (draws.empty()) return;
    const LoadedHistory file = ReadHistoryDatabase(historyFile, after.gameId);
    if (file.status != LoadedHistory::Status::Loaded) return;
    const std::vector<TicketWin> wins = WinsOnDraws(after, TicketsOfGame(file.tickets, game->name), draws);
    if (wins.empty()) return;
    dialogs.Message(owner, "Morvane", "Your saved tickets won on the new draws:\n\n" + WinLines(wins));
}

}  // namespace morvane
