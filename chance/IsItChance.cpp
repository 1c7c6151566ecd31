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

constexpr double kCentralRangeLevel = 0.05;

int CountedPerDraw(const DrawRule& rule, bool countBonus) {
    return rule.drawn + (countBonus && rule.bonusDrawn ? 1 : 0);
}

double ChiSquareAbove(double statistic, int degrees) {
    if (degrees <= 0) return 1;
    return boost::math::cdf(
        boost::math::complement(boost::math::chi_squared_distribution<double>(degrees), statistic));
}

// The numbers that share the same eras share the same laws: the eras whose
// range holds the number, as bits.
unsigned ErasHolding(const std::vector<DrawRule>& eras, int number) {
    unsigned mask = 0;
    for (std::size_t e = 0; e < eras.size(); ++e)
        if (number <= eras[e].numbers) mask |= 1u << e;
    return mask;
}

struct NumberGroup {
    CountLaw law;
    // survival[g]: a fair draw leaves the number out of the last g draws.
    std::vector<double> survival;
    int size = 0;
};

Uniformity EraUniformity(const DrawRule& rule, int counted, int draws,
                         const std::vector<int>& counts) {
    Uniformity u{draws, 0, rule.numbers - 1, 1};
    if (draws == 0 || counted >= rule.numbers) return {draws, 0, 0, 1};
    const double expected = static_cast<double>(draws) * counted / rule.numbers;
    double pearson = 0;
    for (int n = 1; n <= rule.numbers; ++n) {
        const double d = counts[static_cast<std::size_t>(n)] - expected;
        pearson += d * d / expected;
    }
    // A fair draw of `counted` distinct numbers gives Pearson's statistic a
    // mean of numbers - counted; the scale brings it to numbers - 1.
    u.statistic = pearson * (rule.numbers - 1) / (rule.numbers - counted);
    u.p = ChiSquareAbove(u.statistic, u.degrees);
    return u;
}

}  // namespace

ChanceResult IsItChance(const ChanceInput& in) {
    ChanceResult r;
    const int draws = static_cast<int>(in.draws.size());
    r.draws = draws;
    int most = 0;
    for (const DrawRule& rule : in.eras) most = std::max(most, rule.numbers);

    std::vector<int> perEra(in.eras.size(), 0);
    std::vector<std::vector<int>> counts(in.eras.size(),
                                         std::vector<int>(static_cast<std::size_t>(most) + 1, 0));
    std::vector<int> lastDrawn(static_cast<std::size_t>(most) + 1, -1);
    for (int d = 0; d < draws; ++d) {
        const ChanceDraw& draw = in.draws[static_cast<std::size_t>(d)];
        const DrawRule& rule = in.eras[static_cast<std::size_t>(draw.era)];
        ++perEra[static_cast<std::size_t>(draw.era)];
        std::vector<int>& c = counts[static_cast<std::size_t>(draw.era)];
        auto add = [&](int n) {
            ++c[static_cast<std::size_t>(n)];
            lastDrawn[static_cast<std::size_t>(n)] = d;
        };
        for (int i = 0; i < rule.drawn; ++i) add(draw.regular[static_cast<std::size_t>(i)]);
        if (in.countBonus && rule.bonusDrawn && draw.bonus != 0) add(draw.bonus);
    }

    std::map<unsigned, NumberGroup> groups;
    auto groupOf = [&](int number) -> NumberGroup& {
        const unsigned mask = ErasHolding(in.eras, number);
        auto it = groups.find(mask);
        if (it != groups.end()) return it->second;
        std::vector<CountLaw::Part> parts;
        std::vector<double> chance(in.eras.size(), 0.0);
        for (std::size_t e = 0; e < in.eras.size(); ++e) {
            if (!(mask & (1u << e))) continue;
            chance[e] =
                static_cast<double>(CountedPerDraw(in.eras[e], in.countBonus)) / in.eras[e].numbers;
            parts.push_back({perEra[e], chance[e]});
        }
        std::vector<double> survival(static_cast<std::size_t>(draws) + 1, 1.0);
        for (int g = 1; g <= draws; ++g)
            survival[static_cast<std::size_t>(g)] =
                survival[static_cast<std::size_t>(g - 1)] *
                (1 - chance[static_cast<std::size_t>(
                         in.draws[static_cast<std::size_t>(draws - g)].era)]);
        return groups.emplace(mask, NumberGroup{CountLaw(parts), std::move(survival), 0})
            .first->second;
    };

    std::vector<double> p;
    for (int n = 1; n <= most; ++n) {
        NumberGroup& group = groupOf(n);
        ++group.size;
        NumberChance c;
        c.number = n;
        for (const std::vector<int>& era : counts) c.count += era[static_cast<std::size_t>(n)];
        c.expected = group.law.Mean();
        c.deviation = group.law.StandardDeviation();
        std::tie(c.low, c.high) = group.law.CentralRange(kCentralRangeLevel);
        c.p = group.law.TwoSided(c.count);
        c.drawn = lastDrawn[static_cast<std::size_t>(n)] >= 0;
        c.gap = draws - 1 - lastDrawn[static_cast<std::size_t>(n)];
        c.gapChance = group.survival[static_cast<std::size_t>(c.gap)];
        p.push_back(c.p);
        r.numbers.push_back(c);
    }
    const std::vector<double> adjusted = HolmAdjusted(p);
    for (std::size_t i = 0; i < r.numbers.size(); ++i) {
        NumberChance& c = r.numbers[i];
        c.adjusted = adjusted[i];
        c.standsOut = c.adjusted < kStandOutLevel;
        r.smallestAdjusted = std::min(r.smallestAdjusted, c.adjusted);
        for (const auto& [mask, group] : groups)
            c.numbersThatLong += group.size * group.survival[static_cast<std::size_t>(c.gap)];
    }

    for (std::size_t e = 0; e < in.eras.size(); ++e) {
        const Uniformity u = EraUniformity(in.eras[e], CountedPerDraw(in.eras[e], in.countBonus),
                                           perEra[e], counts[e]);
        r.eras.push_back(u);
        r.whole.draws += u.draws;
        r.whole.statistic += u.statistic;
        r.whole.degrees += u.degrees;
    }
    r.whole.p = ChiSquareAbove(r.whole.statistic, r.whole.degrees);
    r.verdict = ChanceVerdict(r);
    return r;
}

std::string PValueText(double p) {
    char text[32];
    if (p >= 0.01)
        std::snprintf(text, sizeof text, "%.2f", p);
    else if (p >= 0.0001)
        std::snprintf(text, sizeof text, "%.1g", p);
    else
        return "< 0.0001";
    return text;
}

}  // namespace morvane
