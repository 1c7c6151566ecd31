/*
 * Times how long it takes to store one changed draw in a database filled beforehand. Each pass
 * copies the current history, changes draw 142 in the copy and hands both states to the save; the
 * copy then becomes the next pass's starting state.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "history/HistoryDatabase.h"
#include "history/SaveDraw.h"

namespace morvane {
namespace {

// One save of a changed draw: one transaction, synced to disk, in a
// database that holds the built-in history.
void BM_SaveChangedDraw(benchmark::State& st) {
    std::string folder = (std::filesystem::temp_directory_path() / "morvane-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        st.SkipWithError("no temporary folder");
        return;
    }
    const std::string path = folder + "/history.sqlite";
    DrawHistory h = InitialHistory();
    ReplaceHistoryInDatabase(path, h, h);
    const Draw a{{1, 2, 3, 4, 5, 6, 7, 8}}, b{{9, 10, 11, 12, 13, 14, 15, 16}};
    bool flip = false;
    for (auto _ : st) {
        DrawHistory after = h;
        // The first pass writes a, the second b, and so on, so that no pass saves the draw it
        // already holds.
        SaveDraw(after, 142, (flip = !flip) ? a : b);
        const SaveResult result = SaveDrawToDatabase(path, h, after, 142);
        if (result.status != SaveResult::Status::Saved) st.SkipWithError(result.problem.c_str());
        h = std::move(after);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveChangedDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace morvane
