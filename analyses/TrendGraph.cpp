#include "analyses/TrendGraph.h"

#include "history/DrawCalendar.h"
#include "text/FormatNumber.h"

namespace morvane {
namespace {

constexpr int kMostDraws = 600;

bool Holds(const Draw& d, int number, int positions) {
    for (int p = 1; p <= positions; ++p)
        if (d[p] == number) return true;
    return false;
}

}  // namespace

int TrendEndDraw(int startDraw, int draws) {
    return draws - startDraw > kMostDraws ? startDraw + kMostDraws - 1 : draws - 1;
}

TrendResult ComputeTrend(const std::vector<Draw>& archive, int startDraw, int tested,
                         const GameShape& game, BonusMode mode) {
    TrendResult r = ComputeTrendSteps(archive, startDraw, tested, game, mode);
    if (r.span > kMostDraws) r.countText = "600  Draws";
    else if (r.span == 1) r.countText = "1 Draw";
    else r.countText = std::to_string(r.span) + "  Draws";

    const CalendarDate end = DrawDate(r.endDraw);
    r.toDateText = std::string(DayNames[5]) + "  " + MonthNames[end.month] + " " +
                   FormatNumber(end.day, 2) + ", " + std::to_string(end.year);
    return r;
}

TrendResult ComputeTrendSteps(const std::vector<Draw>& archive, int startDraw, int tested,
                              const GameShape& game, BonusMode mode) {
    TrendResult r;
    const int limit = static_cast<int>(archive.size());
    r.span = limit - startDraw;
    r.endDraw = TrendEndDraw(startDraw, limit);
    r.numbers = game.numbers;
    r.positions = game.CountedPositions(mode);
    int hits = 0;
    for (int i = startDraw; i <= r.endDraw; ++i) {
        const bool drawn = Holds(archive[i], tested, r.positions);
        if (drawn) ++hits;
        r.steps.push_back({drawn, hits});
    }
    return r;
}

}  // namespace morvane
