#include "BenchProgram.h"

namespace {

void BM_SkippingHabitScreenPaint(benchmark::State& st) { morvane::bench::BenchFullPaint(st, {1008}); }
BENCHMARK(BM_SkippingHabitScreenPaint)->Arg(0)->Arg(1)->ArgName("longHistory")->Unit(benchmark::kMicrosecond);

}  // namespace
