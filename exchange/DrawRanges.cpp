/*
 * Folds ascending draw indices into runs and writes those runs as dates for messages. ExtendRanges
 * builds the runs one index at a time, StandInRanges feeds it from a history's sources, and the
 * text functions look up dates only for the two ends of a run.
 */
#include "exchange/DrawRanges.h"

#include "history/GameCalendar.h"

namespace morvane {

// Only the last run is compared, so indices must come in ascending order: 3, 4, 6 give 3..4 and
// 6..6, while a repeated index starts a run of its own.
void ExtendRanges(std::vector<DrawRange>& ranges, int index) {
    if (!ranges.empty() && ranges.back().last + 1 == index)
        ranges.back().last = index;
    else
        ranges.push_back({index, index});
}

std::vector<DrawRange> StandInRanges(const DrawHistory& history) {
    std::vector<DrawRange> ranges;
    for (std::size_t i = 0; i < history.Sources.size(); ++i)
        if (history.Sources[i] == Provenance::StandIn) ExtendRanges(ranges, static_cast<int>(i));
    return ranges;
}

int DrawsIn(const std::vector<DrawRange>& ranges) {
    int count = 0;
    for (const DrawRange& r : ranges) count += r.last - r.first + 1;
    return count;
}

std::string DescribeRanges(const std::vector<DrawRange>& ranges, const GameCalendar& calendar, std::size_t listed) {
    std::string text;
    for (std::size_t i = 0; i < ranges.size() && i < listed; ++i) {
        const DrawRange& r = ranges[i];
        const int count = r.last - r.first + 1;
        if (!text.empty()) text += ", ";
        text += calendar.IsoDate(r.first);
        if (count > 1) text += ".." + calendar.IsoDate(r.last);
        text += " (" + std::to_string(count) + (count == 1 ? " draw)" : " draws)");
    }
    // With 12 runs and `listed` at 10 the text ends in ", and 2 more runs".
    if (ranges.size() > listed) text += ", and " + std::to_string(ranges.size() - listed) + " more runs";
    return text;
}

std::string CountAndRanges(const std::vector<DrawRange>& ranges, const GameCalendar& calendar) {
    const std::string count = std::to_string(DrawsIn(ranges));
    return ranges.empty() ? count : count + ": " + DescribeRanges(ranges, calendar);
}

std::string SizeAndSpan(int size, const GameCalendar& calendar) {
    std::string text = std::to_string(size) + " draws";
    // Index size - 1 exists only in a non-empty history, so an empty one gets no dates.
    if (size > 0) text += ", " + calendar.IsoDate(0) + ".." + calendar.IsoDate(size - 1);
    return text;
}

}  // namespace morvane
