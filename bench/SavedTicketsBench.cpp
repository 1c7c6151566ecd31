// 1,000 saved tickets checked against the longest history (4,679 draws) and
// against the one new draw of an import or an entry.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "history/HistoryDatabase.h"
#include "history/TicketStore.h"
#include "report/TicketRecord.h"
#include "report/TicketWins.h"
#include "support/TempDir.h"
#include "support/TestHistories.h"

namespace morvane {
namespace {

constexpr int kSavedTickets = 1000;

std::vector<SavedTicket> RandomSavedTickets() {
    std::mt19937 random(17);
    std::vector<int> all(47);
    std::iota(all.begin(), all.end(), 1);
    std::vector<SavedTicket> tickets;
    for (int i = 0; i < kSavedTickets; ++i) {
        std::shuffle(all.begin(), all.end(), random);
        std::vector<int> numbers(all.begin(), all.begin() + 7);
        std::sort(numbers.begin(), numbers.end());
        tickets.push_back({"Lotto Super 7", "Ticket " + std::to_string(i + 1), numbers, "1994-06-10", "", ""});
    }
    return tickets;
}

// Every ticket's record: each draw of its span, the stand-ins left out.
void BM_SavedTicketsWholeHistory(benchmark::State& st) {
    const DrawHistory h = testing::MadeUpHistory(kMaxTotalDraws);
    const std::vector<SavedTicket> tickets = RandomSavedTickets();
    for (auto _ : st) {
        const TicketRecords records(h);
        int wins = 0;
        for (const SavedTicket& t : tickets) wins += static_cast<int>(records.Of(t).result.wins.size());
        benchmark::DoNotOptimize(wins);
    }
    st.SetItemsProcessed(st.iterations() * kSavedTickets);
}
BENCHMARK(BM_SavedTicketsWholeHistory)->Unit(benchmark::kMillisecond);

// The check after an import or an entry of one draw.
void BM_SavedTicketsNewDraw(benchmark::State& st) {
    const DrawHistory h = testing::MadeUpHistory(kMaxTotalDraws);
    const std::vector<SavedTicket> tickets = RandomSavedTickets();
    const std::vector<int> fresh{kMaxTotalDraws - 1};
    for (auto _ : st) {
        const std::vector<TicketWin> wins = WinsOnDraws(h, tickets, fresh);
        benchmark::DoNotOptimize(wins.data());
    }
    st.SetItemsProcessed(st.iterations() * kSavedTickets);
}
BENCHMARK(BM_SavedTicketsNewDraw)->Unit(benchmark::kMicrosecond);

// The same with the file read first, as the window does after a save: the
// draws and the 1,000 tickets, every row checked.
void BM_SavedTicketsNewDrawFromFile(benchmark::State& st) {
    testing::TempDir dir;
    const std::string path = dir.File("history.sqlite");
    const DrawHistory h = testing::MadeUpHistory(kMaxTotalDraws);
    ReplaceHistoryInDatabase(path, InitialHistory(), h);
    ImportTickets(path, LottoSuper7Game(), RandomSavedTickets());
    const std::vector<int> fresh{kMaxTotalDraws - 1};
    for (auto _ : st) {
        const LoadedHistory file = ReadHistoryDatabase(path, GameId::Super7);
        const std::vector<TicketWin> wins = WinsOnDraws(file.history, file.tickets, fresh);
        benchmark::DoNotOptimize(wins.data());
    }
}
BENCHMARK(BM_SavedTicketsNewDrawFromFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvane
