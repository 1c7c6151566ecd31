#pragma once
// A wheel made for a request and proven before anyone sees it.
#include <functional>
#include <optional>
#include <string>

#include "text/Checked.h"
#include "wheels/WheelProof.h"
#include "wheels/WheelRequest.h"
#include "wheels/WheelSearch.h"

namespace morvane {

struct BuiltWheel {
    WheelRequest request;
    SearchResult search;  // its lines, the greedy start, the bound, the search's time
    WheelProof proof;     // holds
    double seconds = 0;   // the search and the proof
};

// Searches and proves. A wheel that fails its proof is a fault of the
// search: it is not returned, and the error says what it misses.
Checked<BuiltWheel> BuildWheel(const WheelRequest& request, const SearchSettings& settings,
                               const std::function<void(const SearchProgress&)>& progress);

}  // namespace morvane
