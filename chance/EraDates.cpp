/*
 * Places dates among a game's eras by comparing day counts instead of text.
 */
#include "chance/EraDates.h"

#include "history/IsoDates.h"

namespace morvane {

std::optional<std::size_t> EraOnDate(const PrizeGame& game, std::string_view isoDate) {
    const std::optional<IsoDay> day = ReadIsoDate(isoDate);
    if (!day || game.eras.empty()) return std::nullopt;
    if (game.lastDraw && ReadIsoDate(game.lastDraw)->daysSinceFirstDraw < day->daysSinceFirstDraw)
        return std::nullopt;
    std::optional<std::size_t> era;
    // Later matches overwrite earlier ones, so the eras must run oldest first; a day before the
    // first leaves the result empty.
    for (std::size_t e = 0; e < game.eras.size(); ++e)
        if (ReadIsoDate(game.eras[e].from)->daysSinceFirstDraw <= day->daysSinceFirstDraw) era = e;
    return era;
}

std::string GameDates(const PrizeGame& game) {
    // Needs at least one era.
    std::string text = std::string("from ") + game.eras.front().from;
    if (game.lastDraw) text += std::string(" to ") + game.lastDraw;
    return text;
}

}  // namespace morvane
