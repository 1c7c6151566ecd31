#include "history/DrawCalendar.h"

#include <cstdio>
#include <cstdlib>

#include "history/GameCalendar.h"

namespace morvane {
namespace {

constexpr std::array<int, 13> kMonthLengths{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

}  // namespace

CalendarDate DrawDate(int index) {
    if (index < 0 || index > kLastDatedDraw) {
        std::fprintf(stderr, "DrawDate: draw index %d outside 0..%d\n", index, kLastDatedDraw);
        std::abort();
    }
    // Days counted from June 1, 1994 (day 1). Every year divisible by 4 up to
    // the last dated draw is a leap year, so eight years are always 2922 days.
    int d = 7 * index + 10;
    int month = 6;
    int year = 1994;
    while (d > 2922) { d -= 2922; year += 8; }
    while (d > 1461) { d -= 1461; year += 4; }
    for (;;) {
        const int length = month == 2 ? (year % 4 == 0 ? 29 : 28) : kMonthLengths[month];
        if (d <= length) break;
        d -= length;
        if (++month > 12) { month = 1; ++year; }
    }
    return {year, month, d};
}

CalendarDate DrawDate(GameId game, int index) {
    const GameCalendar& calendar = GameCalendar::Of(game);
    if (index < 0 || index > calendar.game().maxDraws) {
        std::fprintf(stderr, "DrawDate: draw index %d outside 0..%d of %s\n", index, calendar.game().maxDraws,
                     calendar.game().title);
        std::abort();
    }
    return calendar.Date(index);
}

int MonthLength(int year, int month) {
    if (month != 2) return kMonthLengths[month];
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return leap ? 29 : 28;
}

int FirstWeekday(int year, int month) {
    // January and February count as months 13 and 14 of the year before.
    int y = year, m = month;
    if (m < 3) { y -= 1; m += 12; }
    const int t = static_cast<int>((m - 2) * 2.59);
    const int c = y > 2000 ? static_cast<int>((y - 2000) * 0.01) : 0;
    const int s = static_cast<int>(y * 1.25) - c + t;
    return s % 7 + 1;
}

}  // namespace morvane
