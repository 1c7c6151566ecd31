/*
 * Times full repaints of the screen that one click on OpenTrendGraphDate opens, on the shipped and
 * the long history.
 */
#include "BenchProgram.h"
#include "resources/CommandIds.h"

namespace {

void BM_GraphDateScreenPaint(benchmark::State& st) {
    morvane::bench::BenchFullPaint(st, {morvane::Button::OpenTrendGraphDate});
}
BENCHMARK(BM_GraphDateScreenPaint)->Arg(0)->Arg(1)->ArgName("longHistory")->Unit(benchmark::kMicrosecond);

}  // namespace
