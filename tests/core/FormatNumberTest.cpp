/*
 * Checks that an integer is padded with blanks on the left up to a width, and that a longer one
 * keeps its digits.
 */
#include <gtest/gtest.h>

#include "text/FormatNumber.h"

namespace morvane {
namespace {

TEST(FormatNumber, RightAlignsWithoutCutting) {
    struct Case { int n, width; const char* text; };
    const Case cases[] = {{7, 2, " 7"}, {47, 2, "47"}, {123, 2, "123"}, {5, 0, "5"},
                          {-3, 3, " -3"}, {0, 3, "  0"}};
    for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.n, c.width), c.text) << c.n << "," << c.width;
}

}  // namespace
}  // namespace morvane
