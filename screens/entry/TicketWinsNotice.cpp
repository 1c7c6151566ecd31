/*
 * After a save, finds the draws it added, checks the saved tickets against them and shows the wins
 * in one message. TellTicketWins drives this: a chain of checks that each return without a
 * message, and then the dialog. TicketWinsText makes the whole text from the wins alone, with
 * Listed writing the lines of a group and LongDate the dates in them. The draws come from the
 * history passed in, while the tickets are read again from the history file.
 */
#include "screens/entry/TicketWinsNotice.h"

#include <QCoreApplication>
#include <QLocale>
#include <optional>

#include "framework/DialogHost.h"
#include "history/Game.h"
#include "history/HistoryDatabase.h"
#include "history/IsoDates.h"
#include "history/TicketStore.h"
#include "framework/Translations.h"

namespace morvane {
namespace {

// "Tuesday 2025-11-04"; "mardi 2025-11-04" in French.
QString LongDate(const std::string& date) {
    const std::optional<int> day = ReadDayNumber(date);
    // A text that does not read as a date is shown as it stands, without a weekday.
    if (!day) return QString::fromStdString(date);
    const auto weekday = static_cast<std::size_t>(WeekdayOfDayNumber(*day));  // 0: Sunday
    // Qt numbers the days from 1, Monday, to 7, Sunday, so Sunday's 0 becomes 7 and the others
    // keep their number: Tuesday is 2 in both.
    const QString name = ShownLanguage() == Language::French
                             ? QLocale(QLocale::French, QLocale::Canada).dayName(weekday == 0 ? 7 : static_cast<int>(weekday))
                             : QString::fromLatin1(DayNames[weekday]);
    return QStringLiteral("%1 %2").arg(name, QString::fromStdString(date));
}

// A ticket of one line has its line 1.
int LineOf(const TicketWin& win) { return win.line > 0 ? win.line : 1; }

// One line a win: "'Family', line 2: 4/7 on ...", "'Family', line 2: MAXMILLIONS draw 3 on ...".
QString Listed(const std::vector<const TicketWin*>& wins, const QString& extras) {
    QString text;
    for (const TicketWin* w : wins) {
        // An extra of 0 marks a win on the main draw, named by its category; another value is the
        // number of the extra draw.
        const QString what = w->extra == 0 ? PrizeCategoryText(w->category)
                                           : QCoreApplication::translate("TicketWinsNotice", "%1 draw %2").arg(extras).arg(w->extra);
        text += QLatin1Char('\n') + QCoreApplication::translate("TicketWinsNotice", "%1, line %2: %3 on %4")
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
    // The lists point into `wins`, which must outlive them, and keep its order within each group.
    for (const TicketWin& w : wins) (w.extra == 0 ? main : extra).push_back(&w);
    const char* extrasName = GameOf(game).extrasName;
    const QString extras = QString::fromLatin1(extrasName ? extrasName : "");
    QString text;
    if (!main.empty()) {
        const int n = static_cast<int>(main.size());
        // One win has its own sentence because the English source text has no plural forms; %n
        // takes the count.
        text = n == 1 ? QCoreApplication::translate("TicketWinsNotice", "Your saved tickets won once on the new draws:")
                      : QCoreApplication::translate("TicketWinsNotice", "Your saved tickets won %n times on the new draws:",
                                                    nullptr, n);
        text += QLatin1Char('\n') + Listed(main, extras);
    }
    if (!extra.empty()) {
        const int n = static_cast<int>(extra.size());
        QString heading;
        // The heading continues the main wins when there are some, and otherwise has to stand
        // alone. %n is filled here, %1 below.
        if (!main.empty())
            heading = n == 1 ? QCoreApplication::translate("TicketWinsNotice", "And a %1 prize:")
                             : QCoreApplication::translate("TicketWinsNotice", "And %n %1 prizes:", nullptr, n);
        else
            heading = n == 1 ? QCoreApplication::translate("TicketWinsNotice", "Your saved tickets won a %1 prize on the new draws:")
                             : QCoreApplication::translate("TicketWinsNotice",
                                                           "Your saved tickets won %n %1 prizes on the new draws:", nullptr, n);
        // Listed starts each line with a line break, so this one leaves a blank line under the
        // heading. Two more set the group apart from main wins above it, and are left out when
        // there are none.
        text += (text.isEmpty() ? QString() : QStringLiteral("\n\n")) + heading.arg(extras) + QLatin1Char('\n') +
                Listed(extra, extras);
    }
    return text;
}

void TellTicketWins(DialogHost& dialogs, QWidget* owner, const std::string& historyFile, const DrawHistory& before,
                    const DrawHistory& after) {
    const TicketGame* game = TicketGameFor(after.gameId);
    if (game == nullptr) return;
    // Without new draws it ends here, before the file is read.
    const std::vector<int> draws = NewDraws(before, after);
    if (draws.empty()) return;
    const LoadedHistory file = ReadHistoryDatabase(historyFile, after.gameId);
    if (file.status != LoadedHistory::Status::Loaded) return;
    // `draws` was worked out from `after`, so the same history has to be passed here.
    const std::vector<TicketWin> wins = WinsOnDraws(after, TicketsOfGame(file.tickets, game->name), draws);
    if (wins.empty()) return;
    dialogs.Inform(owner, "Morvane", TicketWinsText(after.gameId, wins).toStdString());
}

}  // namespace morvane
