// The full paint of every screen for each game: Lotto Super 7's built-in
// history (and its longest one), a made-up whole life of Lotto Max (about
// 1,290 draws, two a week since 2019) and of Lotto 6/49 (about 4,470 draws).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchProgram.h"
#include "analyses/RandomNumbers.h"
#include "screens/analyses/RandomSet.h"
#include "support/GameHistories.h"

namespace morvane {
namespace {

struct GameHistoryCase {
    const char* name;
    DrawHistory (*make)();
};

const GameHistoryCase kHistories[] = {
    {"super7", [] { return InitialHistory(); }},
    {"super7-longest", [] { return bench::LongHistory(); }},
    {"max", [] { return testing::WholeLifeHistory(GameId::Max); }},
    {"649", [] { return testing::WholeLifeHistory(GameId::Lotto649); }},
};

// Opens `screen` over the history as a user would, from the main menu (a
// sub-screen over the date screen it opens from), then repaints it whole.
void BM_GameScreenPaint(benchmark::State& st, const ScreenEntry* screen, const GameHistoryCase* game) {
    bench::BenchProgram p;
    p.state.history = game->make();
    p.state.history.ClearBlankRow();
    RandomSetOf(p.state).set = RandomSetGenerator(1).GenerateRandomSet(p.state.history.game);
    const bool sub = screen->parent != Screen::MainMenu;
    p.app->Click(p.app->MainMenu(), sub ? ScreenEntryOf(screen->parent)->mainMenuButton.id : screen->mainMenuButton.id);
    p.Screen().FlushPaint();
    if (sub) {
        p.app->Click(p.Screen(), Button::OpenSubScreen);
        p.Screen().FlushPaint();
    }
    ScreenWindow& shown = p.Screen();
    for (auto _ : st) bench::PaintWhole(shown);
    st.counters["draws"] = p.state.history.TotalDraws;
}

const bool registered = [] {
    for (const ScreenEntry& s : ScreenEntries())
        for (const GameHistoryCase& g : kHistories)
            benchmark::RegisterBenchmark(
                (std::string("BM_GameScreenPaint/") + s.render.name + "/" + g.name).c_str(), BM_GameScreenPaint,
                &s, &g)
                ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
}  // namespace morvane
