#pragma once
// Draw dates written and read as YYYY-MM-DD.
#include <optional>
#include <string>
#include <string_view>

#include "history/DrawCalendar.h"

namespace morvane {

std::string IsoDate(const CalendarDate& date);
// The date of archive draw `index`.
std::string DrawIsoDate(int index);

// A real calendar date written YYYY-MM-DD, or nothing.
std::optional<CalendarDate> ParseIsoDate(std::string_view text);

bool DateBefore(const CalendarDate& a, const CalendarDate& b);

// The draw of 0..totalDraws - 1 held on `date`, or nothing.
std::optional<int> DrawOnDate(const CalendarDate& date, int totalDraws);

}  // namespace morvane
