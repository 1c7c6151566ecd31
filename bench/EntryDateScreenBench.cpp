#include "BenchProgram.h"

namespace {

void BM_EntryDateScreenPaint(benchmark::State& st) { morvane::bench::BenchFullPaint(st, {1006}); }
BENCHMARK(BM_EntryDateScreenPaint)->Arg(0)->Arg(1)->ArgName("longHistory")->Unit(benchmark::kMicrosecond);

}  // namespace
