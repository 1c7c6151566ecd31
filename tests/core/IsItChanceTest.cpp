// The chance test on small histories whose answers are known.
#include <gtest/gtest.h>

#include <cmath>

#include "chance/IsItChance.h"

namespace morvane {
namespace {

constexpr DrawRule kSeven{47, 7, true};

ChanceDraw MakeDraw(std::initializer_list<int> regular, int bonus, int era = 0) {
    ChanceDraw d;
    d.era = era;
    std::size_t i = 0;
    for (int n : regular) d.regular[i++] = static_cast<std::uint8_t>(n);
    d.bonus = static_cast<std::uint8_t>(bonus);
    return d;
}

// Draw i holds i+1..i+7 and the bonus i+8 (mod 47): over 47 draws every
// number is drawn seven times as a regular number and once as the bonus.
std::vector<ChanceDraw> Cyclic(int draws) {
    std::vector<ChanceDraw> out;
    for (int i = 0; i < draws; ++i) {
        auto n = [i](int k) { return (i + k) % 47 + 1; };
        out.push_back(MakeDraw({n(0), n(1), n(2), n(3), n(4), n(5), n(6)}, n(7)));
    }
    return out;
}

TEST(IsItChance, EvenCountsLookFair) {
    for (const bool bonus : {false, true}) {
        const ChanceResult r = IsItChance({{kSeven}, Cyclic(47 * 17), bonus});
        SCOPED_TRACE(bonus);
        ASSERT_EQ(r.numbers.size(), 47u);
        for (const NumberChance& c : r.numbers) {
            EXPECT_EQ(c.count, bonus ? 8 * 17 : 7 * 17);
            EXPECT_NEAR(c.expected, 47 * 17 * (bonus ? 8.0 : 7.0) / 47, 1e-9);
            EXPECT_FALSE(c.standsOut);
            EXPECT_LE(c.low, c.count);
            EXPECT_GE(c.high, c.count);
        }
        EXPECT_DOUBLE_EQ(r.whole.statistic, 0);
        EXPECT_EQ(r.whole.degrees, 46);
        EXPECT_DOUBLE_EQ(r.whole.p, 1);
        EXPECT_EQ(
            r.verdict.rfind(
                "These 799 draws look like a fair draw: no number is drawn more or less often "
                "than chance explains (smallest adjusted p = ",
                0),
            0u)
            << r.verdict;
    }
}

// Number 1 in every draw stands out; the others, each drawn a little less,
// do not on their own.
TEST(IsItChance, ANumberInEveryDrawStandsOut) {
    std::vector<ChanceDraw> draws;
    for (int i = 0; i < 200; ++i) {
        auto n = [i](int k) { return 2 + (6 * i + k) % 46; };
        draws.push_back(MakeDraw({1, n(0), n(1), n(2), n(3), n(4), n(5)}, n(6)));
    }
    const ChanceResult r = IsItChance({{kSeven}, draws, false});
    EXPECT_EQ(r.numbers[0].count, 200);
    EXPECT_TRUE(r.numbers[0].standsOut);
    EXPECT_LT(r.numbers[0].adjusted, 1e-10);
    for (std::size_t i = 1; i < r.numbers.size(); ++i)
        EXPECT_FALSE(r.numbers[i].standsOut) << i + 1;
    EXPECT_LT(r.whole.p, 1e-10);
    EXPECT_EQ(r.verdict,
              "In these 200 draws one number is drawn more or less often than chance explains: 1 "
              "more often "
              "(200 times where 29.8 are expected, adjusted p < 0.0001).");
}

TEST(IsItChance, PearsonsStatisticScaledForDrawingWithoutReplacement) {
    // Three draws of 2 of 5, no bonus: counts 1:3, 2:1, 3:1, 4:1, 5:0, 1.2 expected.
    const DrawRule rule{5, 2, false};
    const std::vector<ChanceDraw> draws{MakeDraw({1, 2}, 0), MakeDraw({1, 3}, 0),
                                        MakeDraw({1, 4}, 0)};
    const ChanceResult r = IsItChance({{rule}, draws, false});
    const double pearson = (1.8 * 1.8 + 3 * 0.2 * 0.2 + 1.2 * 1.2) / 1.2;
    ASSERT_EQ(r.eras.size(), 1u);
    EXPECT_NEAR(r.eras[0].statistic, pearson * 4 / 3, 1e-12);
    EXPECT_EQ(r.eras[0].degrees, 4);
    // Chi-square on 4 degrees: the upper tail is exp(-x/2)(1 + x/2).
    const double x = r.eras[0].statistic;
    EXPECT_NEAR(r.eras[0].p, std::exp(-x / 2) * (1 + x / 2), 1e-12);
    // With the bonus three numbers of five are drawn: the scale is 4 / 2.
    std::vector<ChanceDraw> withBonus = draws;
    for (ChanceDraw& d : withBonus) d.bonus = 5;
    const ChanceResult b = IsItChance({{{5, 2, true}}, withBonus, true});
    const double e = 1.8;  // 3 * 3 / 5
    EXPECT_NEAR(b.eras[0].statistic,
                ((3 - e) * (3 - e) + 3 * (1 - e) * (1 - e) + (3 - e) * (3 - e)) / e * 4 / 2, 1e-12);
}

// Lotto Max's range grew from 49 to 50: number 50 is expected only in the
// later era, each era is tested apart and their statistics added.
TEST(IsItChance, ErasOfAnotherRange) {
    const std::vector<DrawRule> eras{{49, 7, true}, {50, 7, true}};
    std::vector<ChanceDraw> draws;
    for (int i = 0; i < 70; ++i) {
        auto n = [i](int k) { return (7 * i + k) % 49 + 1; };
        draws.push_back(MakeDraw({n(0), n(1), n(2), n(3), n(4), n(5), n(6)}, 0));
    }
    for (int i = 0; i < 50; ++i) {
        auto n = [i](int k) { return (7 * i + k) % 50 + 1; };
        draws.push_back(MakeDraw({n(0), n(1), n(2), n(3), n(4), n(5), n(6)}, 0, 1));
    }
    const ChanceResult r = IsItChance({eras, draws, false});
    ASSERT_EQ(r.numbers.size(), 50u);
    EXPECT_NEAR(r.numbers[0].expected, 70 * 7.0 / 49 + 50 * 7.0 / 50, 1e-9);
    EXPECT_NEAR(r.numbers[49].expected, 50 * 7.0 / 50, 1e-9);
    EXPECT_EQ(r.numbers[49].count, 7);
    ASSERT_EQ(r.eras.size(), 2u);
    EXPECT_EQ(r.eras[0].draws, 70);
    EXPECT_EQ(r.eras[1].draws, 50);
    EXPECT_EQ(r.eras[0].degrees, 48);
    EXPECT_EQ(r.eras[1].degrees, 49);
    EXPECT_EQ(r.whole.degrees, 97);
    EXPECT_NEAR(r.whole.statistic, r.eras[0].statistic + r.eras[1].statistic, 1e-12);
    // Number 50 was last drawn in the later era: each draw of its gap left
    // it out with chance 43/50.
    const NumberChance& fifty = r.numbers[49];
    EXPECT_NEAR(fifty.gapChance, std::pow(43.0 / 50, fifty.gap), 1e-12);
}

TEST(IsItChance, GapsAgainstTheGeometricLaw) {
    const std::vector<ChanceDraw> draws = Cyclic(100);
    const ChanceResult r = IsItChance({{kSeven}, draws, false});
    // Draw 99 holds 6..12, draw 98 5..11.
    EXPECT_EQ(r.numbers[5].gap, 0);
    EXPECT_EQ(r.numbers[4].gap, 1);
    for (const NumberChance& c : r.numbers) {
        EXPECT_TRUE(c.drawn);
        EXPECT_NEAR(c.gapChance, std::pow(40.0 / 47, c.gap), 1e-12) << c.number;
        EXPECT_NEAR(c.numbersThatLong, 47 * c.gapChance, 1e-9) << c.number;
    }
    // A number never drawn is absent for every draw tested.
    std::vector<ChanceDraw> without47;
    for (int i = 0; i < 30; ++i) without47.push_back(MakeDraw({1, 2, 3, 4, 5, 6, 7}, 8));
    const ChanceResult never = IsItChance({{kSeven}, without47, false});
    EXPECT_FALSE(never.numbers[46].drawn);
    EXPECT_EQ(never.numbers[46].gap, 30);
}

TEST(IsItChance, NoDrawsToTest) {
    const ChanceResult r = IsItChance({{kSeven}, {}, false});
    EXPECT_EQ(r.verdict, "There are no draws to test.");
    EXPECT_DOUBLE_EQ(r.whole.p, 1);
    EXPECT_EQ(r.numbers.size(), 47u);
}

TEST(IsItChance, PValueTexts) {
    EXPECT_EQ(PValueText(0.4123), "0.41");
    EXPECT_EQ(PValueText(1), "1.00");
    EXPECT_EQ(PValueText(0.0042), "0.004");
    EXPECT_EQ(PValueText(0.00003), "< 0.0001");
}

}  // namespace
}  // namespace morvane
