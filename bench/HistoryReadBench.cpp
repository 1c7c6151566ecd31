#include <benchmark/benchmark.h>

#include <string>

#include "history/HistoryDatabase.h"
#include "support/TempDir.h"
#include "support/TestHistories.h"

namespace morvane {
namespace {

// Reading a saved history of range(0) draws: the file opened and checked,
// every row read and validated, the working table built.
void BM_ReadSavedHistory(benchmark::State& st) {
    const testing::TempDir folder;
    const std::string path = folder.File("history.sqlite");
    const DrawHistory h = testing::MadeUpHistory(static_cast<int>(st.range(0)));
    if (ReplaceHistoryInDatabase(path, InitialHistory(), h).status != SaveResult::Status::Saved) {
        st.SkipWithError("the history was not saved");
        return;
    }
    for (auto _ : st) {
        const LoadedHistory loaded = ReadHistoryDatabase(path, GameId::Super7);
        if (loaded.status != LoadedHistory::Status::Loaded) st.SkipWithError(loaded.problem.c_str());
        benchmark::DoNotOptimize(loaded.history.TotalDraws);
    }
    st.SetItemsProcessed(st.iterations() * st.range(0));
}
BENCHMARK(BM_ReadSavedHistory)->Arg(143)->Arg(kMaxTotalDraws)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace morvane
