/*
 * Times full repaints of the screen that one click on OpenSkippingHabit opens, on the shipped and
 * the long history.
 */
#include "BenchProgram.h"
#include "resources/CommandIds.h"

namespace {

void BM_SkippingHabitScreenPaint(benchmark::State& st) {
    morvane::bench::BenchFullPaint(st, {morvane::Button::OpenSkippingHabit});
}
BENCHMARK(BM_SkippingHabitScreenPaint)->Arg(0)->Arg(1)->ArgName("longHistory")->Unit(benchmark::kMicrosecond);

}  // namespace
