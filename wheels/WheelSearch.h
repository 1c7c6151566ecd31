#pragma once
// The search for a small wheel: the greedy start, then annealing chains on
// every core, one line fewer each time one of them meets every drawn set.
//
// The chains run in rounds of a fixed number of moves; between rounds the
// lowest-numbered chain that succeeded hands its wheel to all. So the wheel
// found depends only on the seed, the number of chains and the rounds run:
// the clock decides how many rounds there are, never what one does.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "wheels/Annealer.h"
#include "wheels/LowerBound.h"
#include "wheels/WheelShape.h"

namespace morvane {

struct SearchSettings {
    double seconds = 10;           // the time allowed, the greedy start included (see SearchWheel)
    std::uint64_t seed = 1;
    int chains = 0;                // one a core this process may run on when 0
    std::optional<int> rounds;     // this many rounds, whatever the clock says
    // Set from another thread, stops the search within a few moves, or the
    // greedy start within a place weighed; the smallest wheel found by then
    // is the result, a greedy start cut short made whole by quick lines.
    const std::atomic<bool>* cancel = nullptr;
};

struct SearchProgress {
    std::size_t lines = 0;  // the smallest wheel so far
    std::uint64_t bound = 0;
    double seconds = 0;
};

struct SearchResult {
    Lines lines;
    std::size_t greedyLines = 0;
    WheelBound bound;
    double seconds = 0;
    std::uint64_t seed = 0;
    int chains = 0;
    int rounds = 0;
    bool cancelled = false;  // the search stopped at `cancel`
};

// Stops at the time allowed, after `rounds`, when cancelled, or when the wheel
// is as small as the lower bound. A greedy start still running at nine tenths
// of the time allowed stops there and is made whole by quick lines, the tenth
// left for them and for the proof; a start cut short is not annealed.
// `progress` is called between rounds, on the calling thread.
SearchResult SearchWheel(const WheelShape& shape, const SearchSettings& settings,
                         const std::function<void(const SearchProgress&)>& progress = {});

}  // namespace morvane
