#include "exchange/DrawRowRules.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "history/DrawCalendar.h"
#include "history/GameShape.h"
#include "history/IsoDates.h"

namespace morvane {
namespace {

constexpr std::size_t kShownCharacters = 40;

std::string Times(int count) { return count == 2 ? "twice" : std::to_string(count) + " times"; }

}  // namespace

std::string Shown(std::string_view field) {
    std::string text;
    for (std::size_t i = 0; i < field.size() && i < kShownCharacters; ++i) {
        const auto c = static_cast<unsigned char>(field[i]);
        if (c < 0x20 || c == 0x7F) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            text += escaped;
        } else {
            text += static_cast<char>(c);
        }
    }
    if (field.size() > kShownCharacters) text += "...";
    return text;
}

namespace {

std::string Quoted(std::string_view field) {
    std::string text(1, '\'');
    text.append(Shown(field)).push_back('\'');
    return text;
}

}  // namespace

std::string CheckDrawDate(std::string_view date, std::string_view today, int& index) {
    const auto day = ReadIsoDate(date);
    if (!day) return Quoted(date) + " is not a date of the form YYYY-MM-DD";
    // A date read as one is shown as it is.
    const std::string text(date);
    if (day->daysSinceFirstDraw < 0) return text + " is before the first draw, 1994-06-10";
    if (day->weekday != 5) return text + " is a " + DayNames[day->weekday] + ", not a Friday";
    const int weeks = day->daysSinceFirstDraw / 7;
    if (weeks >= kMaxTotalDraws)
        return text + " would be draw " + std::to_string(weeks + 1) + ", the history holds at most " +
               std::to_string(kMaxTotalDraws);
    const auto now = ReadIsoDate(today);
    if (now && day->daysSinceFirstDraw > now->daysSinceFirstDraw)
        return text + " is after today, " + std::string(today) + ": no draw has been held then";
    index = weeks;
    return {};
}

std::vector<std::string> CheckDrawNumbers(std::string_view date,
                                          const std::array<std::string_view, 8>& fields,
                                          const std::array<std::string_view, 8>& columns,
                                          Draw& draw) {
    std::vector<std::string> problems;
    const auto on = [&] { return Shown(date); };
    std::array<int, 8> numbers{};  // 0 where the field holds no number 1..47
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string_view field = fields[i];
        const std::string_view column = columns[i];
        int n = 0;
        const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), n);
        if (field.empty())
            problems.push_back(on() + " has no " + std::string(column));
        else if (ec != std::errc{} || end != field.data() + field.size())
            problems.push_back(on() + " has " + Quoted(field) + " for " + std::string(column) + ", not a number");
        else if (n < 1 || n > kLottoSuper7.numbers)
            problems.push_back(on() + " has " + std::to_string(n) + ", numbers run 1.." +
                               std::to_string(kLottoSuper7.numbers));
        else
            numbers[i] = n;
    }
    const int numbersInPlay = kLottoSuper7.numbers;
    std::array<int, kMostNumbers + 1> seen{};
    for (std::size_t i = 0; i < 7; ++i) ++seen[numbers[i]];
    for (int n = 1; n <= numbersInPlay; ++n)
        if (seen[n] > 1) problems.push_back(on() + " has " + std::to_string(n) + " " + Times(seen[n]));
    if (numbers[7] != 0 && seen[numbers[7]] > 0)
        problems.push_back(on() + " has its bonus " + std::to_string(numbers[7]) + " among its numbers");
    if (!problems.empty()) return problems;
    std::sort(numbers.begin(), numbers.begin() + 7);
    for (int p = 1; p <= 8; ++p) draw[p] = static_cast<std::uint8_t>(numbers[p - 1]);
    return problems;
}

std::string CheckDrawNumberField(std::string_view date, std::string_view field, int& number) {
    const auto on = [&] { return Shown(date); };
    if (field.empty()) return on() + " has no DRAW NUMBER";
    const bool digits = field.find_first_not_of("0123456789") == std::string_view::npos;
    int n = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), n);
    if (digits && ec == std::errc::result_out_of_range)
        return on() + " has DRAW NUMBER " + Shown(field) + ", larger than any draw's number can be";
    if (!digits || ec != std::errc{} || end != field.data() + field.size() || n == 0)
        return on() + " has " + Quoted(field) + " for DRAW NUMBER, not a positive whole number";
    number = n;
    return {};
}

}  // namespace morvane
