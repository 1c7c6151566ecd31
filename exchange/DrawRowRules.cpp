/*
 * Checks the fields of one results row and turns them into a draw index, a sorted draw or a draw
 * number. Each check returns its complaints as text and writes its output argument only when there
 * are none, so a caller must look at the result before using the output. Field text that could
 * hold anything goes into messages through Shown or Quoted.
 */
#include "exchange/DrawRowRules.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>

#include "history/DrawCalendar.h"
#include "history/Game.h"
#include "history/GameShape.h"
#include "history/IsoDates.h"

namespace morvane {
namespace {

constexpr std::size_t kShownCharacters = 40;

std::string Times(int count) { return count == 2 ? "twice" : std::to_string(count) + " times"; }

}  // namespace

std::string Shown(std::string_view field) {
    std::string text;
    // The limit counts bytes of the field, not of the result: a tab uses up one of the 40 yet adds
    // the four characters \x09.
    for (std::size_t i = 0; i < field.size() && i < kShownCharacters; ++i) {
        // Unsigned, so that bytes from 0x80 up compare as large values and pass unchanged instead
        // of counting as control characters.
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

// The first test that fails names the problem, and `index` stays untouched until all have passed.
std::string DrawDateRule::Check(std::string_view date, std::optional<int> day, int& index) const {
    const GameCalendar& calendar = calendar_;
    if (!day) return Quoted(date) + " is not a date of the form YYYY-MM-DD";
    // A date read as one is shown as it is.
    const std::string text(date);
    if (*day < calendar.FirstDay()) return text + " is before the first draw, " + calendar.IsoDate(0);
    const Game& game = calendar.game();
    if (game.lastDraw && *day > *ReadDayNumber(game.lastDraw)) {
        const Game* next = game.followedBy ? FindGame(game.followedBy) : nullptr;
        return text + " is after the last draw of " + game.title + ", " + game.lastDraw +
               (next ? std::string("; ") + next->title + " followed it" : std::string());
    }
    // A dated draw is found at once; any other day is looked at for why it holds none.
    const std::optional<int> dated = calendar.DrawOn(*day);
    if (!dated && !calendar.IsDrawDay(*day))
        return text + " is a " + DayNames[WeekdayOfDayNumber(*day)] + ", not a " +
               GameCalendar::DrawDayNames(calendar.EraOn(*day));
    // Counts the draws from the first one up to this day, so the first draw gives 1 here and index
    // 0 below.
    const int draws = dated ? *dated + 1 : calendar.DrawsUpTo(*day);
    const int largest = calendar.game().maxDraws;
    if (draws > largest)
        return text + " would be draw " + std::to_string(draws) + ", the history holds at most " +
               std::to_string(largest);
    // Left out when today itself could not be read as a date.
    if (todayDay_ && *day > *todayDay_) return text + " is after today, " + today_ + ": no draw has been held then";
    index = draws - 1;
    return {};
}

std::vector<std::string> CheckDrawNumbers(std::string_view date, const GameShape& shape,
                                          std::span<const std::string_view> fields,
                                          std::span<const std::string_view> columns, Draw& draw) {
    std::vector<std::string> problems;
    const auto on = [&] { return Shown(date); };
    std::array<int, 8> numbers{};  // 0 where the field holds no number of the range
    // At most eight fields are read, and `columns` must name at least as many.
    const std::size_t count = std::min(fields.size(), numbers.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view field = fields[i];
        const std::string_view column = columns[i];
        int n = 0;
        // from_chars stops at the first character it cannot use, so "12a" is caught by `end`
        // falling short of the field, while "-3" reads as a number and fails the range test
        // instead.
        const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), n);
        if (field.empty())
            problems.push_back(on() + " has no " + std::string(column));
        else if (ec != std::errc{} || end != field.data() + field.size())
            problems.push_back(on() + " has " + Quoted(field) + " for " + std::string(column) + ", not a number");
        else if (n < 1 || n > shape.numbers)
            problems.push_back(on() + " has " + std::to_string(n) + ", numbers run 1.." + std::to_string(shape.numbers));
        else
            numbers[i] = n;
    }
    const std::size_t regular = std::min(static_cast<std::size_t>(shape.drawn), count);
    std::array<int, kMostNumbers + 1> seen{};
    // Fields that failed above count under 0, which the loop below never visits, so two bad fields
    // are not reported as a repeated number.
    for (std::size_t i = 0; i < regular; ++i) ++seen[numbers[i]];
    for (int n = 1; n <= shape.numbers; ++n)
        if (seen[n] > 1) problems.push_back(on() + " has " + std::to_string(n) + " " + Times(seen[n]));
    for (std::size_t b = regular; b < count; ++b)
        if (numbers[b] != 0 && seen[numbers[b]] > 0)
            problems.push_back(on() + " has its bonus " + std::to_string(numbers[b]) + " among its numbers");
    // From here every field read holds a number in range. Only the regular ones are sorted: with
    // three of them, 9, 3, 7 and bonus 5 become 3, 7, 9 and then 5.
    if (!problems.empty()) return problems;
    // A handful of numbers, put in order one by one.
    for (std::size_t i = 1; i < regular; ++i)
        for (std::size_t j = i; j > 0 && numbers[j - 1] > numbers[j]; --j) std::swap(numbers[j - 1], numbers[j]);
    draw = Draw{};
    // Positions in a draw count from 1, those in the array from 0.
    for (std::size_t p = 0; p < count; ++p) draw[static_cast<int>(p) + 1] = static_cast<std::uint8_t>(numbers[p]);
    return problems;
}

std::string CheckNoBonus(std::string_view date, std::string_view field, std::string_view extrasName) {
    // Compared as text, so "00" or an empty field is refused too.
    if (field == "0") return {};
    return Shown(date) + " has " + Quoted(field) + " for BONUS NUMBER in a " + std::string(extrasName) +
           " row, which has no bonus: 0";
}

std::string CheckDrawNumberField(std::string_view date, std::string_view field, int& number) {
    const auto on = [&] { return Shown(date); };
    if (field.empty()) return on() + " has no DRAW NUMBER";
    // from_chars would accept a minus sign, so digits are tested apart. The test also tells a
    // number too large for an int from text that is no number.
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
