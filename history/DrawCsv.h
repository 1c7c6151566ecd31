#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "history/Draw.h"

namespace morvane {

struct ParsedDraws {
    std::vector<Draw> draws;
    std::string error;  // empty on success
};

// Reads "draw,date,n1,...,n7,bonus" lines after a header line. Draw indices
// must run 0, 1, 2, ... without a gap; the dates are not used.
ParsedDraws ParseDrawCsv(std::string_view text);

}  // namespace morvane
