#pragma once
// Results files of each game over its whole life, made up from a seed in
// the lottery corporations' layout, byte for byte: the header and the text
// fields (PRODUCT, DRAW DATE) in double quotes, the numbers bare, every line
// ending in CR LF, the last one included; a NUMBER DRAWN column for each
// regular number, each draw on its date of the game's calendar with DRAW
// NUMBER its position, the numbers in its era's range, and, for Lotto Max,
// MAXMILLIONS rows after some of the draws, DRAW NUMBER that of their date.
#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "history/GameCalendar.h"
#include "history/IsoDates.h"

namespace morvane::testing {

struct OfficialFile {
    std::string text;
    int draws = 0;
    int extras = 0;
};

// `count` distinct numbers of 1..numbers: the first `regular` ascending, the rest after them.
inline std::vector<int> PickNumbers(std::mt19937& random, int numbers, int regular, int count) {
    std::vector<int> all(static_cast<std::size_t>(numbers));
    std::iota(all.begin(), all.end(), 1);
    std::shuffle(all.begin(), all.end(), random);
    all.resize(static_cast<std::size_t>(count));
    std::sort(all.begin(), all.begin() + regular);
    return all;
}

inline std::string OfficialHeader(const Game& game) {
    std::string header = "\"PRODUCT\",\"DRAW NUMBER\",\"SEQUENCE NUMBER\",\"DRAW DATE\",";
    for (int n = 1; n <= game.drawn; ++n) header += "\"NUMBER DRAWN " + std::to_string(n) + "\",";
    return header + "\"BONUS NUMBER\"\r\n";
}

// One row of draw `index`: the numbers, then the bonus, which is 0 on an extra draw's row.
inline std::string OfficialRow(const Game& game, int index, int sequence, const std::vector<int>& numbers) {
    const auto quoted = [](const std::string& field) { return "\"" + field + "\""; };
    std::string row = quoted(game.products[0]) + "," + std::to_string(index + 1) + "," + std::to_string(sequence) +
                      "," + quoted(GameCalendar::Of(game).IsoDate(index));
    for (int p = 0; p <= game.drawn; ++p)
        row += "," + std::to_string(p < static_cast<int>(numbers.size()) ? numbers[p] : 0);
    return row + "\r\n";
}

// The draws of `game` from its first to `lastDay` (YYYY-MM-DD). A third of
// Lotto Max's draws have 1..12 MAXMILLIONS draws.
inline OfficialFile WholeLifeFile(const Game& game, const std::string& lastDay = "2026-12-31",
                                  std::uint32_t seed = 17) {
    const GameCalendar& calendar = GameCalendar::Of(game);
    std::mt19937 random(seed);
    OfficialFile file{OfficialHeader(game), 0, 0};
    const int last = *ReadDayNumber(lastDay);
    for (int i = 0; i < game.maxDraws && calendar.Day(i) <= last; ++i) {
        const int numbers = calendar.ShapeOf(i).numbers;
        file.text += OfficialRow(game, i, 0, PickNumbers(random, numbers, game.drawn, game.drawn + game.bonus));
        ++file.draws;
        if (!game.HasExtras() || random() % 3 != 0) continue;
        const int extras = 1 + static_cast<int>(random() % 12);
        for (int s = 1; s <= extras; ++s)
            file.text += OfficialRow(game, i, s, PickNumbers(random, numbers, game.drawn, game.drawn));
        file.extras += extras;
    }
    return file;
}

}  // namespace morvane::testing
