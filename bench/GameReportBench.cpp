// Lotto 6/49's whole life: each analysis reported on its draws, 1,000
// tickets checked over all of them.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "exchange/ResultsFile.h"
#include "report/AnalysisReports.h"
#include "report/ReportFormats.h"
#include "report/ReportOptions.h"
#include "report/TicketCheckStream.h"
#include "support/OfficialFiles.h"

namespace morvane {
namespace {

// The draws from 1982-06-12 to 2026-12-22, read from the game's file.
const DrawHistory& Lotto649History() {
    static const DrawHistory h = [] {
        const ParsedResults parsed =
            ParseResults(testing::WholeLifeFile(GameOf(GameId::Lotto649), "2026-12-22").text, {.today = "2026-12-23"});
        std::vector<Draw> draws;
        for (const ResultRow& row : parsed.draws) draws.push_back(row.draw);
        return GameHistory(GameId::Lotto649, std::move(draws));
    }();
    return h;
}

// Each analysis worked out on Lotto 6/49's 4,478 draws and written as a
// table for the terminal (range(1) 0) or as JSON (1).
void BM_Report649(benchmark::State& st) {
    const DrawHistory& h = Lotto649History();
    const AnalysisInfo& info = ReportAnalyses()[static_cast<std::size_t>(st.range(0))];
    ReportRequest request{info.name, {}, {}, {}, {}};
    if (info.offers.date) request.date = "2000-01-01";
    const ReportChoice choice = ChooseReport(request, h.game, h.TotalDraws, h.gameId);
    if (!choice.info) st.SkipWithError(choice.error.c_str());
    const ReportFormat format = st.range(1) == 0 ? ReportFormat::Text : ReportFormat::Json;
    for (auto _ : st) {
        const std::string out = FormatReport(choice.info->make(h, choice.settings), format);
        benchmark::DoNotOptimize(out.data());
    }
    st.SetLabel(std::string(info.name) + (st.range(1) == 0 ? " text" : " json"));
}
BENCHMARK(BM_Report649)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(ReportAnalyses().size()) - 1, 1), {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// 1,000 tickets of six numbers checked over every 6/49 draw, the results
// written as text; range(0) threads, 0 for one a core.
void BM_Check649Tickets(benchmark::State& st) {
    const DrawHistory& h = Lotto649History();
    std::mt19937 random(649);
    std::string tickets;
    for (int t = 0; t < 1000; ++t) {
        for (int n : testing::PickNumbers(random, 49, 6, 6)) tickets += std::to_string(n) + ' ';
        tickets += '\n';
    }
    std::size_t bytes = 0;
    for (auto _ : st) {
        const StreamedCheck checked =
            CheckTicketStream(h, {0, h.TotalDraws - 1}, CheckFormat::Text, ReadFromText(tickets),
                              [&bytes](std::string_view text) { bytes += text.size(); },
                              static_cast<unsigned>(st.range(0)));
        if (checked.tickets != 1000) st.SkipWithError(checked.error.c_str());
    }
    benchmark::DoNotOptimize(bytes);
}
BENCHMARK(BM_Check649Tickets)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvane
