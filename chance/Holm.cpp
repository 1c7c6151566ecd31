/*
 * Ranks indexes instead of the p-values themselves, so each adjusted value returns to its input
 * position.
 */
#include "chance/Holm.h"

#include <algorithm>
#include <numeric>

namespace morvane {

std::vector<double> HolmAdjusted(const std::vector<double>& p) {
    const std::size_t m = p.size();
    std::vector<std::size_t> order(m);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&p](std::size_t a, std::size_t b) { return p[a] < p[b]; });
    std::vector<double> adjusted(m);
    double running = 0;
    for (std::size_t rank = 0; rank < m; ++rank) {
        const std::size_t i = order[rank];
        // For 0.01, 0.04, 0.03 the products are 0.03, 0.06 (from 0.03) and 0.04, which the running
        // maximum lifts to 0.06.
        running = std::max(running, std::min(1.0, static_cast<double>(m - rank) * p[i]));
        adjusted[i] = running;
    }
    return adjusted;
}

}  // namespace morvane
