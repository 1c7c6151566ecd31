#include "wheels/GreedyWheel.h"

#include <bit>

namespace morvane {
namespace {

// The lowest `lineSize` places of `set`, or all of them and others from
// `first` on, round the numbers: at least `matches` of the set's, so the
// line meets it. Starting the others further on each line spreads them, as
// the lowest places every time would meet the same sets again and again.
Line QuickLine(const WheelShape& shape, Line set, std::size_t first) {
    Line line = 0;
    for (Line s = set; s != 0 && std::popcount(line) < shape.lineSize; s &= s - 1) line |= s & -s;
    for (std::size_t place = first; std::popcount(line) < shape.lineSize; ++place)
        line |= Bit(static_cast<int>(place % static_cast<std::size_t>(shape.numbers)));
    return line;
}

}  // namespace

Coverage GreedyWheel(const WheelShape& shape, const std::function<bool()>& stop) {
    Coverage coverage(shape, {});
    bool stopped = false;
    auto stopping = [&] { return stopped || (stopped = stop && stop()); };
    while (coverage.UncoveredCount() > 0 && !stopping()) {
        Line line = 0;
        for (Line set = coverage.Uncovered(0); std::popcount(line) < shape.matches; set &= set - 1)
            line |= set & -set;
        while (std::popcount(line) < shape.lineSize && !stopping()) {
            int best = -1;
            std::size_t bestMet = 0;
            for (int place = 0; place < shape.numbers; ++place) {
                if (line & Bit(place)) continue;
                const std::size_t met = coverage.NewlyMet(line, place);
                if (best < 0 || met > bestMet) {
                    best = place;
                    bestMet = met;
                }
            }
            line |= Bit(best);
        }
        if (stopped) break;
        coverage.Add(line);
    }
    while (coverage.UncoveredCount() > 0)
        coverage.Add(QuickLine(shape, coverage.Uncovered(0), coverage.CurrentLines().size()));
    return coverage;
}

}  // namespace morvane
