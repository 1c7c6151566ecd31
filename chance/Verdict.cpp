/*
 * Puts a ChanceResult into words. ChanceVerdict gathers the numbers flagged as standing out and
 * picks one of five wordings: no draws, a fair look, a wide spread without a single culprit, one
 * number, or several. The small helpers above it supply the plurals, the rounding and the
 * p-values, so that the wordings agree in form.
 */
#include "chance/Verdict.h"

#include <cstdio>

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

// "p = 0.41", "p < 0.0001".
std::string PIs(double p) {
    // PValueText may give a bound that begins with "<"; an equals sign in front of it would read
    // wrongly. front() needs the text not to be empty.
    const std::string text = PValueText(p);
    return text.front() == '<' ? "p " + text : "p = " + text;
}

// Gives a fragment such as "7 more often (30 times where 20.0 are expected, ...)", without a full
// stop, so that several can be joined in one sentence.
std::string StandOutText(const NumberChance& c) {
    return std::to_string(c.number) + (c.count > c.expected ? " more often" : " less often") +
           " (" + TimesText(c.count) + " where " + OneDecimal(c.expected) +
           " are expected, adjusted " + PIs(c.adjusted) + ")";
}

}  // namespace

std::string ChanceVerdict(const ChanceResult& r) {
    if (r.draws == 0) return "There are no draws to test.";
    // The pointers refer into r.numbers, which outlives this call, and they keep its order.
    std::vector<const NumberChance*> out;
    for (const NumberChance& c : r.numbers)
        if (c.standsOut) out.push_back(&c);
    const std::string these = "These " + DrawsText(r.draws);
    // The draws count as fair only if both tests are quiet: no single number stands out, and the
    // p-value of all counts together is not below kStandOutLevel.
    if (out.empty() && r.whole.p >= kStandOutLevel)
        return these +
               " look like a fair draw: no number is drawn more or less often than chance explains "
               "(smallest adjusted " +
               PIs(r.smallestAdjusted) + ").";
    // Reached only when the overall p-value is below the level although no number stands out by
    // itself.
    if (out.empty())
        return "No number of these " + DrawsText(r.draws) + " stands out (smallest adjusted " +
               PIs(r.smallestAdjusted) +
               "), though the counts as a whole are spread more widely than a fair draw usually "
               "spreads them (" +
               PIs(r.whole.p) + ").";
    if (out.size() == 1)
        return "In these " + DrawsText(r.draws) +
               " one number is drawn more or less often than chance explains: " +
               StandOutText(*out[0]) + ".";
    std::string text = "In these " + DrawsText(r.draws) + " " + std::to_string(out.size()) +
                       " numbers are drawn more or less often than chance explains: ";
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Three numbers read "a, b and c": a comma before each but the last, which gets "and".
        if (i > 0) text += i + 1 == out.size() ? " and " : ", ";
        text += StandOutText(*out[i]);
    }
    return text + ".";
}

}  // namespace morvane
