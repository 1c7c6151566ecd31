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
    SaveDrawToDatabase(path, h, 0);
    const Draw a{{1, 2, 3, 4, 5, 6, 7, 8}}, b{{9, 10, 11, 12, 13, 14, 15, 16}};
    bool flip = false;
    for (auto _ : st) {
        SaveDraw(h, 142, (flip = !flip) ? a : b);
        const std::string error = SaveDrawToDatabase(path, h, 142);
        if (!error.empty()) st.SkipWithError(error.c_str());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveChangedDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace morvane
