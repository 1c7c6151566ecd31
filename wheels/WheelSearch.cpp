#include "wheels/WheelSearch.h"

#include <algorithm>
#include <atomic>
#include <barrier>
#include <chrono>
#include <climits>
#include <optional>
#include <thread>
#include <vector>

#include "text/UsableCores.h"
#include "wheels/GreedyWheel.h"

namespace morvane {
namespace {

using Clock = std::chrono::steady_clock;
constexpr double kGreedyShare = 0.9;

// Threads that run one job each per round, the calling thread as number 0.
class Crew {
public:
    explicit Crew(int size) : start_(size), finish_(size) {
        for (int i = 1; i < size; ++i) threads_.emplace_back([this, i] { Serve(i); });
    }
    ~Crew() {
        quit_ = true;
        start_.arrive_and_wait();
        for (std::thread& t : threads_) t.join();
    }
    Crew(const Crew&) = delete;
    Crew& operator=(const Crew&) = delete;

    void Run(const std::function<void(int)>& job) {
        job_ = &job;
        start_.arrive_and_wait();
        job(0);
        finish_.arrive_and_wait();
    }

private:
    void Serve(int i) {
        for (;;) {
            start_.arrive_and_wait();
            if (quit_) return;
            (*job_)(i);
            finish_.arrive_and_wait();
        }
    }

    std::barrier<> start_, finish_;
    std::vector<std::thread> threads_;
    const std::function<void(int)>* job_ = nullptr;
    bool quit_ = false;
};

std::uint64_t ChainSeed(std::uint64_t seed, int chain) {
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ULL * static_cast<std::uint64_t>(chain + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Moves a round, from what a move costs for this shape and size: a round
// takes some milliseconds whatever the wheel, and far longer than a chain
// takes to start from another's wheel.
std::uint64_t RoundMoves(const WheelShape& shape, std::size_t lines) {
    const double work = std::max(5e6, 10.0 * static_cast<double>(Binomial(shape.numbers, shape.drawn)));
    const double touched = static_cast<double>(Binomial(shape.lineSize - 1, shape.matches - 1) *
                                               Binomial(shape.numbers - shape.lineSize - 1, shape.drawn - shape.matches));
    const double perMove = static_cast<double>(lines) + 8 * touched;
    return static_cast<std::uint64_t>(std::clamp(work / perMove, 500.0, 1e5));
}

// Each chain keeps a table of the drawn sets, and for a moment a second as
// large when it takes over another's wheel: on the largest shapes the chains
// are as many as keep those tables within this.
constexpr std::size_t kChainTablesBytes = std::size_t{320} << 20;
int MostChains(const WheelShape& shape) {
    return static_cast<int>(std::max<std::size_t>(1, kChainTablesBytes / (2 * Coverage::TableBytes(shape))));
}

void LowerToFirst(std::atomic<int>& first, int chain) {
    int seen = first.load();
    while (chain < seen && !first.compare_exchange_weak(seen, chain)) {
    }
}

}  // namespace

SearchResult SearchWheel(const WheelShape& shape, const SearchSettings& settings,
                         const std::function<void(const SearchProgress&)>& progress) {
    const Clock::time_point begin = Clock::now();
    const Clock::time_point deadline =
        begin + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(settings.seconds));
    auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - begin).count(); };
    const bool timed = !settings.rounds;

    SearchResult result;
    result.seed = settings.seed;
    result.bound = LowerBound(shape);
    result.chains = settings.chains > 0 ? settings.chains : static_cast<int>(UsableCores());
    result.chains = std::min(result.chains, MostChains(shape));
    const auto cancelled = [&] { return settings.cancel && settings.cancel->load(std::memory_order_relaxed); };
    // The greedy start leaves the last share of the time for meeting the sets
    // it has not met yet, and for the proof after the search.
    const Clock::time_point greedyDeadline =
        begin + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kGreedyShare * settings.seconds));
    bool greedyCut = false;
    // Kept until the chains are made from it, each on its own thread in the
    // first round: a chain's first line dropped weighs every line's sets.
    std::optional<Coverage> greedy = GreedyWheel(shape, [&] {
        return greedyCut = cancelled() || (timed && Clock::now() >= greedyDeadline);
    });
    result.greedyLines = greedy->CurrentLines().size();
    Lines best = greedy->CurrentLines();
    result.cancelled = greedyCut && cancelled();
    const std::size_t floor = result.bound.lines;

    // A start cut short leaves no time to improve it.
    if (!greedyCut && best.size() > floor) {
        std::vector<std::optional<Annealer>> chains(static_cast<std::size_t>(result.chains));
        std::vector<RunEnd> ends(chains.size());
        // The lowest chain to reach the floor: those above it may stop.
        std::atomic<int> atFloor{INT_MAX};
        std::uint64_t moves = RoundMoves(shape, best.size());
        // Chains with no wheel as small as the best start from it.
        std::vector<char> behind(chains.size(), 0);
        const std::function<void(int)> round = [&](int i) {
            const std::function<bool()> stop = [&] {
                return atFloor.load(std::memory_order_relaxed) < i || (timed && Clock::now() >= deadline) || cancelled();
            };
            std::optional<Annealer>& chain = chains[static_cast<std::size_t>(i)];
            if (!chain) chain.emplace(*greedy, ChainSeed(settings.seed, i), ChainSchedule(i));
            // A chain stopped here stays behind; the search ends on a stopped round.
            if (behind[i] && !chain->StartBelow(best, stop)) {
                ends[i] = RunEnd::Stopped;
                return;
            }
            ends[i] = chain->Run(moves, floor, stop);
            if (ends[i] == RunEnd::AtFloor) LowerToFirst(atFloor, i);
        };
        Crew crew(result.chains);
        while (settings.rounds ? result.rounds < *settings.rounds : Clock::now() < deadline) {
            atFloor = INT_MAX;
            crew.Run(round);
            greedy.reset();
            ++result.rounds;
            if (cancelled()) {
                result.cancelled = true;
                break;
            }
            // A round that the clock cut short is not used: its outcome
            // would depend on the time each chain had.
            const int decided = std::min(atFloor.load(), result.chains);
            if (std::any_of(ends.begin(), ends.begin() + decided, [](RunEnd e) { return e == RunEnd::Stopped; }))
                break;
            // The smallest wheel, the lowest chain's on a tie, goes to every
            // chain that has none as small.
            int leader = 0;
            for (int i = 1; i < decided; ++i)
                if (chains[i]->Smallest().size() < chains[leader]->Smallest().size()) leader = i;
            if (decided < result.chains) leader = decided;
            if (chains[leader]->Smallest().size() < best.size()) {
                best = chains[leader]->Smallest();
                moves = RoundMoves(shape, best.size());
            }
            if (best.size() <= floor) break;
            for (std::size_t i = 0; i < chains.size(); ++i) behind[i] = chains[i]->Smallest().size() > best.size();
            if (progress) progress({best.size(), floor, elapsed()});
        }
    }
    result.lines = best;
    // In the order of their numbers: the line with the lowest number that
    // the other lacks comes first.
    std::sort(result.lines.begin(), result.lines.end(), [](Line a, Line b) {
        const Line differ = a ^ b;
        return (differ & -differ & a) != 0;
    });
    result.seconds = elapsed();
    return result;
}

}  // namespace morvane
