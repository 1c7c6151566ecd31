#pragma once
// A set of lines with, for every drawn set, how many lines meet it in
// `matches` places or more, and the list of those no line meets: what the
// search changes one place of a line at a time, so that the effect of a
// change costs only the sets it touches. One word a drawn set: on 30 numbers,
// 7 drawn, 8 MB a table, and the search keeps one a chain.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "wheels/Subsets.h"
#include "wheels/WheelShape.h"

namespace morvane {

class Coverage {
public:
    Coverage(const WheelShape& shape, const Lines& lines);
    // The same shape with `lines` in place of the current ones, the table
    // reused. `stop`, asked every so many sets, cuts it short: false then,
    // and the table is of no use until it is reset again.
    bool Reset(const Lines& lines, const std::function<bool()>& stop = {});
    // The bytes of the table kept for a shape, besides the lines and the unmet list.
    static std::size_t TableBytes(const WheelShape& shape);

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
    // By rank: the number of lines that meet the set, or, when none does,
    // kUnmet with the set's index in uncovered_. Ranks stay below 2^31.
    std::vector<std::uint32_t> state_;
    std::vector<Line> uncovered_;
    static constexpr std::uint32_t kUnmet = std::uint32_t{1} << 31;
};

}  // namespace morvane
