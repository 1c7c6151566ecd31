#pragma once
// A set of lines with, for every drawn set, how many lines meet it in
// `matches` places or more, and the list of those no line meets: what the
// search changes one place of a line at a time, so that the effect of a
// change costs only the sets it touches.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "wheels/Subsets.h"
#include "wheels/WheelShape.h"

namespace morvane {

class Coverage {
public:
    Coverage(const WheelShape& shape, const Lines& lines);

    const WheelShape& Shape() const { return shape_; }
    const Lines& CurrentLines() const { return lines_; }
    std::size_t UncoveredCount() const { return uncovered_.size(); }
    Line Uncovered(std::size_t i) const { return uncovered_[i]; }

    void Add(Line line);
    void Remove(std::size_t line);
    // The sets that only this line meets: what removing it would uncover.
    std::size_t MetOnlyBy(std::size_t line) const;

    // How the number of uncovered sets would change if place `out` of a line
    // gave way to place `in`, which the line lacks.
    int SwapChange(std::size_t line, int out, int in) const;
    void Swap(std::size_t line, int out, int in);

    // The uncovered sets a partial line would come to meet if `place` joined it.
    std::size_t NewlyMet(Line partial, int place) const;

private:
    // Calls f(rank, set) for every set that `line` meets well enough.
    template <class F>
    void ForEachMet(Line line, F&& f) const;
    // Calls f(rest) for every set, less one place, that meets `kept` in one
    // place fewer than `matches` and lies otherwise outside kept and `apart`.
    template <class F>
    void ForEachNearlyMet(Line kept, Line apart, F&& f) const;
    void Meet(Line line, int change);
    void Count(Line set, int change);

    WheelShape shape_;
    const SubsetRanker* ranker_;
    Lines lines_;
    std::vector<std::uint32_t> meetings_;  // by rank: the lines that meet the set
    std::vector<std::int32_t> where_;      // by rank: its index in uncovered_, or kCovered
    std::vector<Line> uncovered_;
    static constexpr std::int32_t kCovered = -1;
};

}  // namespace morvane
