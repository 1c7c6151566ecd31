#include "framework/ScreenText.h"

#include <QCoreApplication>
#include <QDate>
#include <QFontMetrics>
#include <QLocale>
#include <algorithm>

#include "framework/SystemFont.h"

namespace morvane {

namespace {

// The locale whose words write the dates: its name is a text to translate.
QLocale ScreensLocale() {
    return QLocale(QCoreApplication::translate("ScreenText", "en_CA", "the locale of the screens' dates"));
}

}  // namespace

std::string ScreenText::translate(const char* context, const char* source, const char* disambiguation, int n) {
    return QCoreApplication::translate(context, source, disambiguation, n).toStdString();
}

// The language's own name is itself a text to translate: a translation
// gives "fr_CA", English leaves the source as it is.
bool ScreenText::Translated() {
    return QCoreApplication::translate("ScreenText", "en_CA", "the locale of the screens' dates") !=
           QLatin1String("en_CA");
}

std::string ScreenText::Date(const CalendarDate& date, const std::string& english) {
    if (!Translated()) return english;
    const QLocale locale = ScreensLocale();
    const QString format = date.day == 1
                               ? QCoreApplication::translate("ScreenText", "dddd MMMM d, yyyy",
                                                             "a date on the first of the month")
                               : QCoreApplication::translate("ScreenText", "dddd MMMM d, yyyy");
    return locale.toString(QDate(date.year, date.month, date.day), format).toStdString();
}

std::string ScreenText::DateWithoutWeekday(const CalendarDate& date) {
    const QString format = date.day == 1 ? QCoreApplication::translate("ScreenText", "MMMM d, yyyy",
                                                                       "a date on the first of the month")
                                         : QCoreApplication::translate("ScreenText", "MMMM d, yyyy");
    return ScreensLocale().toString(QDate(date.year, date.month, date.day), format).toStdString();
}

std::string ScreenText::DateCount(const CalendarDate& date, int selectedDraw, const std::string& english) {
    if (!Translated()) return english;
    QString text = QString::fromStdString(Date(date, english));
    if (text.size() < 29) text = text.leftJustified(29);
    return text.toStdString() + " " + translate("ScreenText", "(%n Draws)", "after a date", selectedDraw + 1);
}

std::string ScreenText::DayName(int weekday) {
    if (!Translated()) return DayNames[static_cast<std::size_t>(weekday)];
    // Qt counts the days from Monday, 1, to Sunday, 7.
    return ScreensLocale().dayName(weekday == 0 ? 7 : weekday).toStdString();
}

std::string ScreenText::MonthTitle(const CalendarDate& date, const std::string& english) {
    if (!Translated()) return english;
    QString month = ScreensLocale().standaloneMonthName(date.month);
    if (!month.isEmpty()) month[0] = month[0].toUpper();
    return (month + QStringLiteral("  ") + QString::number(date.year)).toStdString();
}

std::string ScreenText::BonusLabel() { return translate("ScreenText", "Bonus Numbers:"); }

std::string ScreenText::BonusMode(bool included) {
    return included ? translate("ScreenText", "Included") : translate("ScreenText", "Excluded");
}

int ScreenText::After(int labelX, const std::string& label, int valueX) {
    const QFontMetrics metrics(SystemFont());
    const int end = labelX + metrics.horizontalAdvance(QString::fromStdString(label));
    return end < valueX ? valueX : end + metrics.horizontalAdvance(QLatin1Char(' '));
}

std::string_view FirstCharacters(std::string_view text, int count) {
    std::size_t end = 0;
    for (int k = 0; end < text.size(); ++end) {
        // A byte 10xxxxxx continues the character before it.
        if ((static_cast<unsigned char>(text[end]) & 0xC0u) != 0x80u && k++ == count) break;
    }
    return text.substr(0, end);
}

}  // namespace morvane
