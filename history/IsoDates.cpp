/*
 * Converts between draw indexes, calendar dates, day counts and ISO text. ReadDayNumber alone
 * parses text; ReadIsoDate shifts its result to count from the first draw, and DrawOnIsoDate
 * divides that by seven. Apart from IsoDateToday, which asks the system clock, this is pure
 * calendar arithmetic without time zones.
 */
#include "history/IsoDates.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "history/DrawCalendar.h"

namespace morvane {
namespace {

// Refuses signs and blanks. The callers pass two or four characters, so the value cannot overflow.
bool ReadDigits(std::string_view text, int& value) {
    value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

std::string IsoText(const CalendarDate& d) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

}  // namespace

std::string IsoDateOfDraw(int index) { return IsoText(DrawDate(index)); }

int DayNumberOf(const CalendarDate& date) {
    using namespace std::chrono;
    const sys_days days{year{date.year} / month{static_cast<unsigned>(date.month)} /
                        day{static_cast<unsigned>(date.day)}};
    return static_cast<int>(days.time_since_epoch().count());
}

CalendarDate DateOfDayNumber(int day) {
    using namespace std::chrono;
    const year_month_day date{sys_days{days{day}}};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

int WeekdayOfDayNumber(int day) {
    using namespace std::chrono;
    return static_cast<int>(weekday{sys_days{days{day}}}.c_encoding());
}

std::string IsoDateOfDayNumber(int day) { return IsoText(DateOfDayNumber(day)); }

std::optional<int> ReadDayNumber(std::string_view text) {
    using namespace std::chrono;
    int y = 0, m = 0, d = 0;
    // The length is tested first, which keeps the indexing and the substrings within the text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !ReadDigits(text.substr(0, 4), y) ||
        !ReadDigits(text.substr(5, 2), m) || !ReadDigits(text.substr(8, 2), d))
        return std::nullopt;
    const year_month_day date{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    // Refuses dates such as 2023-02-29, which have the right form but do not exist.
    if (!date.ok()) return std::nullopt;
    return static_cast<int>(sys_days{date}.time_since_epoch().count());
}

std::optional<IsoDay> ReadIsoDate(std::string_view text) {
    const std::optional<int> day = ReadDayNumber(text);
    if (!day) return std::nullopt;
    // Day 8926, a Friday. 1994-06-17 thus gives 7 days and weekday 5.
    static const int firstDraw = DayNumberOf({1994, 6, 10});
    return IsoDay{*day - firstDraw, WeekdayOfDayNumber(*day)};
}

std::string IsoDateToday() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

std::optional<int> DrawOnIsoDate(std::string_view text) {
    const std::optional<IsoDay> day = ReadIsoDate(text);
    // The sign needs its own test, because -7 % 7 is 0 as well and the Friday before the first
    // draw would pass. 1994-06-24 gives 14 days and so draw 2.
    if (!day || day->daysSinceFirstDraw < 0 || day->daysSinceFirstDraw % 7 != 0) return std::nullopt;
    const int draw = day->daysSinceFirstDraw / 7;
    if (draw > kLastDatedDraw) return std::nullopt;
    return draw;
}

}  // namespace morvane
