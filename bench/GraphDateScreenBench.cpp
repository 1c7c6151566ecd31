#include "BenchProgram.h"

namespace {

void BM_GraphDateScreenPaint(benchmark::State& st) { morvane::bench::BenchFullPaint(st, {1007}); }
BENCHMARK(BM_GraphDateScreenPaint)->Arg(0)->Arg(1)->ArgName("longHistory")->Unit(benchmark::kMicrosecond);

}  // namespace
