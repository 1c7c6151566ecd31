#include <benchmark/benchmark.h>

#include "app/App.h"
#include "app/DialogHost.h"
#include "app/ScreenWindow.h"
#include "app/SharedState.h"
#include "app/StartUp.h"

namespace morvane {
namespace {

void BM_BuildWorkingTable(benchmark::State& st) {
    DrawHistory h = InitialHistory();
    for (auto _ : st) {
        h.BuildWorkingTable();
        benchmark::DoNotOptimize(h.RecentDraws);
    }
}
BENCHMARK(BM_BuildWorkingTable);

void BM_FrequencyScreenPaint(benchmark::State& st) {
    SharedState state;
    PrepareSharedState(state);
    ModalDialogHost dialogs;
    App app(state, dialogs);
    app.Click(app.ScreenInUse(), 1000);
    ScreenWindow& screen = app.ScreenInUse();
    for (auto _ : st) {
        screen.Invalidate(QRect(0, 0, ScreenWindow::kWidth, ScreenWindow::kHeight));
        screen.FlushPaint();
        screen.TextLog().clear();
    }
}
BENCHMARK(BM_FrequencyScreenPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace morvane
