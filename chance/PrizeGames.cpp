/*
 * Converts the games' table into the PrizeGame list that the odds are computed from. The list is
 * built once, on first use, and the public functions all read that same list, so the span and the
 * pointers they hand out stay valid while the program runs.
 */
#include "chance/PrizeGames.h"

#include "history/Game.h"

namespace morvane {
namespace {

std::vector<PrizeCategory> CategoriesOf(const Game& game, const GameEra& era) {
    std::vector<PrizeCategory> categories;
    // The shift binds tighter than the &, so this tests bit c of the era's mask: a mask of 5 keeps
    // categories 0 and 2, in table order.
    for (std::size_t c = 0; c < game.categories.size(); ++c)
        if (era.categories >> c & 1) categories.push_back({game.categories[c].matches, game.categories[c].bonus});
    return categories;
}

// A game of the games' table as its odds see it: the eras that differ only
// in their draw days are one.
PrizeGame PrizeGameOf(const Game& game) {
    PrizeGame g{game.name, game.title, game.lastDraw, game.linesPerPlay, {}};
    for (const GameEra& era : game.eras) {
        PrizeEra next{era.from, {era.numbers, game.drawn, game.bonus > 0}, CategoriesOf(game, era)};
        // Only the last era kept is compared, so a merged run keeps its earliest date, and a rule
        // that comes back after a different one gets an era of its own.
        if (!g.eras.empty() && g.eras.back().rule == next.rule && g.eras.back().categories == next.categories)
            continue;
        g.eras.push_back(std::move(next));
    }
    return g;
}

const std::vector<PrizeGame>& AllGames() {
    // A function's static is initialized once, even when several threads make the first call
    // together.
    static const std::vector<PrizeGame> games = [] {
        std::vector<PrizeGame> all;
        for (const Game& game : Games()) all.push_back(PrizeGameOf(game));
        return all;
    }();
    return games;
}

}  // namespace

std::span<const PrizeGame> PrizeGames() { return AllGames(); }

const PrizeGame* FindPrizeGame(std::string_view name) {
    for (const PrizeGame& g : AllGames())
        if (name == g.name) return &g;
    return nullptr;
}

std::string PrizeGameNames() {
    std::string names;
    for (const PrizeGame& g : AllGames()) {
        if (!names.empty()) names += ", ";
        names += g.name;
    }
    return names;
}

}  // namespace morvane
