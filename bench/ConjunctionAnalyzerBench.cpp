/*
 * Times full repaints of the conjunction screen on the built-in history, opened once before timing
 * starts.
 */
#include "BenchProgram.h"
#include "resources/CommandIds.h"

namespace {

void ConjunctionAnalyzerFullPaint(benchmark::State& st) {
    morvane::bench::FullPaint(st, morvane::Button::OpenConjunctionAnalyzer);
}
BENCHMARK(ConjunctionAnalyzerFullPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
