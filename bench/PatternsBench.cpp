#include "BenchProgram.h"

namespace {

void PatternsFullPaint(benchmark::State& st) { morvane::bench::FullPaint(st, 1005); }
BENCHMARK(PatternsFullPaint)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The marks routine alone, as a click or a bonus button runs it.
void PatternsMarks(benchmark::State& st) {
    morvane::bench::BenchProgram p(1005);
    for (auto _ : st) p.app->SendInternal(11116);
}
BENCHMARK(PatternsMarks)->Unit(benchmark::kMicrosecond);

}  // namespace
