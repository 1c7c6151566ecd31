#pragma once
// What the player asks a wheel for, read from the options as typed.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "history/Game.h"
#include "text/Checked.h"
#include "wheels/WheelSearch.h"
#include "wheels/WheelShape.h"

namespace morvane {

// A game the wheels know: how many numbers a line holds (and a draw has
// besides its bonus), and the range they come from.
struct WheelGame {
    const char* name;
    int lineSize;
    int highest;  // numbers are 1..highest
    GameId game;  // its row of the games' table, whose tickets its wheels are saved as
};

std::span<const WheelGame> WheelGames();
// The numbers a wheel of `game` is over: 8 (and more than a line) to 30, of its range.
int FewestWheelNumbers(const WheelGame& game);
int MostWheelNumbers(const WheelGame& game);
const WheelGame* FindWheelGame(std::string_view name);
// "super7, ..."
std::string WheelGameNames();

struct WheelOptions {
    std::optional<std::string> numbers;  // "3,5,8,..."
    std::optional<std::string> count;    // V: the numbers 1..V
    std::string guarantee;               // "T" (T if T) or "T/M"
};

struct WheelRequest {
    std::vector<int> numbers;  // ascending; the shape's places in this order
    WheelShape shape;
};

// Checks the numbers and the guarantee against the game: the request, or what is wrong.
Checked<WheelRequest> ReadWheelRequest(const WheelGame& game, const WheelOptions& options);

// --seconds (default 10) and --seed (by chance when not given, 0..4294967295),
// or what is wrong with them.
Checked<SearchSettings> ReadSearchSettings(const std::optional<std::string>& seconds,
                                           const std::optional<std::string>& seed);

}  // namespace morvane
