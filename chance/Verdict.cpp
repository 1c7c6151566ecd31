#include "chance/Verdict.h"

#include <cstdio>
#include <vector>

#include "chance/IsItChance.h"

namespace morvane {
namespace {

std::string OneDecimal(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

std::string DrawsText(int draws) {
    return std::to_string(draws) + (draws == 1 ? " draw" : " draws");
}

std::string TimesText(int count) {
    return std::to_string(count) + (count == 1 ? " time" : " times");
}

// "p = 0.41", "p < 0.0001"; "chance = 0.41" with another name.
std::string PIs(double p, const std::string& name = "p") {
    const std::string text = PValueText(p);
    return text.front() == '<' ? name + " " + text : name + " = " + text;
}

// Reads like "7 less often (9 times where 14.2 are expected, adjusted p = 0.004)". The direction
// comes from comparing the count with the unrounded mean.
std::string StandOutText(const NumberChance& c) {
    return std::to_string(c.number) + (c.count > c.expected ? " more often" : " less often") +
           " (" + TimesText(c.count) + " where " + OneDecimal(c.expected) +
           " are expected, adjusted " + PIs(c.adjusted) + ")";
}

// For a number never drawn, the gap is the count of all draws, so the text names the whole
// history.
std::string GapText(const NumberChance& c) {
    return std::to_string(c.number) + ", absent from the last " + DrawsText(c.gap) + " (adjusted " +
           PIs(c.gapAdjusted, "chance") + ")";
}

// "a", "a and b", "a, b and c".
std::string Listed(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
        text += items[i];
    }
    return text;
}

// What the counts say, when something stands out.
std::string CountsText(const ChanceResult& r, const std::vector<std::string>& out) {
    if (out.size() == 1)
        return "In these " + DrawsText(r.draws) +
               " one number is drawn more or less often than chance explains: " + out[0] + ".";
    if (!out.empty())
        return "In these " + DrawsText(r.draws) + " " + std::to_string(out.size()) +
               " numbers are drawn more or less often than chance explains: " + Listed(out) + ".";
    // The spread is mentioned only when no single number stands out. Its limit is the same third
    // of 0.05, about 0.0167, that each test gets, so p = 0.03 does not count as wide.
    if (r.whole.p < kStandOutLevel)
        return "No number of these " + DrawsText(r.draws) + " stands out (smallest adjusted " +
               PIs(r.smallestAdjusted) +
               "), though the counts as a whole are spread more widely than a fair draw usually "
               "spreads them (" +
               PIs(r.whole.p) + ").";
    // Reached when a gap alone raised the alarm: the counts are cleared here and GapsText,
    // appended after, gives the reason.
    return "No number of these " + DrawsText(r.draws) +
           " is drawn more or less often than chance explains (smallest adjusted " +
           PIs(r.smallestAdjusted) + ").";
}

// The numbers whose current gap stands out, or nothing.
std::string GapsText(const std::vector<std::string>& out) {
    if (out.empty()) return "";
    std::string text = " ";
    text += out.size() == 1 ? std::string("One number has")
                            : std::to_string(out.size()) + " numbers have";
    text += " been absent longer than chance explains: ";
    text += Listed(out);
    text += '.';
    return text;
}

std::string StandInsText(const ChanceResult& r) {
    if (r.standIns == 0) return "";
    if (r.standIns == r.draws && r.draws == 1)
        return " This draw is a stand-in, not a real result.";
    std::string text = r.standIns == r.draws ? std::string(" All ") : std::string(" ");
    text += std::to_string(r.standIns);
    text += r.standIns == r.draws ? " of these draws" : " of these " + DrawsText(r.draws);
    text += r.standIns == 1 ? " is a stand-in, not a real result."
                            : " are stand-ins, not real results.";
    return text;
}

}  // namespace

std::string ChanceVerdict(const ChanceResult& r) {
    // Tested first, since a result without draws keeps looksFair at its default of true and would
    // otherwise be reported as fair.
    if (r.draws == 0) return "There are no draws to test.";
    std::vector<std::string> counts, gaps;
    for (const NumberChance& c : r.numbers) {
        if (c.standsOut) counts.push_back(StandOutText(c));
        if (c.gapStandsOut) gaps.push_back(GapText(c));
    }
    // The flag alone picks the wording, so it must agree with the flags of the numbers: phrases
    // collected above are not shown when it is true.
    if (r.looksFair)
        return "These " + DrawsText(r.draws) +
               " look like a fair draw: no number is drawn more or less often than chance explains "
               "(smallest adjusted " +
               PIs(r.smallestAdjusted) +
               "), nor absent longer than chance explains (smallest adjusted " +
               PIs(r.smallestGapAdjusted, "gap chance") + ")." + StandInsText(r);
    return CountsText(r, counts) + GapsText(gaps) + StandInsText(r);
}

}  // namespace morvane
