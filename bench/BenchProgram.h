#pragma once
// A program with the built-in history for benchmarks; it reads and writes
// nothing in the user's data folder.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/App.h"
#include "app/MainMenuWindow.h"
#include "app/ScreenFactory.h"
#include "app/ScreenWindow.h"
#include "app/SharedState.h"

namespace morvane::bench {

class SilentDialogs : public DialogHost {
public:
    void RunModal(const DialogResource&, QWidget*) override {}
    void Message(QWidget*, const std::string&, const std::string&) override {}
};

struct BenchProgram {
    SharedState state;
    SilentDialogs dialogs;
    std::unique_ptr<App> app;

    BenchProgram() {
        state.history = InitialHistory();
        state.RandomSet = {3, 9, 17, 25, 33, 41, 47};
        app = std::make_unique<App>(state, dialogs);
    }
    // Opens the screen of a main menu button, as the user would.
    explicit BenchProgram(int mainMenuId) : BenchProgram() {
        app->Click(app->MainMenu(), mainMenuId);
        Screen().FlushPaint();
    }
    ScreenWindow& Open(int screenState, const char* caption) {
        app->Open(MakeScreen(*app, screenState, caption));
        return app->ScreenInUse();
    }
    ScreenWindow& Screen() { return app->ScreenInUse(); }
};

// Repaints the whole client area of the screen opened by `mainMenuId`.
inline void FullPaint(benchmark::State& st, int mainMenuId) {
    BenchProgram p(mainMenuId);
    ScreenWindow& screen = p.Screen();
    for (auto _ : st) {
        screen.Invalidate(QRect(0, 0, ScreenWindow::kWidth, ScreenWindow::kHeight));
        screen.FlushPaint();
        screen.TextLog().clear();
        benchmark::DoNotOptimize(screen.Surface().constBits());
    }
}

}  // namespace morvane::bench
