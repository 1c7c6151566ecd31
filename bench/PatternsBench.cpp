#include "BenchProgram.h"
#include "resources/CommandIds.h"

namespace {

void PatternsFullPaint(benchmark::State& st) {
    morvane::bench::FullPaint(st, morvane::Button::OpenPatterns);
}
BENCHMARK(PatternsFullPaint)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The marks routine alone, as a click or a bonus button runs it.
void PatternsMarks(benchmark::State& st) {
    morvane::bench::BenchProgram p(morvane::Button::OpenPatterns);
    for (auto _ : st) p.app->SendInternal(morvane::Internal::RedrawPatternGrid);
}
BENCHMARK(PatternsMarks)->Unit(benchmark::kMicrosecond);

}  // namespace
