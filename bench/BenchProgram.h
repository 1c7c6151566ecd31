#pragma once
// A program with the built-in history for benchmarks; it reads and writes
// nothing in the user's data folder.
#include <benchmark/benchmark.h>

#include <QRect>
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <numeric>
#include <random>

#include "app/App.h"
#include "app/MainMenuWindow.h"
#include "app/ScreenRegistry.h"
#include "framework/ScreenWindow.h"
#include "framework/SharedState.h"
#include "screens/analyses/RandomSet.h"

namespace morvane::bench {

struct BenchProgram {
    SharedState state;
    SilentDialogHost dialogs;
    std::unique_ptr<App> app;

    BenchProgram() {
        state.history = InitialHistory();
        RandomSetOf(state).set = {3, 9, 17, 25, 33, 41, 47};
        app = std::make_unique<App>(state, dialogs);
    }
    // Opens the screen of a main menu button, as the user would.
    explicit BenchProgram(int mainMenuId) : BenchProgram() {
        app->Click(app->MainMenu(), mainMenuId);
        Screen().FlushPaint();
    }
    ScreenWindow& Open(morvane::Screen screen) {
        app->Open(MakeScreen(*app, *ScreenEntryOf(screen)));
        return app->ScreenInUse();
    }
    ScreenWindow& Screen() { return app->ScreenInUse(); }
};

// Repaints the whole 640 x 440 client area, as every paint benchmark does.
inline void PaintWhole(ScreenWindow& screen) {
    screen.Invalidate(QRect(0, 0, ScreenWindow::kWidth, ScreenWindow::kHeight));
    screen.FlushPaint();
    benchmark::DoNotOptimize(screen.Surface().constBits());
}

// Repaints the screen opened by `mainMenuId`.
inline void FullPaint(benchmark::State& st, int mainMenuId) {
    BenchProgram p(mainMenuId);
    ScreenWindow& screen = p.Screen();
    for (auto _ : st) PaintWhole(screen);
}

// 4679 valid draws from a fixed seed: the longest history the calendar dates.
inline DrawHistory LongHistory() {
    std::mt19937 rng(4679);
    std::vector<Draw> archive;
    std::array<int, kLottoSuper7.numbers> numbers;
    std::iota(numbers.begin(), numbers.end(), 1);
    for (int i = 0; i < kMaxTotalDraws; ++i) {
        std::shuffle(numbers.begin(), numbers.end(), rng);
        std::sort(numbers.begin(), numbers.begin() + kLottoSuper7.drawn);
        Draw d;
        for (int p = 1; p <= kLottoSuper7.drawn + kLottoSuper7.bonus; ++p)
            d[p] = static_cast<std::uint8_t>(numbers[p - 1]);
        archive.push_back(d);
    }
    return HistoryFromArchive(std::move(archive));
}

// Arg 0: the shipped history; arg 1: the long one. `clicks` open the screen.
inline void BenchFullPaint(benchmark::State& st, std::initializer_list<int> clicks) {
    BenchProgram p;
    if (st.range(0) == 1) p.state.history = LongHistory();
    for (int id : clicks) {
        p.app->Click(p.Screen(), id);
        p.Screen().FlushPaint();
    }
    ScreenWindow& screen = p.Screen();
    for (auto _ : st) PaintWhole(screen);
    st.counters["draws"] = p.state.history.TotalDraws;
}

}  // namespace morvane::bench
