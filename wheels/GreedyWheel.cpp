/*
 * Builds a wheel by repeatedly making one full line and adding it to the coverage. Each line holds
 * enough places of the first uncovered set to meet it, so the uncovered count falls every round
 * and the loop ends.
 */
#include "wheels/GreedyWheel.h"

#include <bit>

namespace morvane {

Coverage GreedyWheel(const WheelShape& shape) {
    Coverage coverage(shape, {});
    while (coverage.UncoveredCount() > 0) {
        Line line = 0;
        // Takes the set's lowest places: from 0b101101 with matches 2 the line becomes 0b101.
        for (Line set = coverage.Uncovered(0); std::popcount(line) < shape.matches; set &= set - 1)
            line |= set & -set;
        while (std::popcount(line) < shape.lineSize) {
            int best = -1;
            std::size_t bestMet = 0;
            for (int place = 0; place < shape.numbers; ++place) {
                if (line & Bit(place)) continue;
                const std::size_t met = coverage.NewlyMet(line, place);
                // The first free place is taken even if it meets nothing new, so the line still
                // fills up.
                if (best < 0 || met > bestMet) {
                    best = place;
                    bestMet = met;
                }
            }
            line |= Bit(best);
        }
        coverage.Add(line);
    }
    return coverage;
}

}  // namespace morvane
