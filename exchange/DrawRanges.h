#pragma once
// Runs of consecutive draws, named by their dates.
#include <cstddef>
#include <string>
#include <vector>

#include "history/DrawHistory.h"
#include "history/GameCalendar.h"

namespace morvane {

struct DrawRange {
    int first = 0, last = 0;  // draw indices, both included
    bool operator==(const DrawRange&) const = default;
};

// Adds `index` to the last run when it follows it, else starts a new run.
void ExtendRanges(std::vector<DrawRange>& ranges, int index);

// The runs of draws of `history` that are built-in stand-ins.
std::vector<DrawRange> StandInRanges(const DrawHistory& history);

// The number of draws the runs hold.
int DrawsIn(const std::vector<DrawRange>& ranges);

// "1994-07-01..1995-03-03 (36 draws), 1995-03-17 (1 draw)", the first
// `listed` runs, then ", and N more runs"; dated in `calendar`.
std::string DescribeRanges(const std::vector<DrawRange>& ranges, const GameCalendar& calendar,
                           std::size_t listed = 10);

// "36: " and the runs described, or "0" when there are none.
std::string CountAndRanges(const std::vector<DrawRange>& ranges, const GameCalendar& calendar);

// "798 draws, 1994-06-10..2009-09-18" for a history of `size` draws.
std::string SizeAndSpan(int size, const GameCalendar& calendar);

}  // namespace morvane
