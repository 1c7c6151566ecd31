#include "chance/PrizeGames.h"

#include <algorithm>

#include "history/Game.h"
#include "history/GameCalendar.h"
#include "history/IsoDates.h"

namespace morvane {
namespace {

std::vector<PrizeCategory> CategoriesOf(const Game& game, std::uint32_t played) {
    std::vector<PrizeCategory> categories;
    for (std::size_t c = 0; c < game.categories.size(); ++c)
        if (played >> c & 1) categories.push_back({game.categories[c].matches, game.categories[c].bonus});
    return categories;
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
    const GameCalendar& calendar = GameCalendar::Of(game);
    for (const char* from : starts) {
        const int day = *ReadDayNumber(from);
        const GameEra& range = calendar.EraOn(day);
        const PrizeTableEra& prizes = game.prizeEras[calendar.PrizeEraIndexOn(day)];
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
