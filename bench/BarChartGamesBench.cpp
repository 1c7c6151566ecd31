// Full paints of the bar charts on each game's made-up whole-life history
// (about 1,300 Lotto Max and 4,400 Lotto 6/49 draws) beside Lotto Super 7's
// shipped one.
#include "BenchProgram.h"
#include "resources/CommandIds.h"
#include "support/GameHistories.h"

namespace morvane {
namespace {

constexpr GameId kGames[] = {GameId::Super7, GameId::Max, GameId::Lotto649};

// Arg: the game's index in kGames. `clicks` open the screen.
void PaintOnGame(benchmark::State& st, std::initializer_list<int> clicks) {
    bench::BenchProgram p;
    const GameId game = kGames[st.range(0)];
    if (game != GameId::Super7) p.state.history = testing::WholeLifeHistory(game);
    for (int id : clicks) {
        p.app->Click(p.Screen(), id);
        p.Screen().FlushPaint();
    }
    for (auto _ : st) bench::PaintWhole(p.Screen());
    st.counters["draws"] = p.state.history.TotalDraws;
}

void BM_GameFrequencyPaint(benchmark::State& st) { PaintOnGame(st, {Button::OpenFrequencyAnalyzer}); }
void BM_GameConjunctionPaint(benchmark::State& st) { PaintOnGame(st, {Button::OpenConjunctionAnalyzer}); }
void BM_GameOverduePaint(benchmark::State& st) { PaintOnGame(st, {Button::OpenOverdueChart}); }
void BM_GameFrequencyChartPaint(benchmark::State& st) {
    PaintOnGame(st, {Button::OpenFrequencyChartDate, Button::OpenSubScreen});
}
BENCHMARK(BM_GameFrequencyPaint)->DenseRange(0, 2)->ArgName("game")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameConjunctionPaint)->DenseRange(0, 2)->ArgName("game")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameOverduePaint)->DenseRange(0, 2)->ArgName("game")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrequencyChartPaint)->DenseRange(0, 2)->ArgName("game")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace morvane
