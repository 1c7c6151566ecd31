// 1,000 saved Lotto Max tickets of three lines each: their records over the
// game's whole life, MAXMILLIONS draws included, and the check against the
// one new draw of an import or an entry, with that date's MAXMILLIONS draws.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <vector>

#include "report/TicketRecord.h"
#include "report/TicketWins.h"
#include "support/GameHistories.h"

namespace morvane {
namespace {

constexpr int kPlays = 1000;
constexpr const char* kLastDay = "2026-12-22";

// Every draw of Lotto Max to 2026-12-22; a third of them with 1..12 MAXMILLIONS draws.
const DrawHistory& WholeLife() {
    static const DrawHistory h = [] {
        DrawHistory main = testing::WholeLifeHistory(GameId::Max, kLastDay);
        const GameCalendar& calendar = GameCalendar::Of(GameId::Max);
        std::mt19937 random(29);
        std::vector<ExtraDraw> extras;
        for (int d = 0; d < main.TotalDraws; ++d) {
            if (random() % 3 != 0) continue;
            const int count = 1 + static_cast<int>(random() % 12);
            for (int s = 1; s <= count; ++s) {
                const std::vector<int> numbers = testing::PickNumbers(random, calendar.ShapeOf(d).numbers, 7, 7);
                Draw n;
                for (int p = 0; p < 7; ++p) n[p + 1] = static_cast<std::uint8_t>(numbers[static_cast<std::size_t>(p)]);
                extras.push_back({d, s, n});
            }
        }
        return GameHistory(GameId::Max, std::move(main.DrawArchive), {}, std::move(extras));
    }();
    return h;
}

// Plays of three lines of 1..49, from the first draw on, so that every draw is checked.
std::vector<SavedTicket> RandomPlays() {
    std::mt19937 random(17);
    std::vector<int> all(49);
    std::iota(all.begin(), all.end(), 1);
    std::vector<SavedTicket> tickets;
    for (int i = 0; i < kPlays; ++i) {
        SavedTicket t{"Lotto Max", "Play " + std::to_string(i + 1), {}, "2009-09-25", "", ""};
        std::set<int> numbers;
        for (int line = 0; line < 3; ++line) {
            std::shuffle(all.begin(), all.end(), random);
            std::vector<int> picked(all.begin(), all.begin() + 7);
            std::sort(picked.begin(), picked.end());
            numbers.insert(picked.begin(), picked.end());
            t.lines.push_back(std::move(picked));
        }
        t.numbers.assign(numbers.begin(), numbers.end());
        tickets.push_back(std::move(t));
    }
    return tickets;
}

void BM_MaxPlaysWholeHistory(benchmark::State& st) {
    const DrawHistory& h = WholeLife();
    const std::vector<SavedTicket> tickets = RandomPlays();
    for (auto _ : st) {
        const TicketRecords records(h);
        std::size_t wins = 0;
        for (const SavedTicket& t : tickets) {
            const TicketRecord r = records.Of(t);
            wins += r.result.wins.size() + r.extraWins.size();
        }
        benchmark::DoNotOptimize(wins);
    }
    st.SetItemsProcessed(st.iterations() * kPlays);
    st.SetLabel(std::to_string(h.TotalDraws) + " draws, " + std::to_string(h.ExtraDraws.size()) + " MAXMILLIONS");
}
BENCHMARK(BM_MaxPlaysWholeHistory)->Unit(benchmark::kMillisecond);

// The last draw that has MAXMILLIONS draws, as an import or an entry brings it.
void BM_MaxPlaysNewDraw(benchmark::State& st) {
    const DrawHistory& h = WholeLife();
    const std::vector<SavedTicket> tickets = RandomPlays();
    const std::vector<int> fresh{h.ExtraDraws.back().draw};
    const auto [first, last] = ExtraDrawsOf(h, {fresh[0], fresh[0]});
    for (auto _ : st) {
        const std::vector<TicketWin> wins = WinsOnDraws(h, tickets, fresh);
        benchmark::DoNotOptimize(wins.data());
    }
    st.SetItemsProcessed(st.iterations() * kPlays);
    st.SetLabel(std::to_string(last - first) + " MAXMILLIONS draws on its date");
}
BENCHMARK(BM_MaxPlaysNewDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace morvane
