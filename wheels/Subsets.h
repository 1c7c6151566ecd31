#pragma once
// Counting, ranking and listing the subsets of a set of places.
#include <array>
#include <bit>
#include <cstdint>

#include "wheels/WheelShape.h"

namespace morvane {

// n choose r for n up to 32; 0 when r is out of 0..n.
std::uint64_t Binomial(int n, int r);

// The colex rank of a set of up to kMostRanked places among the sets of its
// size: a number in 0..Binomial(numbers, size)-1, different for every set. A
// table for each ten places makes it three lookups.
inline constexpr int kMostRanked = 8;
class SubsetRanker {
public:
    static const SubsetRanker& Shared();
    std::uint32_t Rank(Line set) const {
        const Line low = set & kChunkMask, middle = (set >> kChunk) & kChunkMask;
        const int below = placesIn_[low];
        return table_[0][low][0] + table_[1][middle][below] + table_[2][set >> (2 * kChunk)][below + placesIn_[middle]];
    }

private:
    SubsetRanker();
    static constexpr int kChunk = 10, kChunks = 3, kMostBelow = kMostRanked;
    static constexpr Line kChunkMask = (Line{1} << kChunk) - 1;
    // table_[c][bits][below]: what the places `bits` of chunk c add when
    // `below` places of the set lie under the chunk.
    std::array<std::array<std::array<std::uint32_t, kMostBelow + 1>, 1 << kChunk>, kChunks> table_{};
    // The places in each chunk value: a table, as the processor's own count
    // is not assumed.
    std::array<std::uint8_t, 1 << kChunk> placesIn_{};
};

// Calls f(subset) for every subset of `set` with `size` places, in no
// particular order that callers may rely on.
template <class F>
void ForEachSubset(Line set, int size, F&& f) {
    std::array<Line, 32> bits{};
    int n = 0;
    for (Line s = set; s != 0; s &= s - 1) bits[n++] = s & -s;
    if (size < 0 || size > n) return;
    if (size == 0) {
        f(Line{0});
        return;
    }
    std::array<int, 32> pick{};
    for (int i = 0; i < size; ++i) pick[i] = i;
    for (;;) {
        Line subset = 0;
        for (int i = 0; i < size; ++i) subset |= bits[pick[i]];
        f(subset);
        int i = size - 1;
        while (i >= 0 && pick[i] == n - size + i) --i;
        if (i < 0) return;
        ++pick[i];
        for (int j = i + 1; j < size; ++j) pick[j] = pick[j - 1] + 1;
    }
}

// The next larger set with as many places (Gosper's step); past the last
// set of places below `numbers`, a set with a place at or above it.
inline Line NextSubset(Line set) {
    const Line lowest = set & -set;
    const Line ripple = set + lowest;
    return ripple | (((set ^ ripple) >> 2) / lowest);
}

}  // namespace morvane
