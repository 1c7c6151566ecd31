/*
 * Times the two halves of a ticket check apart, over a made-up history of kMaxTotalDraws draws:
 * finding a ticket's wins with DrawMasks, and turning finished results into text or JSON with
 * CheckWriter. Both draw their tickets from one generator with a fixed seed. History, masks and
 * tickets are built before the timed loop, so their cost stays out of the figures.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "report/CheckFormats.h"
#include "report/TicketCheck.h"
#include "support/TestHistories.h"

namespace morvane {
namespace {

std::vector<Ticket> RandomTickets(int count) {
    std::mt19937 random(11);
    std::vector<int> all(47);
    std::iota(all.begin(), all.end(), 1);
    std::vector<Ticket> tickets(count);
    for (Ticket& t : tickets) {
        // The order is not reset between tickets: a shuffle of any permutation of 1..47 is still
        // one, so the first seven stay distinct.
        std::shuffle(all.begin(), all.end(), random);
        std::copy_n(all.begin(), 7, t.begin());
        std::sort(t.begin(), t.end());
    }
    return tickets;
}

// One ticket against every draw of the longest history: the masks' scan alone.
void BM_CheckTicketMasks(benchmark::State& st) {
    const DrawHistory h = testing::MadeUpHistory(kMaxTotalDraws);
    const DrawMasks masks(h);
    const std::vector<Ticket> tickets = RandomTickets(256);
    TicketResult r;
    std::size_t i = 0;
    for (auto _ : st) {
        masks.Check(tickets[i++ % tickets.size()], {0, kMaxTotalDraws - 1}, r);
        benchmark::DoNotOptimize(r.wins.data());
    }
    // An item here is a draw, not a ticket, so the rate reads as draws checked per second.
    st.SetItemsProcessed(st.iterations() * kMaxTotalDraws);
}
BENCHMARK(BM_CheckTicketMasks);

// One ticket's result written out, range(0) 0 for text, 1 for JSON.
void BM_CheckAppend(benchmark::State& st) {
    const DrawHistory h = testing::MadeUpHistory(kMaxTotalDraws);
    const DrawRange range{0, kMaxTotalDraws - 1};
    const DrawMasks masks(h);
    std::vector<TicketResult> results(64);
    const std::vector<Ticket> tickets = RandomTickets(64);
    // Checked ahead of the loop, so that only the writing is timed.
    for (std::size_t i = 0; i < results.size(); ++i) masks.Check(tickets[i], range, results[i]);
    const CheckWriter writer(st.range(0) == 1 ? CheckFormat::Json : CheckFormat::Text, range, GameOf(h.gameId));
    std::string out;
    std::size_t i = 0, bytes = 0;
    for (auto _ : st) {
        out.clear();
        writer.Append(results[i++ % results.size()], false, out);
        bytes += out.size();
        benchmark::DoNotOptimize(out.data());
    }
    st.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_CheckAppend)->Arg(0)->Arg(1);

}  // namespace
}  // namespace morvane
