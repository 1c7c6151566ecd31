#pragma once
// The screens that `morvane render` draws, by stable name, the settings each
// one offers, and the checking of the settings as typed on the command line.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace morvane {

// Which draws a screen's date selection reaches.
enum class DateRange {
    None,
    AllDraws,    // screens 5, 8 and their sub-screens: every stored draw
    RecentDraws  // screen 7 and its sub-screen: the last 104 draws
};

struct RenderedScreen {
    const char* name;
    int screen;      // the screen state (Screen::)
    bool bonus;      // offers --bonus
    int periods;     // offers --period: 0 none, 5 the five spans, 6 also "all"
    bool number;     // offers --number (tested or indicated number)
    DateRange date;  // offers --date unless None
    bool seed;       // offers --seed
};

// All thirteen, in the order of their screen states.
std::span<const RenderedScreen> RenderedScreens();
const RenderedScreen* FindRenderedScreen(std::string_view name);

// The settings as typed; an absent one keeps the screen's opening state.
struct RenderSettingsText {
    std::optional<std::string> bonus{}, period{}, number{}, date{}, seed{};
};

struct RenderSettings {
    std::optional<int> bonusMode;     // 8 included, 7 excluded
    std::optional<int> periodChoice;  // 1..6
    std::optional<int> number;        // 1..47
    std::optional<int> draw;          // the selected draw's index
    std::optional<std::uint32_t> seed;
};

struct CheckedSettings {
    RenderSettings settings;
    std::string error;  // empty when the settings are usable
};

// Checks `text` against what `screen` offers and, for a date, against a
// history of `totalDraws` draws.
CheckedSettings CheckRenderSettings(const RenderedScreen& screen, const RenderSettingsText& text,
                                    int totalDraws);

// "frequency accepts --bonus included|excluded, --period 2y|1y|6m|3m|6w".
std::string AcceptedSettings(const RenderedScreen& screen);

}  // namespace morvane
