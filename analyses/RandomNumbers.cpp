/*
 * Draws sets of distinct numbers with a Mersenne Twister, seeded from entropy or from a given
 * value, and sorts such a set in place. The engine is kept between calls, so a new set continues
 * the random sequence instead of restarting it.
 */
#include "analyses/RandomNumbers.h"

#include <chrono>

namespace morvane {
namespace {

std::mt19937 EngineFromEntropy() {
    std::random_device device;
    const auto now = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    std::seed_seq seeds{device(), device(), device(), device(), device(), device(), device(), device(),
                        static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32)};
    return std::mt19937(seeds);
}

std::mt19937 EngineFromSeed(std::uint64_t seed) {
    // Both halves are passed because seed_seq keeps only 32 bits of each value.
    std::seed_seq seeds{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
    return std::mt19937(seeds);
}

}  // namespace

RandomSetGenerator::RandomSetGenerator() : engine_(EngineFromEntropy()) {}

RandomSetGenerator::RandomSetGenerator(std::uint64_t seed) : engine_(EngineFromSeed(seed)) {}

// A repeated number is drawn again, which leaves every set of seven equally
// likely.
NumberSet RandomSetGenerator::GenerateRandomSet(const GameShape& game) {
    std::uniform_int_distribution<int> draw(0, game.numbers - 1);
    NumberSet set{};
    for (int i = 0; i < game.drawn;) {
        set[i] = draw(engine_) + 1;
        bool repeated = false;
        // After 5 and 12, another 5 matches at k = 0, so i stays at 2 and the slot is overwritten.
        // The game needs at least as many numbers as it draws, or this loop cannot end.
        for (int k = 0; k < i; ++k) repeated |= set[k] == set[i];
        if (!repeated) ++i;
    }
    return set;
}

void SortRandomSet(NumberSet& set, int count) {
    for (int i = 0; i < count - 1; ++i)
        for (int k = i + 1; k < count; ++k)
            if (set[i] > set[k]) std::swap(set[i], set[k]);
}

}  // namespace morvane
