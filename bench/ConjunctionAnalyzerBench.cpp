#include "BenchProgram.h"

namespace {

void ConjunctionAnalyzerFullPaint(benchmark::State& st) { morvane::bench::FullPaint(st, 1002); }
BENCHMARK(ConjunctionAnalyzerFullPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
