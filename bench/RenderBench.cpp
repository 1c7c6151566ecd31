#include <benchmark/benchmark.h>

#include "app/ScreenRegistry.h"
#include "app/ScreenRender.h"
#include "app/StartUp.h"
#include "screens/analyses/RandomSet.h"

namespace morvane {
namespace {

// The start-up state from an empty data folder: the built-in history.
SharedState StartUp() {
    SharedState state;
    PrepareSharedState(state);
    RandomSetOf(state).set = {3, 9, 17, 25, 33, 41, 47};
    return state;
}

// A fresh program clicked to the screen, painted and grabbed.
void BM_RenderImage(benchmark::State& st, const ScreenEntry* screen) {
    const SharedState startUp = StartUp();
    for (auto _ : st) benchmark::DoNotOptimize(RenderScreen(startUp, *screen, {}).constBits());
}

// The same, encoded as PNG.
void BM_RenderPng(benchmark::State& st, const ScreenEntry* screen) {
    const SharedState startUp = StartUp();
    for (auto _ : st) benchmark::DoNotOptimize(PngBytes(RenderScreen(startUp, *screen, {})).size());
}

const bool registered = [] {
    for (const ScreenEntry& s : ScreenEntries()) {
        benchmark::RegisterBenchmark((std::string("BM_RenderImage/") + s.render.name).c_str(),
                                     BM_RenderImage, &s)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("BM_RenderPng/") + s.render.name).c_str(), BM_RenderPng,
                                     &s)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace morvane
