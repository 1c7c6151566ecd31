#include "BenchProgram.h"

namespace {

void BM_TrendGraphScreenPaint(benchmark::State& st) { morvane::bench::BenchFullPaint(st, {1007, 1020}); }
BENCHMARK(BM_TrendGraphScreenPaint)->Arg(0)->Arg(1)->ArgName("longHistory")->Unit(benchmark::kMicrosecond);

}  // namespace
