#pragma once
// The rules one row of a results file must meet to be a draw.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "history/Draw.h"

namespace morvane {

// The draw index of a YYYY-MM-DD date: a Friday on or after 1994-06-10,
// counted in weeks from then, below kMaxTotalDraws and not after `today`
// (YYYY-MM-DD). Returns what is wrong with the date, empty when `index` is set.
std::string CheckDrawDate(std::string_view date, std::string_view today, int& index);

// The seven regular numbers and the bonus, as the row's fields, each named
// by its column for messages. Numbers run 1..47, the seven are distinct and
// the bonus is not one of them; they may come in any order and `draw` holds
// the seven ascending. Returns every problem of the fields, each prefixed by
// the row's `date`; `draw` is set when there is none.
std::vector<std::string> CheckDrawNumbers(std::string_view date,
                                          const std::array<std::string_view, 8>& fields,
                                          const std::array<std::string_view, 8>& columns,
                                          Draw& draw);

// A DRAW NUMBER field: a positive whole number. Returns what is wrong,
// prefixed by the row's `date`; empty when `number` is set.
std::string CheckDrawNumberField(std::string_view date, std::string_view field, int& number);

// A field's text as a message quotes it: control characters as \xNN, and
// cut short after 40 characters.
std::string Shown(std::string_view field);

}  // namespace morvane
