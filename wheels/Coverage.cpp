/*
 * Keeps, for every drawn set, a count of the lines that meet it, and moves the set on or off the
 * uncovered list when that count leaves or reaches zero. Adding, removing and swapping lines all
 * go through Count, which keeps the counts, the list and the index into it in step. The const
 * queries walk the same subsets but only read the counts, so a change can be weighed before it is
 * made.
 */
#include "wheels/Coverage.h"

#include <algorithm>

namespace morvane {

Coverage::Coverage(const WheelShape& shape, const Lines& lines)
    : shape_(shape),
      ranker_(&SubsetRanker::Shared()),
      meetings_(Binomial(shape.numbers, shape.drawn)),
      where_(meetings_.size()) {
    // Every set starts uncovered with a count of zero; adding the lines afterwards takes the met
    // ones off the list.
    uncovered_.reserve(meetings_.size());
    for (Line set = AllPlaces(shape.drawn); set < Bit(shape.numbers); set = NextSubset(set)) {
        where_[ranker_->Rank(set)] = static_cast<std::int32_t>(uncovered_.size());
        uncovered_.push_back(set);
    }
    for (const Line line : lines) Add(line);
}

template <class F>
void Coverage::ForEachMet(Line line, F&& f) const {
    const Line outside = AllPlaces(shape_.numbers) & ~line;
    for (int inside = shape_.matches; inside <= std::min(shape_.lineSize, shape_.drawn); ++inside)
        ForEachSubset(line, inside, [&](Line in) {
            // With too few places outside the line this calls nothing; with none needed it calls
            // once with the empty set.
            ForEachSubset(outside, shape_.drawn - inside, [&](Line out) {
                const Line set = in | out;
                f(ranker_->Rank(set), set);
            });
        });
}

template <class F>
void Coverage::ForEachNearlyMet(Line kept, Line apart, F&& f) const {
    // Each rest has drawn - 1 places, so one more place completes a drawn set. With matches 3 and
    // drawn 6 it is 2 places of kept and 3 from outside.
    const Line outside = AllPlaces(shape_.numbers) & ~kept & ~apart;
    ForEachSubset(kept, shape_.matches - 1, [&](Line in) {
        ForEachSubset(outside, shape_.drawn - shape_.matches, [&](Line out) { f(in | out); });
    });
}

void Coverage::Count(Line set, int change) {
    const std::uint32_t rank = ranker_->Rank(set);
    std::uint32_t& n = meetings_[rank];
    if (change > 0) {
        if (n++ == 0) {
            // Off the uncovered list: the last one takes its slot.
            const std::int32_t slot = where_[rank];
            const Line moved = uncovered_.back();
            uncovered_[slot] = moved;
            where_[ranker_->Rank(moved)] = slot;
            uncovered_.pop_back();
            // Comes after the moved set's index is written: when the set is itself the last one,
            // that write would otherwise undo this mark.
            where_[rank] = kCovered;
        }
    } else if (--n == 0) {
        where_[rank] = static_cast<std::int32_t>(uncovered_.size());
        uncovered_.push_back(set);
    }
}

void Coverage::Meet(Line line, int change) {
    ForEachMet(line, [&](std::uint32_t, Line set) { Count(set, change); });
}

void Coverage::Add(Line line) {
    lines_.push_back(line);
    Meet(line, +1);
}

void Coverage::Remove(std::size_t line) {
    // The counts are taken back while the line is still there to read; the erase then shifts the
    // index of every later line down by one.
    Meet(lines_[line], -1);
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(line));
}

std::size_t Coverage::MetOnlyBy(std::size_t line) const {
    std::size_t only = 0;
    ForEachMet(lines_[line], [&](std::uint32_t rank, Line) { only += meetings_[rank] == 1; });
    return only;
}

// A set changes only when it holds exactly one of `out` and `in` and meets
// the rest of the line in matches - 1 places: with `out` it is met no more,
// with `in` it is met now.
int Coverage::SwapChange(std::size_t line, int out, int in) const {
    const Line kept = lines_[line] & ~Bit(out);
    int change = 0;
    ForEachNearlyMet(kept, Bit(out) | Bit(in), [&](Line rest) {
        change += meetings_[ranker_->Rank(rest | Bit(out))] == 1;
        change -= meetings_[ranker_->Rank(rest | Bit(in))] == 0;
    });
    // Negative is an improvement: 1 set lost and 3 gained give -2.
    return change;
}

void Coverage::Swap(std::size_t line, int out, int in) {
    const Line kept = lines_[line] & ~Bit(out);
    ForEachNearlyMet(kept, Bit(out) | Bit(in), [&](Line rest) {
        Count(rest | Bit(in), +1);
        Count(rest | Bit(out), -1);
    });
    lines_[line] = kept | Bit(in);
}

std::size_t Coverage::NewlyMet(Line partial, int place) const {
    std::size_t newly = 0;
    ForEachNearlyMet(partial, Bit(place), [&](Line rest) { newly += meetings_[ranker_->Rank(rest | Bit(place))] == 0; });
    return newly;
}

}  // namespace morvane
