#pragma once
// The exact chance of each prize category for one line of numbers: the
// hypergeometric count of lines that match `m` of the `k` drawn, times the
// chance that the bonus, drawn from the numbers not drawn, is or is not on
// the line.
#include <cstdint>
#include <string>
#include <vector>

#include "chance/PrizeGames.h"

namespace morvane {

// A probability as a reduced fraction.
struct Fraction {
    std::uint64_t numerator = 0;
    std::uint64_t denominator = 1;

    double Value() const {
        return static_cast<double>(numerator) / static_cast<double>(denominator);
    }
    // X of "1 in X"; infinite for a chance of nothing.
    double OneIn() const;
    bool operator==(const Fraction&) const = default;
};

Fraction Reduced(std::uint64_t numerator, std::uint64_t denominator);
// a / d + b / d' reduced; the denominators must share their least common
// multiple within 64 bits.
Fraction Sum(const Fraction& a, const Fraction& b);
// n times the fraction, reduced.
Fraction Times(const Fraction& a, std::uint64_t n);

// C(n, r); 0 when r lies outside 0..n.
std::uint64_t Choose(int n, int r);

// How a category's match of the bonus is counted.
enum class BonusCondition { Any, Required, Excluded };
BonusCondition BonusConditionOf(const std::vector<PrizeCategory>& categories, std::size_t index);

// The chance that one line wins category `index` of `categories` in a draw of `rule`.
Fraction CategoryChance(const DrawRule& rule, const std::vector<PrizeCategory>& categories,
                        std::size_t index);

struct CategoryOdds {
    PrizeCategory category;
    BonusCondition condition;
    Fraction line;  // one line of numbers
    Fraction play;  // a play of the game's lines: the expected wins of the category per play
};

struct EraOdds {
    DrawRule rule;
    std::uint64_t combinations = 0;  // C(numbers, drawn): the lines there are
    std::vector<CategoryOdds> categories;
    Fraction anyPrize;      // one line wins some category
    Fraction anyPrizePlay;  // expected prizes of a play
};

EraOdds OddsOf(const PrizeEra& era, int linesPerPlay);

// "7/7", "6/7 + bonus".
std::string CategoryName(const DrawRule& rule, const PrizeCategory& category);
// "either", "required", "not held".
const char* BonusConditionName(BonusCondition condition);
// "62,891,499"
std::string GroupedDigits(std::uint64_t whole);
// "1 in 62,891,499" or "1 in 21.85": whole from 1,000 on, to two places under it.
std::string OneInText(const Fraction& f);

}  // namespace morvane
