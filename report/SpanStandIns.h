#pragma once
// The stand-in draws within a span of the history: never counted for a
// ticket, and told beside its record.
#include <string>
#include <utility>
#include <vector>

#include "history/DrawHistory.h"

namespace morvane {

struct SpanStandIns {
    int count = 0;
    std::vector<std::pair<int, int>> runs;  // first and last draw of each run of stand-ins
    std::string described;                  // the runs as `morvane status` names them
};

// The stand-ins among draws first..last of `h`.
SpanStandIns StandInsIn(const DrawHistory& h, int first, int last);

}  // namespace morvane
