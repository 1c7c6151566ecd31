// The chance test on a 6/49-shaped history of 4,400 draws (6 of 1..49 and a
// bonus), as `report chance` works it out; the odds of every game; and the
// player's window from the menu to its first picture.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "BenchProgram.h"
#include "chance/IsItChance.h"
#include "chance/Odds.h"
#include "chance/PrizeGames.h"
#include "player/PlayerCommands.h"
#include "player/PlayerWindow.h"
#include "report/AnalysisReports.h"
#include "report/ReportFormats.h"
#include "resources/CommandIds.h"

namespace morvane {
namespace {

ChanceInput SixFortyNine(int draws) {
    std::mt19937 rng(649);
    std::array<std::uint8_t, 49> numbers;
    std::iota(numbers.begin(), numbers.end(), std::uint8_t{1});
    ChanceInput in{{{49, 6, true}}, {}, false};
    for (int i = 0; i < draws; ++i) {
        std::shuffle(numbers.begin(), numbers.end(), rng);
        ChanceDraw d;
        std::copy_n(numbers.begin(), 6, d.regular.begin());
        d.bonus = numbers[6];
        in.draws.push_back(d);
    }
    return in;
}

// Arg: 0 without the bonus, 1 with it.
void BM_ChanceTest649(benchmark::State& st) {
    ChanceInput in = SixFortyNine(4400);
    in.countBonus = st.range(0) == 1;
    for (auto _ : st) benchmark::DoNotOptimize(IsItChance(in).whole.p);
    st.counters["draws"] = 4400;
}
BENCHMARK(BM_ChanceTest649)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// `report chance` on the longest Lotto Super 7 history, as text.
void BM_ReportChance(benchmark::State& st) {
    const DrawHistory h = bench::LongHistory();
    const ReportSettings s{.bonusMode = BonusMode::Excluded, .period = 6};
    for (auto _ : st)
        benchmark::DoNotOptimize(FormatReport(ChanceTable(h, s), ReportFormat::Text).size());
    st.counters["draws"] = h.TotalDraws;
}
BENCHMARK(BM_ReportChance)->Unit(benchmark::kMillisecond);

void BM_OddsOfEveryEra(benchmark::State& st) {
    for (auto _ : st)
        for (const PrizeGame& g : PrizeGames())
            for (const PrizeEra& era : g.eras)
                benchmark::DoNotOptimize(OddsOf(era, g.linesPerPlay).anyPrize);
}
BENCHMARK(BM_OddsOfEveryEra)->Unit(benchmark::kMicrosecond);

// The Player menu's "Is It Chance?" to the window's first whole picture.
void BM_PlayerWindowOpen(benchmark::State& st) {
    bench::BenchProgram p;
    for (auto _ : st) {
        OpenPlayerWindow(*p.app, p.app->MainMenu(), Menu::IsItChance);
        PlayerWindow* w = FindPlayerWindow(*p.app);
        benchmark::DoNotOptimize(w->grab().width());
        st.PauseTiming();
        delete w;
        st.ResumeTiming();
    }
}
BENCHMARK(BM_PlayerWindowOpen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvane
