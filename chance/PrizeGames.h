#pragma once
// The games whose odds and statistics this folder computes, each as a list of
// eras: from which date a draw takes how many numbers of how many, whether a
// bonus follows, and which prize categories it pays. The statistics take an
// era's values only, never a game by name; the games are those of the
// games' table (history/Game.h), as they are drawn and paid.
#include <span>
#include <vector>

namespace morvane {

struct Game;

// What one draw takes: `drawn` regular numbers of 1..numbers, then a bonus
// number from those left when `bonusDrawn`.
struct DrawRule {
    int numbers;
    int drawn;
    bool bonusDrawn;
    bool operator==(const DrawRule&) const = default;
};

// A category pays `matches` of the regular numbers; `bonus` when it also
// asks for the ticket to hold the bonus number. A category without the bonus
// leaves the bonus out when another category of the same matches asks for
// it (6/7 beside 6/7 + bonus), and takes it either way otherwise (5/7).
struct PrizeCategory {
    int matches;
    bool bonus;
    bool operator==(const PrizeCategory&) const = default;
};

struct PrizeEra {
    const char* from;  // the first draw date of the era, YYYY-MM-DD
    DrawRule rule;
    std::vector<PrizeCategory> categories;  // best first
};

struct PrizeGame {
    const char* name;  // as typed on the command line
    const char* title;
    const char* lastDraw;        // YYYY-MM-DD, or nullptr while the game is drawn
    int linesPerPlay;            // lines of numbers that one play buys
    std::vector<PrizeEra> eras;  // oldest first
};

// One for each game of the games' table, in its order.
std::span<const PrizeGame> PrizeGames();
// The odds' game of a game of the games' table.
const PrizeGame& PrizeGameOf(const Game& game);

}  // namespace morvane
