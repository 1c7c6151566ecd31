#include "app/NewestDrawLine.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

#include "history/DrawCalendar.h"
#include "history/GameCalendar.h"
#include "history/IsoDates.h"

namespace morvane {
namespace {

QString Tr(const char* text, int n = -1) { return QCoreApplication::translate("MainMenuWindow", text, nullptr, n); }

// "Tuesday November 4, 2025": the day of the month without padding.
QString LongDate(int day) {
    const CalendarDate date = DateOfDayNumber(day);
    return QStringLiteral("%1 %2 %3, %4")
        .arg(QString::fromLatin1(DayNames[static_cast<std::size_t>(WeekdayOfDayNumber(day))]),
             QString::fromLatin1(MonthNames[static_cast<std::size_t>(date.month)]))
        .arg(date.day)
        .arg(date.year);
}

}  // namespace

QString NewestDrawLine(const DrawHistory& history) {
    const Game& game = GameOf(history.gameId);
    if (game.lastDraw != nullptr || history.DrawArchive.empty()) return {};
    const int newest = static_cast<int>(history.DrawArchive.size()) - 1;
    const Draw& draw = history.DrawArchive.back();
    QStringList numbers;
    for (int p = 1; p <= game.drawn; ++p) numbers << QString::number(draw[p]);
    QString line = Tr("%1: %2, bonus %3")
                       .arg(LongDate(GameCalendar::Of(game).Day(newest)), numbers.join(QLatin1Char(' ')))
                       .arg(draw[game.drawn + 1]);
    if (game.HasExtras()) {
        const auto extras = std::count_if(history.ExtraDraws.begin(), history.ExtraDraws.end(),
                                          [newest](const ExtraDraw& e) { return e.draw == newest; });
        const QString name = QString::fromLatin1(game.extrasName);
        line += extras == 0   ? Tr(", no %1 draws").arg(name)
                : extras == 1 ? Tr(", one %1 draw").arg(name)
                              : Tr(", %n %1 draws", static_cast<int>(extras)).arg(name);
    }
    return line;
}

}  // namespace morvane
