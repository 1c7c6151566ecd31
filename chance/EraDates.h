#pragma once
// Which era of a game a date falls in.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "chance/PrizeGames.h"

namespace morvane {

// The era of `game` that holds the date YYYY-MM-DD: the last era begun on
// or before it. Nothing for a text that is no date, or a date before the
// game's first draw or after its last.
std::optional<std::size_t> EraOnDate(const PrizeGame& game, std::string_view isoDate);

// "from 2009-09-25" or "from 1994-06-10 to 2009-09-18".
std::string GameDates(const PrizeGame& game);

}  // namespace morvane
