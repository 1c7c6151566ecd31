/*
 * Counts winning lines in whole numbers and keeps each chance as a reduced fraction. OddsOf drives
 * the work: CategoryChance gives the chance of one line, Times scales it to the mean wins of a
 * play, and ChanceOfAnyOf gives the chance that at least one of the play's lines wins. The terms
 * for one line are held in 64 bits, those for a play in 128. The functions at the end turn
 * categories and fractions into text.
 */
#include "chance/Odds.h"

#include <limits>
#include <numeric>

namespace morvane {

double Fraction::OneIn() const {
    if (numerator == 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(denominator) / static_cast<double>(numerator);
}

double WideFraction::OneIn() const {
    if (numerator == 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(denominator) / static_cast<double>(numerator);
}

namespace {

// Euclid's algorithm. A zero on one side gives the other number; two zeros give 0, which
// ReducedWide must catch before it divides.
Wide Gcd(Wide a, Wide b) {
    while (b != 0) {
        const Wide r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// C(n, r) for n within 64 bits and r small enough that the value fits 128 bits.
Wide ChooseWide(std::uint64_t n, int r) {
    if (r < 0 || static_cast<std::uint64_t>(r) > n) return 0;
    Wide c = 1;
    // After step i, c is C(n - r + i, i), so the division leaves no remainder. The product before
    // the division has to fit 128 bits too.
    for (int i = 1; i <= r; ++i)
        c = c * (n - static_cast<std::uint64_t>(r) + static_cast<std::uint64_t>(i)) / static_cast<Wide>(i);
    return c;
}

}  // namespace

WideFraction ReducedWide(Wide numerator, Wide denominator) {
    const Wide g = Gcd(numerator, denominator);
    if (g == 0) return {0, 1};
    return {numerator / g, denominator / g};
}

// Of 10 lines with 2 winning, a play of 3 gives C(10, 3) = 120 and C(8, 3) = 56, so (120 - 56) /
// 120 = 8/15. When fewer losing lines exist than the play holds, the second term is 0 and the
// chance is 1. `winning` must not exceed `total`, as the subtraction is unsigned.
WideFraction ChanceOfAnyOf(std::uint64_t winning, std::uint64_t total, int lines) {
    const Wide plays = ChooseWide(total, lines);
    return ReducedWide(plays - ChooseWide(total - winning, lines), plays);
}

// Zero over anything becomes 0/1, and so does 0/0; with one form for each value, the
// member-by-member == of Fraction compares chances.
Fraction Reduced(std::uint64_t numerator, std::uint64_t denominator) {
    const std::uint64_t g = std::gcd(numerator, denominator);
    if (g == 0) return {0, 1};
    return {numerator / g, denominator / g};
}

Fraction Sum(const Fraction& a, const Fraction& b) {
    const std::uint64_t common = std::lcm(a.denominator, b.denominator);
    return Reduced(a.numerator * (common / a.denominator) + b.numerator * (common / b.denominator),
                   common);
}

// Dividing n by the common factor first keeps the product small: 3 times 5/12 is 5 * 1 over 4. The
// result may pass 1, since it is a mean and not a chance.
Fraction Times(const Fraction& a, std::uint64_t n) {
    const std::uint64_t g = std::gcd(n, a.denominator);
    return Reduced(a.numerator * (n / g), a.denominator / g);
}

std::uint64_t Choose(int n, int r) {
    if (r < 0 || r > n) return 0;
    std::uint64_t c = 1;
    // Each step's product is divisible by i; the values stay within 64 bits
    // for every range a lottery draws from.
    for (int i = 1; i <= r; ++i)
        c = c * static_cast<std::uint64_t>(n - r + i) / static_cast<std::uint64_t>(i);
    return c;
}

BonusCondition BonusConditionOf(const std::vector<PrizeCategory>& categories, std::size_t index) {
    const PrizeCategory& c = categories.at(index);
    if (c.bonus) return BonusCondition::Required;
    for (const PrizeCategory& other : categories)
        if (other.matches == c.matches && other.bonus) return BonusCondition::Excluded;
    return BonusCondition::Any;
}

// With 3 of 10 drawn and 2 matched, ways is 3 * 7 = 21 of 120 lines. One number of the line is
// among the 7 left, so the bonus is on it in 1 case of 7: Required gives 21/840 = 1/40, Excluded
// 126/840 = 3/20, and together they make the 7/40 of Any.
Fraction CategoryChance(const DrawRule& rule, const std::vector<PrizeCategory>& categories,
                        std::size_t index) {
    const int n = rule.numbers, k = rule.drawn, m = categories.at(index).matches;
    const std::uint64_t lines = Choose(n, k);
    const std::uint64_t ways = Choose(k, m) * Choose(n - k, k - m);
    const BonusCondition condition = BonusConditionOf(categories, index);
    if (!rule.bonusDrawn || condition == BonusCondition::Any) return Reduced(ways, lines);
    // The bonus is one of the n - k numbers not drawn; k - m of them are on the line.
    const auto left = static_cast<std::uint64_t>(n - k);
    const auto onLine = static_cast<std::uint64_t>(k - m);
    const std::uint64_t bonusWays = condition == BonusCondition::Required ? onLine : left - onLine;
    return Reduced(ways * bonusWays, lines * left);
}

EraOdds OddsOf(const PrizeEra& era, int linesPerPlay) {
    EraOdds odds{era.rule, Choose(era.rule.numbers, era.rule.drawn), {}, {}, {}, {}};
    // A chance of one line is its winning lines over all the lines, reduced:
    // scaled back, it gives the winning lines a play may hold.
    const auto chanceOfPlay = [&](const Fraction& line) {
        // The division is exact because, for a fixed draw and bonus, the winning lines are a whole
        // number: 1/40 of 120 lines is 3.
        const std::uint64_t winning = line.numerator * (odds.combinations / line.denominator);
        return ChanceOfAnyOf(winning, odds.combinations, linesPerPlay);
    };
    for (std::size_t i = 0; i < era.categories.size(); ++i) {
        const Fraction line = CategoryChance(era.rule, era.categories, i);
        odds.categories.push_back({era.categories[i], BonusConditionOf(era.categories, i), line,
                                   Times(line, static_cast<std::uint64_t>(linesPerPlay)), chanceOfPlay(line)});
        // Adding is right as long as no line can win two categories; a category listed twice would
        // be counted twice.
        odds.anyPrize = Sum(odds.anyPrize, line);
    }
    odds.anyPrizePlay = Times(odds.anyPrize, static_cast<std::uint64_t>(linesPerPlay));
    odds.playAnyPrize = chanceOfPlay(odds.anyPrize);
    return odds;
}

std::string CategoryName(const DrawRule& rule, const PrizeCategory& category) {
    return std::to_string(category.matches) + "/" + std::to_string(rule.drawn) +
           (category.bonus ? " + bonus" : "");
}

const char* BonusConditionName(BonusCondition condition) {
    switch (condition) {
    case BonusCondition::Any: return "either";
    case BonusCondition::Required: return "required";
    case BonusCondition::Excluded: return "not held";
    }
    return "";
}

std::string GroupedDigits(std::uint64_t whole) {
    const std::string digits = std::to_string(whole);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three: in 1234567,
        // before the 2 and the 5.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string DecimalDigits(Wide whole) {
    std::string digits;
    // The body runs before the test so that zero gives "0".
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(whole % 10)));
        whole /= 10;
    } while (whole != 0);
    return digits;
}

std::string FractionText(const WideFraction& f) {
    return DecimalDigits(f.numerator) + "/" + DecimalDigits(f.denominator);
}

// X = denominator / numerator, rounded half up in whole numbers, without
// the rounding of a floating-point division.
std::string OneInText(const WideFraction& f) {
    if (f.numerator == 0) return "never";
    const Wide hundredths = (200 * f.denominator + f.numerator) / (2 * f.numerator);
    if (hundredths >= 100000) {
        // Rounded afresh from the fraction, since rounding the hundredths again could go wrong:
        // 1234.496 becomes 1234.50 and then 1235, where 1234 is right.
        const Wide whole = (2 * f.denominator + f.numerator) / (2 * f.numerator);
        return "1 in " + GroupedDigits(static_cast<std::uint64_t>(whole));
    }
    const auto cents = static_cast<int>(hundredths % 100);
    return "1 in " + GroupedDigits(static_cast<std::uint64_t>(hundredths / 100)) + (cents < 10 ? ".0" : ".") +
           std::to_string(cents);
}

}  // namespace morvane
