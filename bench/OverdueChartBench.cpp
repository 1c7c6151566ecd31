#include "BenchProgram.h"

namespace {

void OverdueChartFullPaint(benchmark::State& st) { morvane::bench::FullPaint(st, 1003); }
BENCHMARK(OverdueChartFullPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
