/*
 * Tallies how often each number was drawn from the first archive draw to a chosen last one, and in
 * how many of those draws it was in range. One form applies a single shape throughout; the other
 * asks the game's calendar draw by draw. Setting a number's in-range tally against the total of
 * draws then finds those that joined the range late.
 */
#include "analyses/FrequencyChart.h"

#include <algorithm>

#include "history/GameCalendar.h"

namespace morvane {

FrequencyChartResult ComputeFrequencyChart(const std::vector<Draw>& archive, int lastDraw,
                                           const GameShape& game, BonusMode mode) {
    FrequencyChartResult r;
    const int positions = game.CountedPositions(mode);
    for (int i = 0; i <= lastDraw; ++i)
        for (int p = 1; p <= positions; ++p) ++r.count[archive[i][p]];
    r.numbers = game.numbers;
    r.draws = std::max(lastDraw + 1, 0);
    for (int n = 1; n <= r.numbers; ++n) r.inPlay[n] = r.draws;
    r.range = RangeOfCounts(r.count, r.numbers);
    return r;
}

FrequencyChartResult ComputeFrequencyChart(const DrawHistory& h, int lastDraw, BonusMode mode) {
    FrequencyChartResult r;
    // The size is cast before the subtraction, so an empty archive gives -1 and skips the loop
    // instead of wrapping round as unsigned.
    const int last = std::min(lastDraw, static_cast<int>(h.DrawArchive.size()) - 1);
    const GameCalendar& calendar = GameCalendar::Of(h.gameId);
    for (int i = 0; i <= last; ++i) {
        const GameShape shape = calendar.ShapeOf(i);
        const int positions = shape.CountedPositions(mode);
        for (int p = 1; p <= positions; ++p) ++r.count[h.DrawArchive[static_cast<std::size_t>(i)][p]];
        for (int n = 1; n <= shape.numbers; ++n) ++r.inPlay[n];
    }
    // With no draws there is no era to ask, so the history's own game supplies the range.
    r.numbers = last < 0 ? h.game.numbers : calendar.ShapeOf(last).numbers;
    r.draws = last + 1;
    r.range = RangeOfCounts(r.count, r.numbers);
    return r;
}

std::vector<int> PartlyInPlay(const FrequencyChartResult& r) {
    std::vector<int> partly;
    for (int n = 1; n <= r.numbers; ++n)
        if (r.inPlay[n] != r.draws) partly.push_back(n);
    return partly;
}

}  // namespace morvane
