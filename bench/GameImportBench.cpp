// Lotto Max and Lotto 6/49: a whole life's official file imported.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "exchange/ImportPlan.h"
#include "exchange/ResultsFile.h"
#include "history/HistoryDatabase.h"
#include "support/OfficialFiles.h"
#include "support/TempDir.h"

namespace morvane {
namespace {

// The files run to 2026-12-22 and are read on the day after.
constexpr const char* kLastDay = "2026-12-22";
constexpr const char* kToday = "2026-12-23";

const Game& GameOfArg(const benchmark::State& st) {
    return GameOf(st.range(0) == 0 ? GameId::Max : GameId::Lotto649);
}

// Reading, checking and merging the file into the game's empty history.
void BM_GameImportPlan(benchmark::State& st) {
    const Game& game = GameOfArg(st);
    const std::string text = testing::WholeLifeFile(game, kLastDay).text;
    const DrawHistory empty = StartingHistory(game.id);
    for (auto _ : st) {
        const ImportPlan plan = PlanImport(empty, ParseResults(text, {.today = kToday}));
        if (!plan.problems.empty()) st.SkipWithError(plan.problems[0].text.c_str());
        benchmark::DoNotOptimize(plan.history.TotalDraws);
    }
    st.SetLabel(game.name);
}
BENCHMARK(BM_GameImportPlan)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The whole import: the file read and merged, then its history file written and synced.
void BM_GameWholeImport(benchmark::State& st) {
    const Game& game = GameOfArg(st);
    const testing::TempDir folder;
    const std::string path = folder.File(game.fileName);
    const std::string text = testing::WholeLifeFile(game, kLastDay).text;
    const DrawHistory empty = StartingHistory(game.id);
    for (auto _ : st) {
        st.PauseTiming();
        std::filesystem::remove(path);
        st.ResumeTiming();
        const ImportPlan plan = PlanImport(empty, ParseResults(text, {.today = kToday}));
        const SaveResult result = ReplaceHistoryInDatabase(path, empty, plan.history);
        if (result.status != SaveResult::Status::Saved) st.SkipWithError(result.problem.c_str());
    }
    st.SetLabel(game.name);
}
BENCHMARK(BM_GameWholeImport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvane
