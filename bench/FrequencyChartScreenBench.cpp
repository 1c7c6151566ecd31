#include "BenchProgram.h"

namespace {

void BM_FrequencyChartScreenPaint(benchmark::State& st) { morvane::bench::BenchFullPaint(st, {1004, 1020}); }
BENCHMARK(BM_FrequencyChartScreenPaint)->Arg(0)->Arg(1)->ArgName("longHistory")->Unit(benchmark::kMicrosecond);

}  // namespace
