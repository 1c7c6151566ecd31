/*
 * Builds the distribution of a sum of independent binomial counts by convolving one probability
 * table per part, then answers questions about it from two arrays of running sums. The constructor
 * does the heavy work; the tail queries only turn a count into an index by subtracting first_.
 */
#include "chance/CountLaw.h"

#include <algorithm>
#include <boost/math/distributions/binomial.hpp>
#include <cmath>

namespace morvane {
namespace {

// Below this a probability is taken as none: the table ends there.
constexpr double kNegligible = 1e-300;

// p[i] is the probability of the count first + i. p holds at least one entry, which the size
// arithmetic in Convolved relies on.
struct Table {
    int first = 0;
    std::vector<double> p;
};

// One binomial law, from its mode outwards while the terms count.
Table BinomialTable(const CountLaw::Part& part) {
    if (part.trials <= 0 || part.chance <= 0) return {0, {1.0}};
    if (part.chance >= 1) return {part.trials, {1.0}};
    const boost::math::binomial_distribution<double> law(part.trials, part.chance);
    // The terms fall away on both sides of the mode, so each walk may stop at its first negligible
    // term. Starting from 0 could stop at once when that end is itself negligible. For 10 trials
    // at 0.3 the mode is floor(3.3) = 3.
    const int mode =
        std::min(part.trials, static_cast<int>(std::floor((part.trials + 1) * part.chance)));
    int low = mode, high = mode;
    while (low > 0 && boost::math::pdf(law, low - 1) > kNegligible) --low;
    while (high < part.trials && boost::math::pdf(law, high + 1) > kNegligible) ++high;
    Table t{low, {}};
    t.p.reserve(static_cast<std::size_t>(high - low + 1));
    for (int x = low; x <= high; ++x) t.p.push_back(boost::math::pdf(law, x));
    return t;
}

Table Convolved(const Table& a, const Table& b) {
    Table c{a.first + b.first, std::vector<double>(a.p.size() + b.p.size() - 1, 0.0)};
    for (std::size_t i = 0; i < a.p.size(); ++i)
        for (std::size_t j = 0; j < b.p.size(); ++j) c.p[i + j] += a.p[i] * b.p[j];
    // Trims negligible ends so that repeated convolutions don't keep growing the table; one entry
    // is kept at least, and first moves up by the entries cut in front.
    std::size_t from = 0, to = c.p.size();
    while (to - from > 1 && c.p[from] < kNegligible) ++from;
    while (to - from > 1 && c.p[to - 1] < kNegligible) --to;
    c.first += static_cast<int>(from);
    c.p = std::vector<double>(c.p.begin() + static_cast<std::ptrdiff_t>(from),
                              c.p.begin() + static_cast<std::ptrdiff_t>(to));
    return c;
}

}  // namespace

CountLaw::CountLaw(const std::vector<Part>& parts) {
    Table table{0, {1.0}};
    for (const Part& part : parts) {
        if (part.trials <= 0) continue;
        table = Convolved(table, BinomialTable(part));
        mean_ += part.trials * part.chance;
        variance_ += part.trials * part.chance * (1 - part.chance);
    }
    first_ = table.first;
    const std::size_t n = table.p.size();
    atMost_.resize(n);
    atLeast_.resize(n);
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) atMost_[i] = sum += table.p[i];
    sum = 0;
    // Summed from the top, smallest terms first: taking 1 - AtMost instead would lose a tiny upper
    // tail to rounding.
    for (std::size_t i = n; i-- > 0;) atLeast_[i] = sum += table.p[i];
}

double CountLaw::StandardDeviation() const { return std::sqrt(variance_); }

double CountLaw::AtMost(int x) const {
    const int i = x - first_;
    if (i < 0) return 0;
    if (i >= static_cast<int>(atMost_.size())) return 1;
    return std::min(1.0, atMost_[static_cast<std::size_t>(i)]);
}

double CountLaw::AtLeast(int x) const {
    const int i = x - first_;
    if (i <= 0) return 1;
    if (i >= static_cast<int>(atLeast_.size())) return 0;
    return std::min(1.0, atLeast_[static_cast<std::size_t>(i)]);
}

double CountLaw::TwoSided(int x) const {
    // Both tails include x, so twice the smaller can pass 1: for 2 trials at 0.5 and x = 1 both
    // are 0.75, giving 1.5, capped to 1.
    return std::min(1.0, 2 * std::min(AtMost(x), AtLeast(x)));
}

std::pair<int, int> CountLaw::CentralRange(double alpha) const {
    const int last = first_ + static_cast<int>(atMost_.size()) - 1;
    // For 10 trials at 0.5 and alpha 0.05, AtMost(1) is 0.011 and AtMost(2) is 0.055, so low stops
    // at 2 and, by symmetry, high at 8.
    int low = first_;
    while (low < last && AtMost(low) <= alpha / 2) ++low;
    int high = last;
    while (high > first_ && AtLeast(high) <= alpha / 2) --high;
    return {low, high};
}

}  // namespace morvane
