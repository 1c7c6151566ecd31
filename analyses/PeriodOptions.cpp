/*
 * Translates period choices to and from their command-line names through one table indexed by the
 * choice.
 */
#include "analyses/PeriodOptions.h"

#include <array>

namespace morvane {
namespace {

constexpr std::array<const char*, 7> kNames{"", "2y", "1y", "6m", "3m", "6w", "all"};

}  // namespace

const char* PeriodOptionName(int period) { return period >= 1 && period <= 6 ? kNames[period] : ""; }

// The caller must keep periods at 6 or below, the last index of the table.
std::string PeriodOptionList(int periods) {
    std::string list;
    for (int p = 1; p <= periods; ++p) {
        if (p > 1) list += '|';
        list += kNames[p];
    }
    return list;
}

std::optional<int> PeriodOptionNamed(std::string_view name, int periods) {
    for (int p = 1; p <= periods; ++p)
        if (name == kNames[p]) return p;
    return std::nullopt;
}

}  // namespace morvane
