#include "screens/entry/TicketWinsNotice.h"

#include <QCoreApplication>

#include "framework/DialogHost.h"
#include "history/GameCalendar.h"
#include "history/HistoryDatabase.h"
#include "history/IsoDates.h"
#include "history/TicketStore.h"

namespace morvane {
namespace {

QString Tr(const char* text, int n = -1) { return QCoreApplication::translate("TicketWinsNotice", text, nullptr, n); }

// "Tuesday 2025-11-04": the date of the game's draw `index`.
QString DrawDate(const GameCalendar& calendar, int index) {
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(DayNames[static_cast<std::size_t>(WeekdayOfDayNumber(calendar.Day(index)))]),
                                       QString::fromStdString(calendar.IsoDate(index)));
}

// A ticket of one line has its line 1.
int LineOf(const TicketWin& win) { return win.line > 0 ? win.line : 1; }

}  // namespace

QString TicketWinsText(GameId game, const std::vector<TicketWin>& wins) {
    const GameCalendar& calendar = GameCalendar::Of(game);
    QString text = wins.size() == 1 ? Tr("Your saved tickets won once on the new draws:")
                                    : Tr("Your saved tickets won %n times on the new draws:", static_cast<int>(wins.size()));
    text += QLatin1Char('\n');
    for (const TicketWin& w : wins)
        text += QLatin1Char('\n') + Tr("%1, line %2: %3 on %4")
                                        .arg(QString::fromStdString(Quoted(w.name)))
                                        .arg(LineOf(w))
                                        .arg(QString::fromStdString(w.category), DrawDate(calendar, w.draw));
    return text;
}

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
    dialogs.Inform(owner, "Morvane", TicketWinsText(after.gameId, wins).toStdString());
}

}  // namespace morvane
