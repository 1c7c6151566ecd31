#pragma once
// The settings a screen drawn by `morvane render` offers, and the checking of
// the settings as typed on the command line.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "history/Game.h"
#include "history/GameShape.h"

namespace morvane {

// Which draws a screen's date selection reaches.
enum class DateRange {
    None,
    AllDraws,    // screens 5, 8 and their sub-screens: every stored draw
    RecentDraws  // screen 7 and its sub-screen: the last 104 draws
};

struct RenderOptions {
    bool bonus = false;                // offers --bonus
    int periods = 0;                   // offers --period: 0 none, 5 the five spans, 6 also "all"
    bool number = false;               // offers --number (tested or indicated number)
    DateRange date = DateRange::None;  // offers --date unless None
    bool seed = false;                 // offers --seed
    bool withoutDraws = false;         // draws for a game whose history holds no draws yet
};

// A screen as `render` names it, with what it offers.
struct RenderedScreen {
    const char* name;
    RenderOptions offers;
};

// The settings as typed; an absent one keeps the screen's opening state.
struct RenderSettingsText {
    std::optional<std::string> bonus{}, period{}, number{}, date{}, seed{};
};

struct RenderSettings {
    std::optional<BonusMode> bonusMode;
    std::optional<int> periodChoice;  // 1..6
    std::optional<int> number;        // 1..the game's numbers
    std::optional<int> draw;          // the selected draw's index
    std::optional<std::uint32_t> seed;
};

struct CheckedSettings {
    RenderSettings settings;
    std::string error;  // empty when the settings are usable
    // The error is a value the game or the history refuses (a number, a
    // date, a seed), not a usage error.
    bool refused = false;
};

// Checks `text` against what `screen` offers and, for a number and a date,
// against `shape` (the game as it is played now) and a history of
// `totalDraws` draws of `game`, dated by its calendar.
CheckedSettings CheckRenderSettings(const RenderedScreen& screen, const RenderSettingsText& text,
                                    const GameShape& shape, int totalDraws, GameId game);

// The usage error of `text` on `screen`, whatever the history of `game`
// holds (an option the screen does not take, a value outside an option's
// fixed choices), worded for the game as it is played now; empty when there
// is none. Told before any history is read.
std::string RenderUsageError(const RenderedScreen& screen, const RenderSettingsText& text, const Game& game);
// Why `screen` cannot be drawn from a history of `totalDraws` draws of
// `game`: an analysis of a game with no draws yet. Empty when it can.
std::string RefusalForHistory(const RenderedScreen& screen, const Game& game, int totalDraws);

// "frequency accepts --bonus included|excluded, --period 2y|1y|6m|3m|6w".
std::string AcceptedSettings(const RenderedScreen& screen, const GameShape& game);

}  // namespace morvane
