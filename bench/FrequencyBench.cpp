/*
 * Times two things on the built-in history: rebuilding its working table, and repainting the
 * frequency screen whole.
 */
#include <benchmark/benchmark.h>

#include "BenchProgram.h"
#include "resources/CommandIds.h"

namespace morvane {
namespace {

void BM_BuildWorkingTable(benchmark::State& st) {
    DrawHistory h = InitialHistory();
    for (auto _ : st) {
        h.BuildWorkingTable();
        // Keeps the compiler from dropping a rebuild whose result is not otherwise read.
        benchmark::DoNotOptimize(h.RecentDraws);
    }
}
BENCHMARK(BM_BuildWorkingTable);

void BM_FrequencyScreenPaint(benchmark::State& st) {
    bench::FullPaint(st, Button::OpenFrequencyAnalyzer);
}
BENCHMARK(BM_FrequencyScreenPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace morvane
