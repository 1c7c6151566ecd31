#pragma once
// The games Morvane keeps, each one a row of data: its names, its draws'
// shape, the eras of its range and draw days, the eras of its prize table,
// and the extra draws its results carry. A rule that depends on the game or
// on the date of a draw asks the game's row; a fourth game would be one more row.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "history/GameShape.h"

namespace morvane {

enum class GameId : std::uint8_t { Super7, Max, Lotto649 };

// Days of the week as a set: bit w stands for weekday w, 0 = Sunday.
using Weekdays = std::uint8_t;
inline constexpr Weekdays WeekdayBit(int weekday) { return static_cast<Weekdays>(1u << weekday); }
inline constexpr int kTuesday = 2, kWednesday = 3, kFriday = 5, kSaturday = 6;

// A prize won by `matches` of the regular numbers, with the bonus number
// among the ticket's numbers too when `bonus`.
struct GameCategory {
    const char* name;
    int matches;
    bool bonus;
};

// A stretch of a game's life with one range and one set of draw days, from
// its first day to the next era's.
struct GameEra {
    const char* from;  // YYYY-MM-DD
    int numbers;       // drawn from 1..numbers
    Weekdays drawDays;
};

// A stretch of a game's life with one prize table, from its first day to the
// next one's. A prize table changes on its own dates, apart from the range:
// Lotto 6/49 added prizes twice without drawing other numbers.
struct PrizeTableEra {
    const char* from;          // YYYY-MM-DD
    std::uint32_t categories;  // bit c: the game's category c is played
};

// Draws held beside the main draw of a date, numbered 1..n by their SEQUENCE
// NUMBER: no bonus, and only all of the numbers win.
enum class ExtraDraws { None, MaxMillions };

// How a game's history file and its results files are laid out.
enum class HistoryLayout {
    // The program's own layout, from before it kept other games: a draw a
    // week numbered from the first, in a file that names no game, and results
    // files without PRODUCT, their numbers quoted and their lines ending in LF.
    Weekly,
    // Each draw with its date, in a file that names its game; exported in the
    // corporations' layout, the numbers bare and the lines ending in CR LF.
    Dated,
};

struct Game {
    GameId id;
    const char* name;      // as typed after --game
    const char* title;     // as a message names it
    std::span<const char* const> products;  // the PRODUCT values of its results; the first is written
    const char* fileName;  // its history file in the data folder
    int drawn;             // regular numbers a draw, the same in every era
    int bonus;             // bonus numbers a draw
    std::span<const GameEra> eras;  // oldest first; the first era's first day is the first draw
    std::span<const PrizeTableEra> prizeEras;  // oldest first; the first begins with the first draw
    std::span<const GameCategory> categories;  // every prize era's, best first
    ExtraDraws extras;
    const char* extrasName;  // "MAXMILLIONS"; nullptr without extra draws
    // Its results' DRAW NUMBER is the draw's position from the first draw,
    // counting from 1; Lotto Super 7's numbering is not known to be.
    bool drawNumberIsPosition;
    int minDraws, maxDraws;  // the sizes a history of the game may have
    bool builtIn;            // ships with draws of its own; the others start empty
    const char* lastDraw;    // YYYY-MM-DD of a game no longer drawn; nullptr while it is
    const char* followedBy;  // the name of the game that took its place; nullptr for none
    int linesPerPlay;        // lines of numbers one play buys
    HistoryLayout layout;
    bool keepsTickets;       // its tickets and wheels can be saved and are checked on its draws
    // The window's captions and the import summary name the game; not for the
    // one they have always been about.
    bool named;
    // The address of the corporation's results archive, which `update`
    // downloads, and the name of the results file inside it; nullptr for a
    // game that has none.
    const char* resultsUrl;
    const char* resultsEntry;

    constexpr GameShape ShapeIn(const GameEra& era) const { return {era.numbers, drawn, bonus}; }
    // The widest range of any era.
    constexpr int MostNumbers() const {
        int most = 0;
        for (const GameEra& e : eras) most = e.numbers > most ? e.numbers : most;
        return most;
    }
    constexpr bool HasExtras() const { return extras != ExtraDraws::None; }
};

std::span<const Game> Games();
const Game& GameOf(GameId id);
// The game called `name` on the command line; nullptr for none.
const Game* FindGame(std::string_view name);
// The game whose results carry this PRODUCT, matched without regard to case; nullptr for none.
const Game* GameOfProduct(std::string_view product);
// The game of a file that names none: a history file without its table
// `game`, a results file without PRODUCT; the one game laid out Weekly.
const Game& UnnamedFileGame();
// "super7, max, 649"
std::string GameNames();
// "Lotto Super 7", "Lotto Max", "Lotto 6/49": each game's title, in the
// order of the games' table, as the Game menu shows them.
std::span<const char* const> GameTitles();
// "LOTTO SUPER 7, LOTTO MAX, 649": the product each game's results carry.
std::string GameProducts();

// "seven", "six": a count of numbers up to seven in words.
const char* CountWord(int count);
// "1..50 (1..49 before 2019-05-14)": the numbers of the game's widest range,
// and those of each era that drew from fewer.
std::string RangeText(const Game& game);
// "seven numbers of 1..47": a ticket of the game.
std::string TicketText(const Game& game);
// "1..47 for super7, 1..50 (1..49 before 2019-05-14) for max, 1..49 for 649".
std::string GameRanges();

}  // namespace morvane
