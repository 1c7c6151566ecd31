#include "wheels/GreedyWheel.h"

#include <bit>

namespace morvane {
namespace {

// The lowest `lineSize` places of `set`, or all of them and the lowest
// places outside it: at least `matches` of the set's, so the line meets it.
Line QuickLine(const WheelShape& shape, Line set) {
    Line line = 0;
    for (Line s = set; s != 0 && std::popcount(line) < shape.lineSize; s &= s - 1) line |= s & -s;
    for (int place = 0; std::popcount(line) < shape.lineSize; ++place) line |= Bit(place);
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
    while (coverage.UncoveredCount() > 0) coverage.Add(QuickLine(shape, coverage.Uncovered(0)));
    return coverage;
}

}  // namespace morvane
