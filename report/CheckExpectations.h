#pragma once
// What one ticket should expect to win in each prize category over a range
// of draws, and how unusual a count of wins is: from the law of the wins, a
// sum of one chance per draw.
#include <string>
#include <vector>

#include "chance/ExpectedWins.h"
#include "report/TicketCheck.h"

namespace morvane {

// The category that `prize` pays in `game`, whose categories are in the
// order of the Prize values.
PrizeCategory CategoryOf(const Game& game, Prize prize);

// One entry per winning prize, in the order of the Prize values, for the
// first `draws` draws of `game`.
std::vector<CategoryExpectation> PrizeExpectations(const Game& game, int draws);
// One entry per category of the calendar's game, in its order, for the draws of
// `range` of its calendar, each weighed by the era it falls in; a category
// that no era of the range pays expects nothing. A ticket whose largest
// number is `top` is not checked on the draws whose range stops below it,
// and expects nothing of them.
std::vector<CategoryExpectation> GameExpectations(const GameCalendar& calendar, const DrawRange& range, int top = 0);

// An expected count or a chance with three significant digits, two decimals
// from 0.01 on: "6.61", "0.79", "0.0000127".
std::string SmallNumberText(double v);

}  // namespace morvane
