#include <benchmark/benchmark.h>

#include "BenchProgram.h"
#include "resources/CommandIds.h"

namespace morvane {
namespace {

// The entry screen on the newest draw, with its seven frames and the bonus frame.
void BM_PaintDrawEntry(benchmark::State& st) {
    bench::BenchProgram p;
    p.state.EntryTotal = p.state.history.TotalDraws;
    p.state.EntryRow = 104;
    p.state.SelectedDraw = p.state.EntryTotal - 1;
    p.state.DateText = "Friday February 28, 1997";
    ScreenWindow& screen = p.Open(Screen::DrawEntry);
    for (auto _ : st) bench::PaintWhole(screen);
}
BENCHMARK(BM_PaintDrawEntry)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace morvane
