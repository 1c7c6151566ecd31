#include "exchange/DrawRowRules.h"

#include <algorithm>
#include <charconv>

#include "history/DrawCalendar.h"
#include "history/GameShape.h"
#include "history/IsoDates.h"

namespace morvane {

std::string CheckDrawDate(std::string_view date, int& index) {
    const std::string text(date);
    const auto day = ReadIsoDate(date);
    if (!day) return "'" + text + "' is not a date of the form YYYY-MM-DD";
    if (day->daysSinceFirstDraw < 0) return text + " is before the first draw, 1994-06-10";
    if (day->weekday != 5) return text + " is a " + DayNames[day->weekday] + ", not a Friday";
    const int weeks = day->daysSinceFirstDraw / 7;
    if (weeks >= kMaxTotalDraws)
        return text + " would be draw " + std::to_string(weeks + 1) + ", the history holds at most " +
               std::to_string(kMaxTotalDraws);
    index = weeks;
    return {};
}

std::string CheckDrawNumbers(std::string_view date, const std::array<std::string_view, 8>& fields,
                             const std::array<std::string_view, 8>& columns, Draw& draw) {
    const std::string on(date);
    std::array<int, 8> numbers{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string_view field = fields[i];
        if (field.empty()) return on + " has no " + std::string(columns[i]);
        const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), numbers[i]);
        if (ec != std::errc{} || end != field.data() + field.size())
            return on + " has '" + std::string(field) + "' for " + std::string(columns[i]) + ", not a number";
    }
    for (const int n : numbers)
        if (n < 1 || n > kLottoSuper7.numbers) return on + " has " + std::to_string(n) + ", numbers run 1..47";
    std::sort(numbers.begin(), numbers.begin() + 7);
    for (int i = 1; i < 7; ++i)
        if (numbers[i] == numbers[i - 1]) return on + " has " + std::to_string(numbers[i]) + " twice";
    if (std::binary_search(numbers.begin(), numbers.begin() + 7, numbers[7]))
        return on + " has its bonus " + std::to_string(numbers[7]) + " among its numbers";
    for (int p = 1; p <= 8; ++p) draw[p] = static_cast<std::uint8_t>(numbers[p - 1]);
    return {};
}

}  // namespace morvane
