/*
 * Builds the date texts and the month grid for a selected draw. CalendarPageForDraw takes the
 * draw's date from the game's calendar, and the smaller functions format it.
 */
#include "history/DateTexts.h"

#include "history/Game.h"
#include "history/IsoDates.h"
#include "text/FormatNumber.h"

namespace morvane {

std::string DayText(int day) { return FormatNumber(day, 2); }

std::string DateText(const CalendarDate& date) {
    const auto weekday = static_cast<std::size_t>(WeekdayOfDayNumber(DayNumberOf(date)));
    return std::string(DayNames[weekday]) + " " + MonthNames[date.month] + " " + DayText(date.day) + ", " +
           std::to_string(date.year);
}

std::string DateCountText(const std::string& dateText, int selectedDraw) {
    std::string text = dateText;
    // Pads only; a longer text is not cut.
    if (text.size() < 29) text.resize(29, ' ');
    // Draws count from 0, so draw 0 reads "(1 Draw)" and draw 1 "(2 Draws)".
    return text + " (" + std::to_string(selectedDraw + 1) + (selectedDraw == 0 ? " Draw)" : " Draws)");
}

std::string CentreText(std::string text, std::size_t width) {
    // Each round adds two blanks, so an odd difference ends one over: 29 characters centred in 30
    // become 31.
    while (text.size() < width) {
        text.insert(text.begin(), ' ');
        text.push_back(' ');
    }
    return text;
}

CalendarPage CalendarPageForDraw(GameId game, int selectedDraw) {
    CalendarPage page;
    page.date = DrawDate(game, selectedDraw);
    page.dateText = DateText(page.date);
    page.dateCountText = DateCountText(page.dateText, selectedDraw);
    page.dateLine = CentreText(page.dateText, 50);
    page.monthTitle = CentreText(
        std::string(MonthNames[page.date.month]) + "  " + std::to_string(page.date.year), 30);

    const int first = FirstWeekday(page.date.year, page.date.month);
    const int length = MonthLength(page.date.year, page.date.month);
    const std::string selectedDay = DayText(page.date.day);
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 7; ++c) {
            // The formula takes Sunday as weekday 1. With first = 4, row 0 column 3 gives day 1,
            // and row 1 column 5 gives day 10. Days outside the month become blanks.
            const int day = 7 * r + c + 2 - first;
            std::string& cell = page.cells[r][c];
            cell = day >= 1 && day <= length ? DayText(day) : "  ";
            if (cell == selectedDay) {
                page.selectedRow = r;
                page.selectedColumn = c;
            }
        }
    }
    return page;
}

}  // namespace morvane
