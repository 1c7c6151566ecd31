#pragma once
// What one line of numbers should expect to win over a run of draws: for
// each prize category, the sum over the draws of the chance in the draw's
// era, and the law of the wins, whose upper tail says how unusual a count is.
#include <vector>

#include "chance/CountLaw.h"
#include "chance/PrizeGames.h"

namespace morvane {

struct CategoryExpectation {
    PrizeCategory category;
    double expected = 0;
    CountLaw law;
};

// The categories of every era, best first (more matches, then the bonus);
// `drawsPerEra[e]` draws fall in era `e`. A category that an era does not pay
// adds nothing for its draws.
std::vector<CategoryExpectation> ExpectedWins(const std::vector<PrizeEra>& eras,
                                              const std::vector<int>& drawsPerEra);

}  // namespace morvane
