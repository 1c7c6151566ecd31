#pragma once
// The rules one row of a results file must meet to be a draw.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "history/Draw.h"
#include "history/GameCalendar.h"
#include "history/IsoDates.h"

namespace morvane {

// The dates of a game's draws as results files give them, checked against
// its calendar and today (YYYY-MM-DD).
class DrawDateRule {
public:
    DrawDateRule(const GameCalendar& calendar, std::string_view today)
        : calendar_(calendar), today_(today), todayDay_(ReadDayNumber(today)) {}

    // The draw index of the YYYY-MM-DD `date`, whose day number is `day`
    // (nothing when it names no day): a draw day of the era it falls in, on
    // or after the game's first draw, counted in draws from then, below the
    // game's largest history and not after today. Returns what is wrong with
    // the date, empty when `index` is set.
    std::string Check(std::string_view date, std::optional<int> day, int& index) const;

private:
    const GameCalendar& calendar_;
    std::string today_;
    std::optional<int> todayDay_;
};

// The regular numbers of `shape` and its bonus, as the row's fields, each
// named by its column for messages. Numbers run 1..shape.numbers, the
// regular ones are distinct and the bonus is not one of them; they may come
// in any order and `draw` holds the regular ones ascending, the bonus after
// them. Returns every problem of the fields, each prefixed by the row's
// `date`; `draw` is set when there is none.
std::vector<std::string> CheckDrawNumbers(std::string_view date, const GameShape& shape,
                                          std::span<const std::string_view> fields,
                                          std::span<const std::string_view> columns, Draw& draw);

// A DRAW NUMBER field: a positive whole number. Returns what is wrong,
// prefixed by the row's `date`; empty when `number` is set.
std::string CheckDrawNumberField(std::string_view date, std::string_view field, int& number);

// The BONUS NUMBER field of an extra draw, which has none: 0. Returns what
// is wrong, prefixed by the row's `date`.
std::string CheckNoBonus(std::string_view date, std::string_view field, std::string_view extrasName);

// A field's text as a message quotes it: control characters as \xNN, and
// cut short after 40 characters.
std::string Shown(std::string_view field);

}  // namespace morvane
