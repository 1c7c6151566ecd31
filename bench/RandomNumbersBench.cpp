/*
 * Times whole paints of the RandomNumbers screen; building the program and opening the screen
 * happen once, before the timed loop.
 */
#include <benchmark/benchmark.h>

#include "BenchProgram.h"
#include "resources/CommandIds.h"

namespace morvane {
namespace {

void BM_PaintRandomNumbers(benchmark::State& st) {
    bench::BenchProgram p;
    ScreenWindow& screen = p.Open(Screen::RandomNumbers);
    for (auto _ : st) bench::PaintWhole(screen);
}
BENCHMARK(BM_PaintRandomNumbers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace morvane
