#include "report/SpanStandIns.h"

#include "exchange/DrawRanges.h"
#include "history/GameCalendar.h"

namespace morvane {

SpanStandIns StandInsIn(const DrawHistory& h, int first, int last) {
    std::vector<DrawRange> ranges;
    // A `last` beyond the stored sources is cut at their end; `first` must not be negative.
    for (int i = first; i <= last && i < static_cast<int>(h.Sources.size()); ++i)
        if (h.Sources[i] == Provenance::StandIn) ExtendRanges(ranges, i);
    SpanStandIns s;
    s.count = DrawsIn(ranges);
    for (const DrawRange& r : ranges) s.runs.emplace_back(r.first, r.last);
    if (s.count > 0) s.described = DescribeRanges(ranges, GameCalendar::Of(h.gameId));
    return s;
}

}  // namespace morvane
