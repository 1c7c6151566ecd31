/*
 * Turns a ticket's dates into a sentence on the draws they cover. Dates become day numbers, the
 * game's calendar turns those into draw indexes counted from 0, and the indexes are named by
 * weekday, date and standing. Dates that make no span of the game's draws give an empty text.
 */
#include "player/TicketSpanText.h"

#include <QCoreApplication>
#include <optional>

#include "history/GameCalendar.h"
#include "history/IsoDates.h"

namespace morvane {
namespace {

QString Tr(const char* text, int n = -1) { return QCoreApplication::translate("TicketSpanText", text, nullptr, n); }

// The first draw on or after `day`.
int DrawFrom(const GameCalendar& calendar, int day) {
    // The count of draws before `day` is also the index of the next one: three earlier draws hold
    // 0, 1 and 2, so the answer is 3.
    return day <= calendar.FirstDay() ? 0 : calendar.DrawsUpTo(day - 1);
}

}  // namespace

QString TicketSpanText(const TicketGame& game, std::string_view from, std::string_view to, std::string_view today) {
    const std::optional<int> first = ReadDayNumber(from);
    const std::optional<int> last = to.empty() ? std::nullopt : ReadDayNumber(to);
    const std::optional<int> now = ReadDayNumber(today);
    // `last` is empty both for an open span and for an unreadable date, so `to` tells the two
    // apart.
    if (!game.id || !first || (!to.empty() && !last) || !now || !SpanProblem(game, from, to).empty() ||
        !NumberRuleFor(game, from, to).problem.empty())
        return {};
    const GameCalendar& calendar = GameCalendar::Of(*game.id);
    const Game& row = calendar.game();
    const int start = DrawFrom(calendar, *first);
    if (start >= row.maxDraws) return {};
    const std::optional<int> final = row.lastDraw ? calendar.DrawOn(*ReadDayNumber(row.lastDraw)) : std::nullopt;
    const int next = DrawFrom(calendar, *now);  // the next draw on or after today, of a game still drawn
    // "the first draw", "the next draw", "draw 798".
    const auto standing = [&](int index) {
        // The order decides: index 0 is the first draw even when it is also the next. In a game
        // still drawn, with `next` at 800, index 797 reads "draw 798" and 801 reads "draw 802, to
        // come".
        if (index == 0) return Tr("the first draw");
        if (final && index == *final) return Tr("the last draw");
        if (!final && index == next) return Tr("the next draw");
        if (!final && index > next) return Tr("draw %1, to come").arg(index + 1);
        return Tr("draw %1").arg(index + 1);
    };
    const auto named = [&](int index) {
        return Tr("%1 %2: %3")
            .arg(QString::fromLatin1(DayNames[static_cast<std::size_t>(WeekdayOfDayNumber(calendar.Day(index)))]),
                 QString::fromStdString(calendar.IsoDate(index)), standing(index));
    };
    std::optional<int> end = final;
    if (last) {
        const int upTo = calendar.DrawsUpTo(*last) - 1;  // the last draw on or before the span's last day
        end = end ? std::min(*end, upTo) : upTo;
    }
    if (!end) return Tr("It plays the draws from %1, and every one after it.").arg(named(start));
    if (*end == start) return Tr("It plays one draw: %1.").arg(named(start));
    // Both ends count: indexes 3 to 7 are 5 draws.
    return Tr("It plays %n draws: from %1, to %2.", *end - start + 1).arg(named(start), named(*end));
}

}  // namespace morvane
