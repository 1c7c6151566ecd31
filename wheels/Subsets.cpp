/*
 * Fills the tables behind counting and ranking once, on first use, and shares them from then on.
 */
#include "wheels/Subsets.h"

namespace morvane {

std::uint64_t Binomial(int n, int r) {
    static const auto table = [] {
        std::array<std::array<std::uint64_t, 33>, 33> c{};
        for (int i = 0; i <= 32; ++i) {
            c[i][0] = 1;
            for (int j = 1; j <= i; ++j) c[i][j] = c[i - 1][j - 1] + (j < i ? c[i - 1][j] : 0);
        }
        return c;
    }();
    // Callers can rely on the 0: a sum over impossible splits simply gains nothing.
    if (n < 0 || n > 32 || r < 0 || r > n) return 0;
    return table[n][r];
}

const SubsetRanker& SubsetRanker::Shared() {
    static const SubsetRanker ranker;
    return ranker;
}

SubsetRanker::SubsetRanker() {
    for (Line bits = 0; bits < (Line{1} << kChunk); ++bits) placesIn_[bits] = static_cast<std::uint8_t>(std::popcount(bits));
    for (int chunk = 0; chunk < kChunks; ++chunk)
        for (Line bits = 0; bits < (Line{1} << kChunk); ++bits)
            for (int below = 0; below <= kMostBelow; ++below) {
                std::uint64_t sum = 0;
                int index = below;
                // Adds Binomial(place, i) for the set's i-th place from below, starting at i =
                // below + 1. Places 0, 2 and 3 give 0 + 1 + 1 = 2, the third rank after {0,1,2}
                // and {0,1,3}.
                for (int b = 0; b < kChunk; ++b)
                    if (bits & Bit(b)) sum += Binomial(chunk * kChunk + b, ++index);
                table_[chunk][bits][below] = static_cast<std::uint32_t>(sum);
            }
}

}  // namespace morvane
