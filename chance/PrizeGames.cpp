#include "chance/PrizeGames.h"

#include <algorithm>

#include <span>
#include <string_view>

#include "history/Game.h"

namespace morvane {
namespace {

std::vector<PrizeCategory> CategoriesOf(const Game& game, std::uint32_t played) {
    std::vector<PrizeCategory> categories;
    for (std::size_t c = 0; c < game.categories.size(); ++c)
        if (played >> c & 1) categories.push_back({game.categories[c].matches, game.categories[c].bonus});
    return categories;
}

// The last of `eras` (oldest first) begun on or before `from`, or the first;
// YYYY-MM-DD sorts as its text does. No calendar of draw days is needed.
template <class Era>
const Era& EraBegunBy(std::span<const Era> eras, std::string_view from) {
    const Era* found = &eras.front();
    for (const Era& e : eras)
        if (std::string_view(e.from) <= from) found = &e;
    return *found;
}

// A game of the games' table as its odds see it: an era begins wherever the
// range or the prize table changes, and the eras that differ only in their
// draw days are one.
PrizeGame OddsGameOf(const Game& game) {
    PrizeGame g{game.name, game.title, game.lastDraw, game.linesPerPlay, {}};
    std::vector<const char*> starts;
    for (const GameEra& era : game.eras) starts.push_back(era.from);
    for (const PrizeTableEra& era : game.prizeEras) starts.push_back(era.from);
    // YYYY-MM-DD sorts as its text does.
    std::sort(starts.begin(), starts.end(), [](const char* a, const char* b) { return std::string_view(a) < b; });
    for (const char* from : starts) {
        const GameEra& range = EraBegunBy(game.eras, from);
        const PrizeTableEra& prizes = EraBegunBy(game.prizeEras, from);
        PrizeEra next{from, {range.numbers, game.drawn, game.bonus > 0}, CategoriesOf(game, prizes.categories)};
        if (!g.eras.empty() && g.eras.back().rule == next.rule && g.eras.back().categories == next.categories)
            continue;
        g.eras.push_back(std::move(next));
    }
    return g;
}

const std::vector<PrizeGame>& AllGames() {
    static const std::vector<PrizeGame> games = [] {
        std::vector<PrizeGame> all;
        for (const Game& game : Games()) all.push_back(OddsGameOf(game));
        return all;
    }();
    return games;
}

}  // namespace

std::span<const PrizeGame> PrizeGames() { return AllGames(); }

const PrizeGame& PrizeGameOf(const Game& game) {
    return AllGames()[static_cast<std::size_t>(&game - Games().data())];
}

}  // namespace morvane
