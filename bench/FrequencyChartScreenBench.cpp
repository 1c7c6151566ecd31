/*
 * Times full repaints of the frequency chart, reached by two clicks because its date screen has to
 * open first.
 */
#include "BenchProgram.h"
#include "resources/CommandIds.h"

namespace {

void BM_FrequencyChartScreenPaint(benchmark::State& st) {
    morvane::bench::BenchFullPaint(
        st, {morvane::Button::OpenFrequencyChartDate, morvane::Button::OpenSubScreen});
}
BENCHMARK(BM_FrequencyChartScreenPaint)->Arg(0)->Arg(1)->ArgName("longHistory")->Unit(benchmark::kMicrosecond);

}  // namespace
