#pragma once
// A program without a display for timing the full paint of one screen, on
// the shipped history or on a long one of 4679 draws made here.
#include <benchmark/benchmark.h>

#include <QRect>
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <numeric>
#include <random>

#include "app/App.h"
#include "app/ScreenWindow.h"
#include "app/SharedState.h"
#include "app/StartUp.h"
#include "history/DrawHistory.h"

namespace morvane::bench {

class NoDialogs : public DialogHost {
public:
    void RunModal(const DialogResource&, QWidget*) override {}
    void Message(QWidget*, const std::string&, const std::string&) override {}
};

// 4679 valid draws from a fixed seed: the longest history the calendar dates.
inline DrawHistory LongHistory() {
    std::mt19937 rng(4679);
    std::vector<Draw> archive;
    std::array<int, 47> numbers;
    std::iota(numbers.begin(), numbers.end(), 1);
    for (int i = 0; i < kMaxTotalDraws; ++i) {
        std::shuffle(numbers.begin(), numbers.end(), rng);
        std::sort(numbers.begin(), numbers.begin() + 7);
        Draw d;
        for (int p = 1; p <= 8; ++p) d[p] = static_cast<std::uint8_t>(numbers[p - 1]);
        archive.push_back(d);
    }
    return HistoryFromArchive(std::move(archive));
}

// Arg 0: the shipped history; arg 1: the long one. `clicks` open the screen.
inline void BenchFullPaint(benchmark::State& st, std::initializer_list<int> clicks) {
    SharedState state;
    PrepareSharedState(state);
    if (st.range(0) == 1) state.history = LongHistory();
    NoDialogs dialogs;
    App app(state, dialogs);
    for (int id : clicks) {
        app.Click(app.ScreenInUse(), id);
        app.ScreenInUse().FlushPaint();
    }
    ScreenWindow& screen = app.ScreenInUse();
    for (auto _ : st) {
        screen.Invalidate(QRect(0, 0, ScreenWindow::kWidth, ScreenWindow::kHeight));
        screen.FlushPaint();
        screen.TextLog().clear();
    }
    st.counters["draws"] = state.history.TotalDraws;
}

}  // namespace morvane::bench
