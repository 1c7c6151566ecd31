#pragma once
// A game's history over its whole life, made up from a seed: every draw on
// its date of the game's calendar with numbers in its era's range, the
// regular ones ascending and the bonus apart. The same seed and last day
// always give the same history, so pictures of it can be stored.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "history/DrawHistory.h"
#include "history/GameCalendar.h"
#include "history/IsoDates.h"
#include "support/OfficialFiles.h"

namespace morvane::testing {

// The last day of the made-up histories the screens are tested on: a
// Friday, with Lotto Max on two draw days a week since 2019-05-14.
inline constexpr const char* kWholeLifeLastDay = "2026-11-27";

inline DrawHistory WholeLifeHistory(GameId id, const std::string& lastDay = kWholeLifeLastDay,
                                    std::uint32_t seed = 17) {
    const Game& game = GameOf(id);
    const GameCalendar& calendar = GameCalendar::Of(game);
    std::mt19937 random(seed);
    const int last = *ReadDayNumber(lastDay);
    std::vector<Draw> archive;
    for (int i = 0; i < game.maxDraws && calendar.Day(i) <= last; ++i) {
        const std::vector<int> numbers =
            PickNumbers(random, calendar.ShapeOf(i).numbers, game.drawn, game.drawn + game.bonus);
        Draw d;
        for (std::size_t p = 0; p < numbers.size(); ++p) d[static_cast<int>(p) + 1] = static_cast<std::uint8_t>(numbers[p]);
        archive.push_back(d);
    }
    return GameHistory(id, std::move(archive));
}

// A draw of `game`: its regular numbers, then the bonus after them.
inline Draw GameDraw(const Game& game, const std::vector<int>& regular, int bonus) {
    Draw d;
    const auto drawn = static_cast<std::size_t>(game.drawn);
    for (std::size_t p = 0; p < drawn; ++p) d.values.at(p) = static_cast<std::uint8_t>(regular.at(p));
    d.values.at(drawn) = static_cast<std::uint8_t>(bonus);
    return d;
}

// Every draw of a game from its first to `lastDay` equal to `filler`, but
// those dated in `dated` (YYYY-MM-DD, its draw), with the extra draws given
// by their date and sequence.
struct DatedDraw {
    const char* date;
    Draw draw;
};
inline DrawHistory FilledHistory(GameId id, const std::string& lastDay, const Draw& filler,
                                 const std::vector<DatedDraw>& dated, const std::vector<DatedDraw>& extras = {}) {
    const GameCalendar& calendar = GameCalendar::Of(id);
    std::vector<Draw> archive(static_cast<std::size_t>(calendar.DrawsUpTo(*ReadDayNumber(lastDay))), filler);
    for (const DatedDraw& d : dated) archive.at(static_cast<std::size_t>(*calendar.DrawOn(*ReadDayNumber(d.date)))) = d.draw;
    std::vector<ExtraDraw> extraDraws;
    for (const DatedDraw& e : extras) {
        const int draw = *calendar.DrawOn(*ReadDayNumber(e.date));
        const int sequence = !extraDraws.empty() && extraDraws.back().draw == draw ? extraDraws.back().sequence + 1 : 1;
        extraDraws.push_back({draw, sequence, e.draw});
    }
    return GameHistory(id, std::move(archive), {}, std::move(extraDraws));
}

}  // namespace morvane::testing
