/*
 * Times full paints of the screen behind OpenOverdueChart, with the result given in microseconds.
 */
#include "BenchProgram.h"
#include "resources/CommandIds.h"

namespace {

void OverdueChartFullPaint(benchmark::State& st) {
    morvane::bench::FullPaint(st, morvane::Button::OpenOverdueChart);
}
BENCHMARK(OverdueChartFullPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
