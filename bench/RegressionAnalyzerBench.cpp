/*
 * Times full paints of the screen behind OpenRegressionAnalyzer, with the result given in
 * microseconds.
 */
#include "BenchProgram.h"
#include "resources/CommandIds.h"

namespace {

void RegressionAnalyzerFullPaint(benchmark::State& st) {
    morvane::bench::FullPaint(st, morvane::Button::OpenRegressionAnalyzer);
}
BENCHMARK(RegressionAnalyzerFullPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
