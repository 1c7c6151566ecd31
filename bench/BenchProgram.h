#pragma once
// A program with the shipped history and one screen opened from the main
// menu, for timing its paint.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/App.h"
#include "app/MainMenuWindow.h"
#include "app/ScreenWindow.h"
#include "app/SharedState.h"
#include "app/StartUp.h"

namespace morvane::bench {

class NoDialogs : public DialogHost {
public:
    void RunModal(const DialogResource&, QWidget*) override {}
    void Message(QWidget*, const std::string&, const std::string&) override {}
};

struct BenchProgram {
    SharedState state;
    NoDialogs dialogs;
    std::unique_ptr<App> app;

    explicit BenchProgram(int mainMenuId) {
        PrepareSharedState(state);
        app = std::make_unique<App>(state, dialogs);
        app->Click(app->MainMenu(), mainMenuId);
        Screen().FlushPaint();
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
