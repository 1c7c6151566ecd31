#include "report/CheckExpectations.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "report/ReportOptions.h"

namespace morvane {

PrizeCategory CategoryOf(Prize prize) {
    switch (prize) {
    case Prize::Jackpot: return {7, false};
    case Prize::SixAndBonus: return {6, true};
    case Prize::Six: return {6, false};
    case Prize::Five: return {5, false};
    case Prize::Four: return {4, false};
    case Prize::ThreeAndBonus: return {3, true};
    case Prize::Three: return {3, false};
    case Prize::None: break;
    }
    return {0, false};
}

std::vector<CategoryExpectation> PrizeExpectations(int draws) {
    const PrizeGame& game = *FindPrizeGame(kKeptGame);
    std::vector<CategoryExpectation> all = ExpectedWins(game.eras, {std::max(0, draws)});
    std::vector<CategoryExpectation> out;
    for (int c = 0; c < kPrizeCategories; ++c) {
        const PrizeCategory wanted = CategoryOf(static_cast<Prize>(c));
        const auto at = std::find_if(all.begin(), all.end(), [&](const CategoryExpectation& e) {
            return e.category == wanted;
        });
        if (at == all.end())
            throw std::logic_error("a prize of check pays no category of the game");
        out.push_back(*at);
    }
    return out;
}

std::string SmallNumberText(double v) {
    char text[32];
    if (v >= 0.01 || v <= 0) {
        std::snprintf(text, sizeof text, "%.2f", v);
    } else {
        const int decimals = std::min(17, static_cast<int>(std::ceil(-std::log10(v))) + 2);
        std::snprintf(text, sizeof text, "%.*f", decimals, v);
    }
    return text;
}

}  // namespace morvane
