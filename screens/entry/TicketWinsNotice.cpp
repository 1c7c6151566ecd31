#include "screens/entry/TicketWinsNotice.h"

#include <QCoreApplication>
#include <optional>

#include "framework/DialogHost.h"
#include "history/Game.h"
#include "history/HistoryDatabase.h"
#include "history/IsoDates.h"
#include "history/TicketStore.h"

namespace morvane {
namespace {

QString Tr(const char* text, int n = -1) { return QCoreApplication::translate("TicketWinsNotice", text, nullptr, n); }

// "Tuesday 2025-11-04".
QString LongDate(const std::string& date) {
    const std::optional<int> day = ReadDayNumber(date);
    if (!day) return QString::fromStdString(date);
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(DayNames[static_cast<std::size_t>(WeekdayOfDayNumber(*day))]),
                                       QString::fromStdString(date));
}

// A ticket of one line has its line 1.
int LineOf(const TicketWin& win) { return win.line > 0 ? win.line : 1; }

// One line a win: "'Family', line 2: 4/7 on ...", "'Family', line 2: MAXMILLIONS draw 3 on ...".
QString Listed(const std::vector<const TicketWin*>& wins, const QString& extras) {
    QString text;
    for (const TicketWin* w : wins) {
        const QString what = w->extra == 0 ? QString::fromStdString(w->category)
                                           : Tr("%1 draw %2").arg(extras).arg(w->extra);
        text += QLatin1Char('\n') + Tr("%1, line %2: %3 on %4")
                                        .arg(QString::fromStdString(Quoted(w->name)))
                                        .arg(LineOf(*w))
                                        .arg(what, LongDate(w->date));
    }
    return text;
}

}  // namespace

QString TicketWinsText(GameId game, const std::vector<TicketWin>& wins) {
    // The wins on the main draws, then those on the extra draws, told apart.
    std::vector<const TicketWin*> main, extra;
    for (const TicketWin& w : wins) (w.extra == 0 ? main : extra).push_back(&w);
    const char* extrasName = GameOf(game).extrasName;
    const QString extras = QString::fromLatin1(extrasName ? extrasName : "");
    QString text;
    if (!main.empty()) {
        text = main.size() == 1 ? Tr("Your saved tickets won once on the new draws:")
                                : Tr("Your saved tickets won %n times on the new draws:", static_cast<int>(main.size()));
        text += QLatin1Char('\n') + Listed(main, extras);
    }
    if (!extra.empty()) {
        const int n = static_cast<int>(extra.size());
        QString heading = !main.empty() ? (n == 1 ? Tr("And a %1 prize:") : Tr("And %n %1 prizes:", n))
                          : n == 1      ? Tr("Your saved tickets won a %1 prize on the new draws:")
                                        : Tr("Your saved tickets won %n %1 prizes on the new draws:", n);
        text += (text.isEmpty() ? QString() : QStringLiteral("\n\n")) + heading.arg(extras) + QLatin1Char('\n') +
                Listed(extra, extras);
    }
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
