/*
 * Turns the last entry of a history's draw archive into one line of text: its calendar date,
 * numbers and bonus, then how many extra draws belong to it if the game has any. Each piece is
 * translated under the main menu window's context.
 */
#include "app/NewestDrawLine.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

#include "framework/LanguageDates.h"
#include "history/DrawCalendar.h"
#include "history/GameCalendar.h"
#include "history/IsoDates.h"

namespace morvane {

QString NewestDrawLine(const DrawHistory& history) {
    const Game& game = GameOf(history.gameId);
    // The empty check has to come before back(), which is undefined on an empty archive.
    if (game.lastDraw != nullptr || history.DrawArchive.empty()) return {};
    const int newest = static_cast<int>(history.DrawArchive.size()) - 1;
    const Draw& draw = history.DrawArchive.back();
    QStringList numbers;
    // Slot 0 is skipped: with 7 numbers drawn they sit in slots 1 to 7, and the bonus in slot 8.
    for (int p = 1; p <= game.drawn; ++p) numbers << QString::number(draw[p]);
    // "Tuesday November 4, 2025: ..."; "mardi 4 novembre 2025 : ..." in French.
    QString line = QCoreApplication::translate("MainMenuWindow", "%1: %2, bonus %3")
                       .arg(LongDateText(DateOfDayNumber(GameCalendar::Of(game).Day(newest))),
                            numbers.join(QLatin1Char(' ')))
                       .arg(draw[game.drawn + 1]);
    if (game.HasExtras()) {
        // An extra draw names its main draw by index in the archive, hence the comparison with
        // newest.
        const auto extras = std::count_if(history.ExtraDraws.begin(), history.ExtraDraws.end(),
                                          [newest](const ExtraDraw& e) { return e.draw == newest; });
        const QString name = QString::fromLatin1(game.extrasName);
        const int n = static_cast<int>(extras);
        if (n == 0)
            line += QCoreApplication::translate("MainMenuWindow", ", no %1 draws").arg(name);
        else if (n == 1)
            line += QCoreApplication::translate("MainMenuWindow", ", one %1 draw").arg(name);
        else
            line += QCoreApplication::translate("MainMenuWindow", ", %n %1 draws", nullptr, n).arg(name);
    }
    return line;
}

}  // namespace morvane
