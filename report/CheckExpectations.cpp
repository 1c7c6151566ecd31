#include "report/CheckExpectations.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "history/GameCalendar.h"
#include "history/IsoDates.h"
#include "text/FormatNumber.h"

namespace morvane {
namespace {

// The entries of `all`, one for each category that some era pays, for the
// categories of `game`'s table, in its order.
std::vector<CategoryExpectation> InTableOrder(const Game& game, const std::vector<CategoryExpectation>& all) {
    std::vector<CategoryExpectation> out;
    for (const GameCategory& c : game.categories) {
        const PrizeCategory wanted{c.matches, c.bonus};
        const auto at = std::find_if(all.begin(), all.end(),
                                     [&](const CategoryExpectation& e) { return e.category == wanted; });
        if (at == all.end()) throw std::logic_error("a prize category of the game pays in none of its eras");
        out.push_back(*at);
    }
    return out;
}

}  // namespace

PrizeCategory CategoryOf(const Game& game, Prize prize) {
    if (prize == Prize::None) return {0, false};
    const GameCategory& c = game.categories[static_cast<std::size_t>(prize)];
    return {c.matches, c.bonus};
}

std::vector<CategoryExpectation> PrizeExpectations(const Game& game, int draws) {
    return GameExpectations(GameCalendar::Of(game), {0, std::max(0, draws) - 1});
}

std::vector<CategoryExpectation> GameExpectations(const GameCalendar& calendar, const DrawRange& range, int top) {
    const Game& game = calendar.game();
    const PrizeGame& prizes = PrizeGameOf(game);
    // The draws of the range checked in each era of the odds, by the first day of each.
    std::vector<int> drawsPerEra(prizes.eras.size(), 0);
    for (int d = range.first; d <= range.last; ++d) {
        const int day = calendar.Day(d);
        std::size_t e = 0;
        while (e + 1 < prizes.eras.size() && *ReadDayNumber(prizes.eras[e + 1].from) <= day) ++e;
        if (top <= prizes.eras[e].rule.numbers) ++drawsPerEra[e];
    }
    return InTableOrder(game, ExpectedWins(prizes.eras, drawsPerEra));
}

std::string SmallNumberText(double v) {
    if (v >= 0.01 || v <= 0) return FixedDecimal(v, 2);
    return FixedDecimal(v, std::min(17, static_cast<int>(std::ceil(-std::log10(v))) + 2));
}

}  // namespace morvane
