/*
 * Turns calendar dates into YYYY-MM-DD text and back, and finds which draw was held on a date.
 * Parsing checks the form first, then the digits, then the ranges, so later steps can count on the
 * earlier ones. The search compares dates, not text.
 */
#include "report/IsoDate.h"

#include <charconv>
#include <cstdio>
#include <tuple>

namespace morvane {
namespace {

bool ReadDigits(std::string_view text, int& value) {
    // from_chars alone would take a minus sign, so a year such as -123 has to be stopped here.
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc{};
}

}  // namespace

std::string IsoDate(const CalendarDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::string DrawIsoDate(int index) { return IsoDate(DrawDate(index)); }

std::optional<CalendarDate> ParseIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    CalendarDate d{};
    if (!ReadDigits(text.substr(0, 4), d.year) || !ReadDigits(text.substr(5, 2), d.month) ||
        !ReadDigits(text.substr(8, 2), d.day))
        return std::nullopt;
    // The month is tested before the day, so MonthLength is asked only about months 1 to 12.
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > MonthLength(d.year, d.month))
        return std::nullopt;
    return d;
}

bool DateBefore(const CalendarDate& a, const CalendarDate& b) {
    return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

std::optional<int> DrawOnDate(const CalendarDate& date, int totalDraws) {
    for (int i = 0; i < totalDraws && i <= kLastDatedDraw; ++i) {
        const CalendarDate d = DrawDate(i);
        if (d == date) return i;
        // The early stop relies on draw dates rising with the index.
        if (DateBefore(date, d)) break;
    }
    return std::nullopt;
}

}  // namespace morvane
