#include "BenchProgram.h"

namespace {

void RegressionAnalyzerFullPaint(benchmark::State& st) { morvane::bench::FullPaint(st, 1001); }
BENCHMARK(RegressionAnalyzerFullPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
