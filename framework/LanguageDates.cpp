/*
 * Writes a calendar date out in full in English or French.
 */
#include "framework/LanguageDates.h"

#include <QDate>
#include <QLocale>

namespace morvane {

QString LongDateText(const CalendarDate& date, Language language) {
    const QDate day(date.year, date.month, date.day);
    // Qt counts Monday as 1 and Sunday as 7, so the remainder puts Sunday at index 0; the month
    // indexes its table directly, November at 11.
    if (language == Language::English)
        return QStringLiteral("%1 %2 %3, %4")
            .arg(QLatin1String(DayNames[static_cast<std::size_t>(day.dayOfWeek() % 7)]),
                 QLatin1String(MonthNames[static_cast<std::size_t>(date.month)]))
            .arg(date.day)
            .arg(date.year);
    const QLocale french(QLocale::French, QLocale::Canada);
    // This arg() fills the first three places in one pass and leaves %4 for the year.
    return QStringLiteral("%1 %2 %3 %4")
        .arg(french.dayName(day.dayOfWeek(), QLocale::LongFormat),
             date.day == 1 ? QStringLiteral("1er") : QString::number(date.day),
             french.monthName(date.month, QLocale::LongFormat))
        .arg(date.year);
}

QString LongDateText(const CalendarDate& date) { return LongDateText(date, ShownLanguage()); }

}  // namespace morvane
