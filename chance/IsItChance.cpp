/*
 * Tests whether a game's draws look fair in three ways: how often each number came, how long it
 * has stayed away, and how evenly the counts of each era spread. One pass tallies the draws, and
 * numbers held by the same eras share one law and one survival table. The raw p-values of all
 * numbers are gathered first, because Holm's adjustment needs the whole family, and only then are
 * numbers flagged.
 */
#include "chance/IsItChance.h"

#include <algorithm>
#include <boost/math/distributions/chi_squared.hpp>
#include <cstdio>
#include <map>

#include "chance/CountLaw.h"
#include "chance/Holm.h"
#include "chance/Verdict.h"

namespace morvane {
namespace {

// Sets the low..high range of each count, with at most 2.5% in each tail. Whether a number stands
// out is decided by its adjusted p-value and kStandOutLevel instead.
constexpr double kCentralRangeLevel = 0.05;

int CountedPerDraw(const DrawRule& rule, bool countBonus) {
    return rule.drawn + (countBonus && rule.bonusDrawn ? 1 : 0);
}

double ChiSquareAbove(double statistic, int degrees) {
    // Without degrees of freedom nothing was tested, which counts as no evidence against fairness.
    if (degrees <= 0) return 1;
    return boost::math::cdf(
        boost::math::complement(boost::math::chi_squared_distribution<double>(degrees), statistic));
}

// The counts of the draws: per era and number, and the last draw of each number.
struct Tally {
    std::vector<int> draws;                // per era
    std::vector<std::vector<int>> counts;  // per era, per number 1..most
    std::vector<int> lastDrawn;            // per number; -1 for none
};

Tally TallyDraws(const ChanceInput& in, int most) {
    // Slot 0 stays unused, so that a number is its own index.
    Tally t{std::vector<int>(in.eras.size(), 0),
            std::vector<std::vector<int>>(in.eras.size(), std::vector<int>(most + 1, 0)),
            std::vector<int>(most + 1, -1)};
    for (int d = 0; d < static_cast<int>(in.draws.size()); ++d) {
        const ChanceDraw& draw = in.draws[d];
        const DrawRule& rule = in.eras[draw.era];
        ++t.draws[draw.era];
        auto add = [&](int n) {
            ++t.counts[draw.era][n];
            // Later draws overwrite earlier ones, so the draws must come oldest first for this to
            // end as the latest.
            t.lastDrawn[n] = d;
        };
        for (int i = 0; i < rule.drawn; ++i) add(draw.regular[i]);
        if (in.countBonus && rule.bonusDrawn && draw.bonus != 0) add(draw.bonus);
    }
    return t;
}

// The numbers that the same eras hold share their laws.
struct NumberGroup {
    CountLaw law;
    // survival[g]: a fair draw leaves the number out of the last g draws.
    std::vector<double> survival;
    int size = 0;  // numbers in the group
};

// The group of the eras in `mask`, one bit an era.
NumberGroup MakeGroup(const ChanceInput& in, const Tally& t, unsigned mask) {
    std::vector<CountLaw::Part> parts;
    // An era outside the mask keeps chance 0: its draws multiply the survival by 1 and leave it
    // unchanged.
    std::vector<double> chance(in.eras.size(), 0.0);
    for (std::size_t e = 0; e < in.eras.size(); ++e) {
        if (!(mask & (1u << e))) continue;
        chance[e] =
            static_cast<double>(CountedPerDraw(in.eras[e], in.countBonus)) / in.eras[e].numbers;
        parts.push_back({t.draws[e], chance[e]});
    }
    const int draws = static_cast<int>(in.draws.size());
    std::vector<double> survival(draws + 1, 1.0);
    // Built from the newest draw backwards. At 7 of 49 a draw, survival[1] is 6/7 and survival[2]
    // is 36/49, about 0.73.
    for (int g = 1; g <= draws; ++g)
        survival[g] = survival[g - 1] * (1 - chance[in.draws[draws - g].era]);
    return {CountLaw(parts), std::move(survival), 0};
}

// With eras of 47 and then 49 numbers, number 5 gets mask 3 and number 48 gets mask 2. Each era
// takes one bit, so there can be no more eras than an unsigned has bits.
unsigned ErasHolding(const std::vector<DrawRule>& eras, int number) {
    unsigned mask = 0;
    for (std::size_t e = 0; e < eras.size(); ++e)
        if (number <= eras[e].numbers) mask |= 1u << e;
    return mask;
}

// For 100 draws of 7 from 49, each number is expected 100 * 7 / 49, about 14.3 times, and
// Pearson's sum is scaled by 48 / 42.
Uniformity EraUniformity(const DrawRule& rule, int counted, int draws,
                         const std::vector<int>& counts) {
    // With every number drawn each time there is no spread to test, and the scale below would
    // divide by zero. Zero degrees let such an era add nothing to the whole.
    if (draws == 0 || counted >= rule.numbers) return {draws, 0, 0, 1};
    const double expected = static_cast<double>(draws) * counted / rule.numbers;
    double pearson = 0;
    for (int n = 1; n <= rule.numbers; ++n)
        pearson += (counts[n] - expected) * (counts[n] - expected) / expected;
    // A fair draw of `counted` distinct numbers gives Pearson's statistic a
    // mean of numbers - counted; the scale brings it to numbers - 1.
    const double statistic = pearson * (rule.numbers - 1) / (rule.numbers - counted);
    return {draws, statistic, rule.numbers - 1, ChiSquareAbove(statistic, rule.numbers - 1)};
}

}  // namespace

ChanceResult IsItChance(const ChanceInput& in) {
    ChanceResult r;
    r.draws = static_cast<int>(in.draws.size());
    r.standIns = in.standIns;
    int most = 0;
    for (const DrawRule& rule : in.eras) most = std::max(most, rule.numbers);
    const Tally t = TallyDraws(in, most);

    std::map<unsigned, NumberGroup> groups;
    std::vector<double> p, gapP;
    for (int n = 1; n <= most; ++n) {
        const unsigned mask = ErasHolding(in.eras, n);
        auto it = groups.find(mask);
        // The law and survival table are worked out once per mask, not once per number.
        if (it == groups.end()) it = groups.emplace(mask, MakeGroup(in, t, mask)).first;
        NumberGroup& group = it->second;
        ++group.size;
        NumberChance c;
        c.number = n;
        for (const std::vector<int>& era : t.counts) c.count += era[n];
        c.expected = group.law.Mean();
        c.deviation = group.law.StandardDeviation();
        std::tie(c.low, c.high) = group.law.CentralRange(kCentralRangeLevel);
        c.p = group.law.TwoSided(c.count);
        c.drawn = t.lastDrawn[n] >= 0;
        // Draws since the number last came: of 100 draws, one last seen at index 97 has a gap of
        // 2. A number never drawn has -1 there, giving 100, the last index of the survival table.
        c.gap = r.draws - 1 - t.lastDrawn[n];
        c.gapChance = group.survival[c.gap];
        p.push_back(c.p);
        gapP.push_back(c.gapChance);
        r.numbers.push_back(c);
    }
    // Every number's count is tested, and every number's gap: each family
    // is adjusted for its size, as one test.
    const std::vector<double> adjusted = HolmAdjusted(p);
    const std::vector<double> gapAdjusted = HolmAdjusted(gapP);
    for (std::size_t i = 0; i < r.numbers.size(); ++i) {
        NumberChance& c = r.numbers[i];
        c.adjusted = adjusted[i];
        c.standsOut = c.adjusted < kStandOutLevel;
        r.smallestAdjusted = std::min(r.smallestAdjusted, c.adjusted);
        c.gapAdjusted = gapAdjusted[i];
        c.gapStandsOut = c.gapAdjusted < kStandOutLevel;
        r.smallestGapAdjusted = std::min(r.smallestGapAdjusted, c.gapAdjusted);
        if (c.standsOut || c.gapStandsOut) r.looksFair = false;
        // How many numbers a fair game would show with a gap at least this long: a single group of
        // 49 with survival 0.02 gives 0.98. It needs the final group sizes, hence this second
        // pass.
        for (const auto& [mask, group] : groups)
            c.numbersThatLong += group.size * group.survival[c.gap];
    }

    for (std::size_t e = 0; e < in.eras.size(); ++e) {
        const Uniformity u = EraUniformity(in.eras[e], CountedPerDraw(in.eras[e], in.countBonus),
                                           t.draws[e], t.counts[e]);
        r.eras.push_back(u);
        r.whole.draws += u.draws;
        // Independent chi-square statistics add up, and so do their degrees, which gives one test
        // over all eras.
        r.whole.statistic += u.statistic;
        r.whole.degrees += u.degrees;
    }
    r.whole.p = ChiSquareAbove(r.whole.statistic, r.whole.degrees);
    if (r.whole.p < kStandOutLevel) r.looksFair = false;
    // Comes last because the verdict is handed the whole result.
    r.verdict = ChanceVerdict(r);
    return r;
}

std::string PValueText(double p) {
    char text[32];
    // 0.034 becomes "0.03", 0.0034 becomes "0.003" and 0.00002 becomes "< 0.0001". Below 0.0001,
    // %g would switch to exponent notation.
    if (p >= 0.01)
        std::snprintf(text, sizeof text, "%.2f", p);
    else if (p >= 0.0001)
        std::snprintf(text, sizeof text, "%.1g", p);
    else
        return "< 0.0001";
    return text;
}

}  // namespace morvane
