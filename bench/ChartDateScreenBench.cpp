/*
 * Times full repaints of the chart's date screen, over the shipped history (0) and the long one
 * (1).
 */
#include "BenchProgram.h"
#include "resources/CommandIds.h"

namespace {

void BM_ChartDateScreenPaint(benchmark::State& st) {
    morvane::bench::BenchFullPaint(st, {morvane::Button::OpenFrequencyChartDate});
}
BENCHMARK(BM_ChartDateScreenPaint)->Arg(0)->Arg(1)->ArgName("longHistory")->Unit(benchmark::kMicrosecond);

}  // namespace
