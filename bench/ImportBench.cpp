#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "exchange/ImportPlan.h"
#include "exchange/ResultsFile.h"
#include "history/HistoryDatabase.h"
#include "support/ResultsFiles.h"
#include "support/TempDir.h"

namespace morvane {
namespace {

// The largest history runs to 2084: its file is read as if that day had come.
constexpr const char* kLastDrawDay = "2084-02-04";

// Reading, checking and merging a results file of range(0) draws into the
// built-in history.
void BM_ParseCheckMerge(benchmark::State& st) {
    const std::string text = testing::SyntheticResultsFile(static_cast<int>(st.range(0)));
    const DrawHistory current = InitialHistory();
    for (auto _ : st) {
        const ImportPlan plan = PlanImport(current, ParseResults(text, {}, kLastDrawDay));
        if (!plan.problems.empty()) st.SkipWithError(plan.problems[0].text.c_str());
        benchmark::DoNotOptimize(plan.history.TotalDraws);
    }
}
BENCHMARK(BM_ParseCheckMerge)->Arg(798)->Arg(kMaxTotalDraws)->Unit(benchmark::kMillisecond);

// The whole import: the file read and merged, then written in place of the
// saved history and synced to disk.
void BM_WholeImport(benchmark::State& st) {
    const testing::TempDir folder;
    const std::string path = folder.File("history.sqlite");
    const std::string text = testing::SyntheticResultsFile(static_cast<int>(st.range(0)));
    for (auto _ : st) {
        st.PauseTiming();
        std::filesystem::remove(path);
        st.ResumeTiming();
        const DrawHistory current = InitialHistory();
        const ImportPlan plan = PlanImport(current, ParseResults(text, {}, kLastDrawDay));
        const SaveResult result = ReplaceHistoryInDatabase(path, current, plan.history);
        if (result.status != SaveResult::Status::Saved) st.SkipWithError(result.problem.c_str());
    }
}
BENCHMARK(BM_WholeImport)->Arg(798)->Arg(kMaxTotalDraws)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvane
