#pragma once
// The texts the painted screens write, in the program's language. A screen
// draws a text as UTF-8 through DeviceContext::TextOut; with no translation
// loaded (as `render` runs) every text is its English source, byte for byte.
// Calls are written ScreenText::translate("Context", "text") so that lupdate
// finds them.
#include <string>
#include <string_view>

#include "history/DrawCalendar.h"

namespace morvane {

struct ScreenText {
    // `source` of `context` in the program's language; `n` picks the plural
    // form of a text holding %n.
    static std::string translate(const char* context, const char* source,
                                 const char* disambiguation = nullptr, int n = -1);
    // Whether the window shows another language than the English of the
    // code's texts; the dates and the padded titles follow it.
    static bool Translated();
    // A draw's date in the language's own words ("vendredi 10 juin 1994"),
    // or `english`, the core's text of it, when the window shows English.
    static std::string Date(const CalendarDate& date, const std::string& english);
    // "June 10, 1994", "10 juin 1994": the date without its weekday.
    static std::string DateWithoutWeekday(const CalendarDate& date);
    // The date padded to 29 characters, then how many draws the selection
    // counts, "(143 tirages)"; `english` when the window shows English.
    static std::string DateCount(const CalendarDate& date, int selectedDraw,
                                 const std::string& english);
    // A weekday's name, 0 = Sunday .. 6 = Saturday, and "June  1994" over a
    // month's calendar, in the language's words.
    static std::string DayName(int weekday);
    static std::string MonthTitle(const CalendarDate& date, const std::string& english);
    // "Bonus Numbers:" and its value, "Included" or "Excluded", as the
    // analysis screens head their charts.
    static std::string BonusLabel();
    static std::string BonusMode(bool included);
    // Where a value written after a label starts: at `valueX`, its place,
    // or a blank after the label when a longer translation reaches it.
    static int After(int labelX, const std::string& label, int valueX);
    // The text's width in pixels in the screens' font.
    static int Width(const std::string& text);
};

// A text of `count` characters at most of `text`, cut at a character's start.
std::string_view FirstCharacters(std::string_view text, int count);

}  // namespace morvane
