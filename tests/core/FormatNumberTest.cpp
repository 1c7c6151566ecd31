#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "text/FormatNumber.h"

namespace morvane {
namespace {

TEST(FormatNumber, RightAlignsWithoutCutting) {
    struct Case { int n, width; const char* text; };
    const Case cases[] = {{7, 2, " 7"}, {47, 2, "47"}, {123, 2, "123"}, {5, 0, "5"},
                          {-3, 3, " -3"}, {0, 3, "  0"}};
    for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.n, c.width), c.text) << c.n << "," << c.width;
}

// What printf writes for "%.*f", which FixedDecimal must write too.
std::string Printed(double v, int decimals) {
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

// Rounding edges among them: halves that a double holds exactly (0.125,
// 0.375, 2.5), round to even as printf does; those it holds a little below
// or above (2.675, 1.005, 0.015) go the way the binary value lies.
TEST(FixedDecimal, WritesWhatPrintfWrites) {
    struct Case { double v; int decimals; const char* text; };
    const Case cases[] = {
        {6.5456, 2, "6.55"},      {0.125, 2, "0.12"},          {0.375, 2, "0.38"},
        {2.5, 0, "2"},            {3.5, 0, "4"},               {2.675, 2, "2.67"},
        {1.005, 2, "1.00"},       {0.015, 2, "0.01"},          {0.025, 2, "0.03"},
        {0.0000127, 7, "0.0000127"}, {0.00621, 5, "0.00621"},  {0.009995, 2, "0.01"},
        {99.995, 2, "100.00"},    {0.0, 2, "0.00"},            {-0.0, 2, "-0.00"},
        {1.0, 2, "1.00"},         {1e-17, 17, "0.00000000000000001"}, {123456789.125, 2, "123456789.12"},
        {-2.675, 2, "-2.67"},     {0.5, 0, "0"},               {1e22, 2, "10000000000000000000000.00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Printed(c.v, c.decimals), c.text) << "the table itself, " << c.v;
        EXPECT_EQ(FixedDecimal(c.v, c.decimals), c.text) << c.v << " to " << c.decimals;
    }
    // Chances and counts of every size, at every precision the check writes.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> exponent(-18, 4);
    for (int i = 0; i < 20000; ++i) {
        const double v = std::pow(10.0, exponent(random));
        const int decimals = i % 18;
        ASSERT_EQ(FixedDecimal(v, decimals), Printed(v, decimals)) << v << " to " << decimals;
    }
    EXPECT_EQ(FixedDecimal(std::numeric_limits<double>::max(), 1), Printed(std::numeric_limits<double>::max(), 1));
}

}  // namespace
}  // namespace morvane
