#include "BenchProgram.h"

namespace {

void BM_ChartDateScreenPaint(benchmark::State& st) { morvane::bench::BenchFullPaint(st, {1004}); }
BENCHMARK(BM_ChartDateScreenPaint)->Arg(0)->Arg(1)->ArgName("longHistory")->Unit(benchmark::kMicrosecond);

}  // namespace
