#pragma once
// Dates as the window's language writes them in full.
#include <QString>

#include "framework/Translations.h"
#include "history/DrawCalendar.h"

namespace morvane {

// English: "Tuesday November 4, 2025", as the window has always written it.
// French: "mardi 4 novembre 2025", weekday and month in lower case, the first
// of a month "1er" ("samedi 1er novembre 2025").
QString LongDateText(const CalendarDate& date, Language language);
// In the language the window shows.
QString LongDateText(const CalendarDate& date);

}  // namespace morvane
