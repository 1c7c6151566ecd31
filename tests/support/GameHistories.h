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

}  // namespace morvane::testing
