/*
 * Checks the text of numbers with a fixed count of decimals, and the padding that aligns such
 * texts in columns. Rounding goes by the decimal digits of a value and not by its binary form,
 * which may lie just below a half.
 */
#include <gtest/gtest.h>

#include "analyses/FixedPoint.h"
#include "text/FormatNumber.h"

namespace morvane {
namespace {

struct FixedCase {
    double value;
    int decimals;
    const char* text;
};

TEST(FixedText, RoundsHalvesAwayFromZeroOnTheDecimalValue) {
    // Halves move away from zero on both sides: 2.5 gives 3 and -2.5 gives -3, where rounding to
    // even would give 2 and -2. The sign is dropped once the rounded digits are all zero.
    const FixedCase cases[] = {
        {0.48795, 4, "0.4880"},  // stored just below the half: printf gives 0.4879
        {1.005, 2, "1.01"},
        {0.15, 1, "0.2"},
        {-142.857, 2, "-142.86"},
        {142.857142857142857, 2, "142.86"},
        {-0.6546536707079771, 4, "-0.6547"},
        {23.80952380952381, 3, "23.810"},
        {16.666666666666668, 2, "16.67"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {9.995, 2, "10.00"},  // the carry runs into a new digit
        {99.9996, 3, "100.000"},
        {0.0, 2, "0.00"},
        {50.0, 2, "50.00"},
        {0.000012, 4, "0.0000"},
        {0.00005, 4, "0.0001"},
        {1234567.25, 1, "1234567.3"},
        {1e20, 0, "100000000000000000000"},
        {-0.001, 2, "0.00"},  // rounds to zero: no sign
        {-0.005, 2, "-0.01"},
    };
    for (const FixedCase& c : cases)
        EXPECT_EQ(FixedText(c.value, c.decimals), c.text) << c.value << " to " << c.decimals;
}

TEST(PadLeft, AddsBlanksInFrontButNeverCuts) {
    EXPECT_EQ(PadLeft("0.4880", 8), "  0.4880");
    EXPECT_EQ(PadLeft("-142.86", 7), "-142.86");
    EXPECT_EQ(PadLeft("100.00", 5), "100.00");
    EXPECT_EQ(PadLeft("", 3), "   ");
}

}  // namespace
}  // namespace morvane
