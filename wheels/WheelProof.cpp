#include "wheels/WheelProof.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "wheels/LowerBound.h"
#include "wheels/Subsets.h"

namespace morvane {
namespace {

// The right count of bits is not enough: of 5 numbers, 100011 has three bits, but its highest is
// place 5, past the last place 4.
bool WellFormed(const WheelShape& shape, Line line) {
    return std::popcount(line) == shape.lineSize && (line & ~AllPlaces(shape.numbers)) == 0;
}

// By rank, the drawn sets that some line meets in `fewest` places or more:
// every line marks the sets it meets that well.
std::vector<bool> MarkMet(const WheelShape& shape, const Lines& lines, int fewest) {
    const SubsetRanker& ranker = SubsetRanker::Shared();
    std::vector<bool> marked(Binomial(shape.numbers, shape.drawn));
    const Line all = AllPlaces(shape.numbers);
    // Splitting a set into its places inside and outside the line reaches it once per line. For
    // sets of 4 met in 3 or more: 3 inside with 1 outside, then 4 inside with none.
    for (const Line line : lines)
        for (int inside = fewest; inside <= shape.drawn; ++inside)
            ForEachSubset(line, inside, [&](Line in) {
                ForEachSubset(all & ~line, shape.drawn - inside, [&](Line out) { marked[ranker.Rank(in | out)] = true; });
            });
    return marked;
}

std::uint64_t CountBetter(const WheelShape& shape, const Lines& lines) {
    if (shape.matches >= shape.drawn) return 0;
    const std::vector<bool> marked = MarkMet(shape, lines, shape.matches + 1);
    return static_cast<std::uint64_t>(std::count(marked.begin(), marked.end(), true));
}

// Marking costs a rank for each set each line meets. Trying the lines on
// each set costs a popcount for each line tried until one meets it: about
// the sets over what one line meets, on a wheel whose lines spread evenly,
// and every line at most. A rank, a table lookup and a write far off in
// memory, costs some six popcounts.
bool MarkingIsCheaper(const WheelShape& shape, const Lines& lines) {
    constexpr double kRankCost = 6;
    const double each = static_cast<double>(SetsOneLineMeets(shape));
    const double sets = static_cast<double>(Binomial(shape.numbers, shape.drawn));
    const double count = static_cast<double>(lines.size());
    const double tried = std::min(count, std::ceil(sets / each));
    return count * each * kRankCost <= sets * tried;
}

std::optional<Line> FirstUnmarked(const WheelShape& shape, const Lines& lines) {
    const SubsetRanker& ranker = SubsetRanker::Shared();
    const std::vector<bool> marked = MarkMet(shape, lines, shape.matches);
    // The masks only grow, so the walk ends at the first one to reach bit `numbers`. For 3 of 5 it
    // runs from 00111 to 11100; the next, 100011, is past the end.
    for (Line set = AllPlaces(shape.drawn); set < Bit(shape.numbers); set = NextSubset(set))
        if (!marked[ranker.Rank(set)]) return set;
    return std::nullopt;
}

// Every drawn set in turn against the lines; the line that met the last set
// is tried first, as the next set differs from it in few places.
__attribute__((target_clones("popcnt", "default"))) std::optional<Line> FirstMissed(const WheelShape& shape,
                                                                                   const Lines& lines) {
    std::size_t last = 0;
    for (Line set = AllPlaces(shape.drawn); set < Bit(shape.numbers); set = NextSubset(set)) {
        bool met = false;
        for (std::size_t n = 0; n < lines.size() && !met; ++n) {
            // Wraps round from the last line that met a set: with 5 lines and `last` 2 the order
            // is 2, 3, 4, 0, 1. Without lines this is not reached, and the first set counts as
            // missed.
            const std::size_t i = (last + n) % lines.size();
            if (std::popcount(lines[i] & set) >= shape.matches) {
                met = true;
                last = i;
            }
        }
        if (!met) return set;
    }
    return std::nullopt;
}

}  // namespace

WheelProof ProveWheel(const WheelShape& shape, const Lines& lines, ProofMethod method) {
    WheelProof proof;
    proof.drawnSets = Binomial(shape.numbers, shape.drawn);
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!WellFormed(shape, lines[i])) {
            proof.wrongLine = i;
            return proof;
        }
    if (method == ProofMethod::Cheaper)
        method = MarkingIsCheaper(shape, lines) ? ProofMethod::EachLine : ProofMethod::EachSet;
    proof.missed = method == ProofMethod::EachLine ? FirstUnmarked(shape, lines) : FirstMissed(shape, lines);
    // `better` stays 0 for a wheel that fails.
    if (proof.missed) return proof;
    proof.better = CountBetter(shape, lines);
    return proof;
}

std::vector<int> NumbersOf(Line set, const std::vector<int>& numbers) {
    std::vector<int> out;
    // Clearing the lowest bit each time gives the places in rising order: 10110 gives 1, 2, 4.
    // `numbers` must reach the highest place set.
    for (Line s = set; s != 0; s &= s - 1) out.push_back(numbers[std::countr_zero(s)]);
    return out;
}

std::string ProofProblem(const WheelShape& shape, const WheelProof& proof, const Lines& lines,
                         const std::vector<int>& numbers) {
    auto listed = [&](Line set) {
        std::string text;
        for (const int n : NumbersOf(set, numbers)) {
            if (!text.empty()) text += ' ';
            text += std::to_string(n);
        }
        return text;
    };
    // A wrong line may have bits beyond the chosen numbers; the mask drops them so that the lookup
    // stays within `numbers`. The message counts lines from 1.
    if (proof.wrongLine)
        return "line " + std::to_string(*proof.wrongLine + 1) + " (" + listed(lines[*proof.wrongLine] & AllPlaces(shape.numbers)) +
               ") is not " + std::to_string(shape.lineSize) + " of the chosen numbers";
    if (proof.missed)
        return "no line holds " + std::to_string(shape.matches) + " of the drawn numbers " + listed(*proof.missed);
    return {};
}

}  // namespace morvane
