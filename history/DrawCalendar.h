#pragma once
// Calendar dates of draws. Lotto Super 7's draw 0 is Friday June 10, 1994
// and each draw is one week after the one before; another game's draws fall
// on the draw days of its calendar.
#include <array>
#include <cstdint>

#include "history/Draw.h"

namespace morvane {

enum class GameId : std::uint8_t;

inline constexpr std::array<const char*, 7> DayNames{
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
// Index 1..12; entry 0 unused.
inline constexpr std::array<const char*, 13> MonthNames{
    "",     "January", "February", "March",     "April",   "May",      "June",
    "July", "August",  "September", "October", "November", "December"};

struct CalendarDate {
    int year, month, day;
    bool operator==(const CalendarDate&) const = default;
};

// The date of draw `index`, 0..kLastDatedDraw; any other index aborts the program.
CalendarDate DrawDate(int index);
// The date of draw `index` of `game`, 0..its largest history: the game's
// own draw days, era by era.
CalendarDate DrawDate(GameId game, int index);

// Days in `month` of `year`, leap years by the Gregorian rule.
int MonthLength(int year, int month);

// The weekday of the first of the month, 1 = Sunday .. 7 = Saturday.
int FirstWeekday(int year, int month);

}  // namespace morvane
