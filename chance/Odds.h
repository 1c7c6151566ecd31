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

// Unsigned whole numbers of 128 bits, for the chances of a play of several
// lines, whose terms pass 64 bits.
__extension__ typedef unsigned __int128 Wide;

// A probability as a reduced fraction of 128-bit terms.
struct WideFraction {
    Wide numerator = 0;
    Wide denominator = 1;

    double Value() const {
        return static_cast<double>(numerator) / static_cast<double>(denominator);
    }
    double OneIn() const;
    bool operator==(const WideFraction&) const = default;
};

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
    operator WideFraction() const { return {numerator, denominator}; }
};

Fraction Reduced(std::uint64_t numerator, std::uint64_t denominator);
WideFraction ReducedWide(Wide numerator, Wide denominator);
// a / d + b / d' reduced; the denominators must share their least common
// multiple within 64 bits.
Fraction Sum(const Fraction& a, const Fraction& b);
// n times the fraction, reduced.
Fraction Times(const Fraction& a, std::uint64_t n);

// C(n, r); 0 when r lies outside 0..n.
std::uint64_t Choose(int n, int r);

// The chance that a play of `lines` different lines, taken at random among
// the `total` lines there are, holds at least one of the `winning` ones:
// 1 - C(total - winning, lines) / C(total, lines). No two lines of a play are
// the same, so the lines of a play are not independent draws of a line.
WideFraction ChanceOfAnyOf(std::uint64_t winning, std::uint64_t total, int lines);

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
    // A play of the game's lines: the category's wins per play, on average.
    // It is also the chance that a play wins the category when no two lines
    // of a play can both win it, as for the jackpot.
    Fraction play;
    WideFraction playChance;  // a play wins the category on at least one of its lines
};

struct EraOdds {
    DrawRule rule;
    std::uint64_t combinations = 0;  // C(numbers, drawn): the lines there are
    std::vector<CategoryOdds> categories;
    Fraction anyPrize;          // one line wins some category
    Fraction anyPrizePlay;      // the prizes a play wins, on average
    WideFraction playAnyPrize;  // a play wins some category on at least one of its lines
};

EraOdds OddsOf(const PrizeEra& era, int linesPerPlay);

// "7/7", "6/7 + bonus".
std::string CategoryName(const DrawRule& rule, const PrizeCategory& category);
// "either", "required", "not held".
const char* BonusConditionName(BonusCondition condition);
// "62,891,499"
std::string GroupedDigits(std::uint64_t whole);
// "123456789012345678901234567890"
std::string DecimalDigits(Wide whole);
// "95411/1997688"
std::string FractionText(const WideFraction& f);
// "1 in 62,891,499" or "1 in 21.85", X rounded half up: whole from 1,000
// on, to two places under it, the second kept when it is 0 ("1 in 7.05",
// "1 in 7.00"); "never" for a chance of nothing.
std::string OneInText(const WideFraction& f);

}  // namespace morvane
