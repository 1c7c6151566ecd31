/*
 * Merges the prize categories of all eras into one ranked list, then gives each a CountLaw with
 * one part for every era that pays it. The mean of that law is the expected number of wins.
 */
#include "chance/ExpectedWins.h"

#include <algorithm>

#include "chance/Odds.h"

namespace morvane {

std::vector<CategoryExpectation> ExpectedWins(const std::vector<PrizeEra>& eras,
                                              const std::vector<int>& drawsPerEra) {
    std::vector<PrizeCategory> all;
    for (const PrizeEra& era : eras)
        for (const PrizeCategory& c : era.categories)
            if (std::find(all.begin(), all.end(), c) == all.end()) all.push_back(c);
    std::stable_sort(all.begin(), all.end(), [](const PrizeCategory& a, const PrizeCategory& b) {
        return a.matches != b.matches ? a.matches > b.matches : a.bonus && !b.bonus;
    });

    std::vector<CategoryExpectation> out;
    for (const PrizeCategory& c : all) {
        std::vector<CountLaw::Part> parts;
        for (std::size_t e = 0; e < eras.size(); ++e) {
            const auto& cats = eras[e].categories;
            const auto at = std::find(cats.begin(), cats.end(), c);
            if (at == cats.end()) continue;
            const double chance =
                CategoryChance(eras[e].rule, cats, static_cast<std::size_t>(at - cats.begin()))
                    .Value();
            // An era beyond the end of drawsPerEra counts as having no draws.
            parts.push_back({e < drawsPerEra.size() ? drawsPerEra[e] : 0, chance});
        }
        CountLaw law(parts);
        // Braced initializers run left to right, so the mean is read before the law is moved away.
        out.push_back({c, law.Mean(), std::move(law)});
    }
    return out;
}

}  // namespace morvane
