/*
 * Times full repaints of the entry date screen, over the shipped history (0) and the long one (1).
 */
#include "BenchProgram.h"
#include "resources/CommandIds.h"

namespace {

void BM_EntryDateScreenPaint(benchmark::State& st) {
    morvane::bench::BenchFullPaint(st, {morvane::Button::OpenEntryDate});
}
BENCHMARK(BM_EntryDateScreenPaint)->Arg(0)->Arg(1)->ArgName("longHistory")->Unit(benchmark::kMicrosecond);

}  // namespace
