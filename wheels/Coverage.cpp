#include "wheels/Coverage.h"

#include <algorithm>

#include "wheels/LowerBound.h"

namespace morvane {

Coverage::Coverage(const WheelShape& shape, const Lines& lines)
    : shape_(shape), ranker_(&SubsetRanker::Shared()), state_(Binomial(shape.numbers, shape.drawn)) {
    Reset(lines);
}

std::size_t Coverage::TableBytes(const WheelShape& shape) {
    return Binomial(shape.numbers, shape.drawn) * sizeof(std::uint32_t);
}

// Every set unmet in colex order, then the lines added one by one, so that
// a reset table holds what a new one of the same lines would, its list of
// unmet sets in the same order: the search's choices follow that order.
bool Coverage::Reset(const Lines& lines, const std::function<bool()>& stop) {
    // The sets counted between two questions to `stop`.
    constexpr std::uint64_t kSetsBetweenAsking = 1 << 16;
    std::uint64_t work = 0;
    auto stopping = [&](std::uint64_t sets) {
        work += sets;
        if (work < kSetsBetweenAsking) return false;
        work = 0;
        return stop && stop();
    };
    lines_.clear();
    uncovered_.clear();
    uncovered_.reserve(state_.size());
    for (Line set = AllPlaces(shape_.drawn); set < Bit(shape_.numbers); set = NextSubset(set)) {
        state_[ranker_->Rank(set)] = kUnmet | static_cast<std::uint32_t>(uncovered_.size());
        uncovered_.push_back(set);
        if (stopping(1)) return false;
    }
    lines_.reserve(lines.size());
    const std::uint64_t eachLine = SetsOneLineMeets(shape_);
    for (const Line line : lines) {
        Add(line);
        if (stopping(eachLine)) return false;
    }
    // The full list was needed only to start from: a wheel leaves few unmet.
    uncovered_.shrink_to_fit();
    return true;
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
    std::uint32_t& state = state_[rank];
    if (change > 0) {
        if (state & kUnmet) {
            // Off the uncovered list: the last one takes its slot.
            const std::uint32_t slot = state & ~kUnmet;
            const Line moved = uncovered_.back();
            uncovered_[slot] = moved;
            state_[ranker_->Rank(moved)] = kUnmet | slot;
            uncovered_.pop_back();
            state = 1;
        } else {
            ++state;
        }
    } else if (--state == 0) {
        state = kUnmet | static_cast<std::uint32_t>(uncovered_.size());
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
    ForEachMet(lines_[line], [&](std::uint32_t rank, Line) { only += state_[rank] == 1; });
    return only;
}

// A set changes only when it holds exactly one of `out` and `in` and meets
// the rest of the line in matches - 1 places: with `out` it is met no more,
// with `in` it is met now.
int Coverage::SwapChange(std::size_t line, int out, int in) const {
    const Line kept = lines_[line] & ~Bit(out);
    int change = 0;
    ForEachNearlyMet(kept, Bit(out) | Bit(in), [&](Line rest) {
        change += state_[ranker_->Rank(rest | Bit(out))] == 1;
        change -= (state_[ranker_->Rank(rest | Bit(in))] & kUnmet) != 0;
    });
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
    ForEachNearlyMet(partial, Bit(place), [&](Line rest) {
        newly += (state_[ranker_->Rank(rest | Bit(place))] & kUnmet) != 0;
    });
    return newly;
}

}  // namespace morvane
