#pragma once
// The texts and calendar cells that show the date of the selected draw.
#include <array>
#include <string>

#include "history/DrawCalendar.h"

namespace morvane {

// The day of the month in two characters: " 1" .. "31".
std::string DayText(int day);
// "Friday June 10, 1994", "Tuesday May 14, 2019": the date's own weekday; a
// single-digit day leaves two blanks after the month.
std::string DateText(const CalendarDate& date);
// The date text padded to 29 characters, then " (<draws counted> Draw)" or "Draws)".
std::string DateCountText(const std::string& dateText, int selectedDraw);
// Blanks added on both sides, one each at a time, until at least `width` characters.
std::string CentreText(std::string text, std::size_t width);

// The month calendar of a draw: six week rows of seven two-character cells,
// Sunday first, with the cell of the draw's day marked.
struct CalendarPage {
    CalendarDate date;
    std::string dateText, dateCountText;
    std::string dateLine;    // the date text centred in 50 characters
    std::string monthTitle;  // "June  1994" centred in 30 characters
    std::array<std::array<std::string, 7>, 6> cells;  // [row 0..5][column 0..6]: day or two blanks
    int selectedRow = 0, selectedColumn = 0;           // of the draw's day, 0-based
};

// The page of `game`'s draw `selectedDraw`, 0..its largest history.
CalendarPage CalendarPageForDraw(GameId game, int selectedDraw);

}  // namespace morvane
