/*
 * Supplies the words the screens paint, in the language shown, and the widths needed to place
 * them. Fixed texts go through Qt's translation lookup. Dates branch on Translated(): in English
 * they are the caller's text or built from the English name tables, otherwise they come from
 * LongDateText or a Canadian French locale. Results leave as UTF-8, so counting and padding
 * characters has to allow for letters of several bytes.
 */
#include "framework/ScreenText.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLocale>
#include <unordered_map>

#include "framework/LanguageDates.h"
#include "framework/SystemFont.h"
#include "framework/Translations.h"

namespace morvane {

namespace {

const QLocale& French() {
    static const QLocale french(QLocale::French, QLocale::Canada);
    return french;
}

}  // namespace

std::string ScreenText::translate(const char* context, const char* source,
                                  const char* disambiguation, int n) {
    return QCoreApplication::translate(context, source, disambiguation, n).toStdString();
}

bool ScreenText::Translated() { return ShownLanguage() != Language::English; }

std::string ScreenText::Date(const CalendarDate& date, const std::string& english) {
    return Translated() ? LongDateText(date).toStdString() : english;
}

// "10 juin 1994", "1er juin 1994".
std::string ScreenText::DateWithoutWeekday(const CalendarDate& date) {
    // The month number, 1 to 12 as QLocale takes it too, indexes MonthNames directly, without
    // subtracting one.
    if (!Translated())
        return std::string(MonthNames[static_cast<std::size_t>(date.month)]) + " " +
               std::to_string(date.day) + ", " + std::to_string(date.year);
    return QStringLiteral("%1 %2 %3")
        .arg(date.day == 1 ? QStringLiteral("1er") : QString::number(date.day),
             French().monthName(date.month))
        .arg(date.year)
        .toStdString();
}

std::string ScreenText::DateCount(const CalendarDate& date, int selectedDraw,
                                  const std::string& english) {
    if (!Translated()) return english;
    // Padding is done on the QString, where an accented letter counts as one; in UTF-8 the "û" of
    // "août" would count as two and shift what follows. A date longer than 29 is not cut.
    const QString text = QString::fromStdString(Date(date, english)).leftJustified(29);
    // The selected draw counts from 0: draw 142 means 143 draws.
    const int draws = selectedDraw + 1;
    return text.toStdString() + " " +
           ScreenText::translate("ScreenText", "(%n Draws)", "after a date", draws);
}

std::string ScreenText::DayName(int weekday) {
    if (!Translated()) return DayNames[static_cast<std::size_t>(weekday)];
    // Qt counts the days from Monday, 1, to Sunday, 7.
    return French().dayName(weekday == 0 ? 7 : weekday).toStdString();
}

std::string ScreenText::MonthTitle(const CalendarDate& date, const std::string& english) {
    if (!Translated()) return english;
    // The standalone form is the one for a month without a day. French writes it in lower case, so
    // a title needs its first letter raised: "juin" gives "Juin  1994".
    QString month = French().standaloneMonthName(date.month);
    if (!month.isEmpty()) month[0] = month[0].toUpper();
    return (month + QStringLiteral("  ") + QString::number(date.year)).toStdString();
}

std::string ScreenText::BonusLabel() { return translate("ScreenText", "Bonus Numbers:"); }

std::string ScreenText::BonusMode(bool included) {
    return included ? translate("ScreenText", "Included") : translate("ScreenText", "Excluded");
}

// The few labels the screens measure are measured once each, in the
// window's thread: shaping a text costs more than the rest of a paint's
// arithmetic.
int ScreenText::Width(const std::string& text) {
    static const QFontMetrics metrics(SystemFont());
    static std::unordered_map<std::string, int> widths;
    const auto it = widths.find(text);
    if (it != widths.end()) return it->second;
    const int width = metrics.horizontalAdvance(QString::fromStdString(text));
    // Past 512 texts, new ones are measured at each call and not stored, which bounds the table.
    if (widths.size() < 512) widths.emplace(text, width);
    return width;
}

int ScreenText::After(int labelX, const std::string& label, int valueX) {
    // A label at 10 that is 80 wide ends at 90 and leaves a value at 100 in place; one 95 wide
    // ends at 105 and moves the value to 105 plus a blank. Ending exactly at valueX moves it too.
    const int end = labelX + Width(label);
    return end < valueX ? valueX : end + Width(" ");
}

std::string_view FirstCharacters(std::string_view text, int count) {
    // Counts the bytes that start a character and stops at the start of the one too many: for
    // "été" and a count of 1 it passes the two bytes of "é", stops at "t" and returns 2 bytes.
    std::size_t end = 0;
    for (int k = 0; end < text.size(); ++end) {
        // A byte 10xxxxxx continues the character before it.
        if ((static_cast<unsigned char>(text[end]) & 0xC0u) != 0x80u && k++ == count) break;
    }
    return text.substr(0, end);
}

}  // namespace morvane
