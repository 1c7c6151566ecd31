/*
 * Times full repaints of the screen reached by two clicks in order: OpenTrendGraphDate, then
 * OpenSubScreen on the screen it opens.
 */
#include "BenchProgram.h"
#include "resources/CommandIds.h"

namespace {

void BM_TrendGraphScreenPaint(benchmark::State& st) {
    morvane::bench::BenchFullPaint(
        st, {morvane::Button::OpenTrendGraphDate, morvane::Button::OpenSubScreen});
}
BENCHMARK(BM_TrendGraphScreenPaint)->Arg(0)->Arg(1)->ArgName("longHistory")->Unit(benchmark::kMicrosecond);

}  // namespace
