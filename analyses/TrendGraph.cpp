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

TrendResult ComputeTrend(const std::vector<Draw>& archive, int startDraw, int tested,
                         int bonusMode) {
    TrendResult r;
    const int limit = static_cast<int>(archive.size());
    r.span = limit - startDraw;
    r.endDraw = r.span > kMostDraws ? startDraw + kMostDraws - 1 : limit - 1;
    if (r.span > kMostDraws) r.countText = "600  Draws";
    else if (r.span == 1) r.countText = "1 Draw";
    else r.countText = std::to_string(r.span) + "  Draws";

    const CalendarDate end = DrawDate(r.endDraw);
    r.toDateText = std::string(DayNames[5]) + "  " + MonthNames[end.month] + " " +
                   FormatNumber(end.day, 2) + ", " + std::to_string(end.year);

    // After k draws with h hits the line stands at 220 + k - 47h / bonusMode.
    // Kept in whole numbers: a running sum of doubles lands just under whole
    // values (seven hits without the bonus give 179.99999999999994, not 180)
    // and truncation would then lose a pixel.
    int k = 0, hits = 0, x = 7;
    for (int i = startDraw; i <= r.endDraw; ++i) {
        ++x;
        ++k;
        if (Holds(archive[i], tested, bonusMode)) ++hits;
        const int scaled = (220 + k) * bonusMode - 47 * hits;
        r.points.push_back({x, scaled / bonusMode});  // truncates toward zero
    }
    return r;
}

}  // namespace morvane
