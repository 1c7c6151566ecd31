#pragma once
// The exhaustive check of a wheel: every way the drawn numbers can fall among
// the chosen ones is tried against every line.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "wheels/WheelShape.h"

namespace morvane {

struct WheelProof {
    std::optional<std::size_t> wrongLine;  // a line that is not lineSize of the chosen places
    std::optional<Line> missed;            // the first drawn set (colex order) no line meets well enough
    std::uint64_t drawnSets = 0;           // the ways `drawn` numbers can fall among the chosen
    std::uint64_t better = 0;              // of those, the ones a line meets in more than `matches`
    bool Holds() const { return !wrongLine && !missed; }
};

// Each drawn set tried against the lines, or each line marking the sets it
// meets; by default whichever costs less for this wheel.
enum class ProofMethod { Cheaper, EachSet, EachLine };

WheelProof ProveWheel(const WheelShape& shape, const Lines& lines, ProofMethod method = ProofMethod::Cheaper);

// What is wrong with a wheel that does not hold, in the chosen numbers
// (`numbers[place]`): the line or the drawn numbers it misses.
std::string ProofProblem(const WheelShape& shape, const WheelProof& proof, const Lines& lines,
                         const std::vector<int>& numbers);

// The chosen numbers at the places of `set`, ascending when `numbers` is.
std::vector<int> NumbersOf(Line set, const std::vector<int>& numbers);

}  // namespace morvane
