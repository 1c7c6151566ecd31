#pragma once
// Draw dates written and read as YYYY-MM-DD.
#include <optional>
#include <string>
#include <string_view>

#include "history/DrawCalendar.h"

namespace morvane {

// The date of draw `index` (0..kLastDatedDraw), "1994-06-10" for draw 0.
std::string IsoDateOfDraw(int index);

struct IsoDay {
    int daysSinceFirstDraw;  // negative before 1994-06-10; draw i falls on day 7 * i
    int weekday;             // 0 = Sunday .. 6 = Saturday
};

// Reads exactly four, two and two digits joined by '-'; nothing when the
// text has another form or names no date of the calendar.
std::optional<IsoDay> ReadIsoDate(std::string_view text);

// A day of the calendar as the count of days since 1970-01-01, so that the
// dates of every game's draws can be counted and compared.
int DayNumberOf(const CalendarDate& date);
CalendarDate DateOfDayNumber(int day);
// 0 = Sunday .. 6 = Saturday.
int WeekdayOfDayNumber(int day);
std::string IsoDateOfDayNumber(int day);
// As ReadIsoDate reads the text.
std::optional<int> ReadDayNumber(std::string_view text);

// The local calendar's date now, as YYYY-MM-DD.
std::string IsoDateToday();

// The draw held on the date `text` names: nothing unless it is a Friday from
// 1994-06-10 to the last dated draw.
std::optional<int> DrawOnIsoDate(std::string_view text);

}  // namespace morvane
