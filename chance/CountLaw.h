#pragma once
// The law of a count that adds independent binomial counts: how often a
// number is drawn, or a category won, over draws whose chance differs from
// one era to the next. Held as a table of its probabilities, exact to the
// precision of a double.
#include <utility>
#include <vector>

namespace morvane {

class CountLaw {
public:
    struct Part {
        int trials;
        double chance;
    };
    explicit CountLaw(const std::vector<Part>& parts);

    double Mean() const { return mean_; }
    double StandardDeviation() const;
    // P(X <= x) and P(X >= x).
    double AtMost(int x) const;
    double AtLeast(int x) const;
    // Twice the smaller tail of x, at most 1.
    double TwoSided(int x) const;
    // The counts low..high outside which each tail holds at most alpha / 2:
    // a count outside them has a two-sided chance of at most alpha.
    std::pair<int, int> CentralRange(double alpha) const;

private:
    int first_ = 0;  // the count of the table's first entry
    std::vector<double> atMost_, atLeast_;
    double mean_ = 0, variance_ = 0;
};

}  // namespace morvane
