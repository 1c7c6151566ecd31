#include "analyses/RandomNumbers.h"

#include <chrono>
#include <ctime>
#include <random>

namespace morvane {

std::uint32_t TimeOfDaySeed() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto hundredths =
        duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000 / 10;
    return static_cast<std::uint32_t>(
        ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 100 + hundredths);
}

NumberSet GenerateRandomSet(std::uint32_t seed) {
    std::minstd_rand engine(seed);
    std::uniform_int_distribution<int> draw(0, 46);
    NumberSet set{};
    for (int i = 0; i < 7;) {
        set[i] = draw(engine) + 1;
        bool repeated = false;
        for (int k = 0; k < i; ++k) repeated |= set[k] == set[i];
        if (!repeated) ++i;
    }
    return set;
}

NumberSet GenerateRandomSet() { return GenerateRandomSet(TimeOfDaySeed()); }

void SortRandomSet(NumberSet& set) {
    for (int i = 0; i < 6; ++i)
        for (int k = i + 1; k < 7; ++k)
            if (set[i] > set[k]) std::swap(set[i], set[k]);
}

}  // namespace morvane
