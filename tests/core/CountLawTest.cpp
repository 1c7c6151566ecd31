#include <gtest/gtest.h>

#include <cmath>

#include "chance/CountLaw.h"
#include "chance/Holm.h"

namespace morvane {
namespace {

// How often one number is drawn in 798 fair draws of 7 of 47, the bonus left out.
const CountLaw kSuperSeven({{798, 7.0 / 47}});

TEST(CountLaw, OneNumberOver798DrawsOfSevenOf47) {
    EXPECT_NEAR(kSuperSeven.Mean(), 118.85, 0.005);
    EXPECT_NEAR(kSuperSeven.StandardDeviation(), 10.06, 0.005);
    EXPECT_EQ(kSuperSeven.CentralRange(0.05), std::make_pair(99, 139));
    EXPECT_EQ(kSuperSeven.CentralRange(0.05 / 47),
              std::make_pair(87, 153));  // Bonferroni over 47 numbers
}

TEST(CountLaw, TailsAndTheTwoSidedChance) {
    const CountLaw& law = kSuperSeven;
    EXPECT_DOUBLE_EQ(law.AtMost(-1), 0);
    EXPECT_DOUBLE_EQ(law.AtLeast(0), 1);
    EXPECT_DOUBLE_EQ(law.AtMost(798), 1);
    EXPECT_DOUBLE_EQ(law.AtLeast(799), 0);
    for (int x : {90, 110, 119, 130, 150}) {
        EXPECT_NEAR(law.AtMost(x) + law.AtLeast(x + 1), 1, 1e-12) << x;
        EXPECT_DOUBLE_EQ(law.TwoSided(x),
                         std::min(1.0, 2 * std::min(law.AtMost(x), law.AtLeast(x))))
            << x;
    }
    // The range is the counts whose two-sided chance exceeds the level.
    const auto [low, high] = law.CentralRange(0.05);
    EXPECT_GT(law.TwoSided(low), 0.05);
    EXPECT_LE(law.TwoSided(low - 1), 0.05);
    EXPECT_GT(law.TwoSided(high), 0.05);
    EXPECT_LE(law.TwoSided(high + 1), 0.05);
    // Normal approximation, continuity corrected: the exact tail is close.
    EXPECT_NEAR(law.AtLeast(140),
                0.5 * std::erfc((139.5 - law.Mean()) / law.StandardDeviation() / std::sqrt(2.0)),
                0.004);
}

// Two runs of draws at the same chance add up to one binomial; at other
// chances the mean and variance add.
TEST(CountLaw, PartsAddUp) {
    const CountLaw split({{300, 7.0 / 47}, {498, 7.0 / 47}});
    for (int x = 80; x <= 160; x += 5)
        EXPECT_NEAR(split.AtMost(x), kSuperSeven.AtMost(x), 1e-12) << x;
    const CountLaw eras({{500, 7.0 / 49}, {300, 7.0 / 50}});
    EXPECT_NEAR(eras.Mean(), 500 * 7.0 / 49 + 300 * 7.0 / 50, 1e-9);
    double mean = 0, second = 0;
    for (int x = 0; x <= 800; ++x) {
        const double p = eras.AtMost(x) - eras.AtMost(x - 1);
        mean += x * p;
        second += x * x * p;
    }
    EXPECT_NEAR(mean, eras.Mean(), 1e-9);
    EXPECT_NEAR(std::sqrt(second - mean * mean), eras.StandardDeviation(), 1e-9);
}

TEST(CountLaw, NoTrialsIsACountOfNone) {
    const CountLaw none({});
    EXPECT_DOUBLE_EQ(none.AtMost(0), 1);
    EXPECT_DOUBLE_EQ(none.AtLeast(1), 0);
    EXPECT_EQ(none.CentralRange(0.05), std::make_pair(0, 0));
    const CountLaw rare({{798, 1.0 / 62891499}});
    EXPECT_NEAR(rare.AtLeast(1), -std::expm1(798 * std::log1p(-1.0 / 62891499)), 1e-18);
}

TEST(Holm, StepDownAndMonotone) {
    const std::vector<double> adjusted = HolmAdjusted({0.01, 0.04, 0.03, 0.005, 0.5});
    // Sorted 0.005, 0.01, 0.03, 0.04, 0.5 times 5, 4, 3, 2, 1, kept rising.
    const std::vector<double> expected{0.04, 0.09, 0.09, 0.025, 0.5};
    ASSERT_EQ(adjusted.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(adjusted[i], expected[i], 1e-12) << i;
    EXPECT_EQ(HolmAdjusted({0.9, 0.8}), (std::vector<double>{1.0, 1.0}));
}

}  // namespace
}  // namespace morvane
