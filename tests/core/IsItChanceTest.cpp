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

// 705 even draws, then 60 drawn from 1..46 alone: 47's count is within
// chance (105 where 113.9 are expected), but no fair draw leaves one number
// out of the last 60 draws but once in many hundred times.
std::vector<ChanceDraw> FortySevenLongAbsent() {
    std::vector<ChanceDraw> draws = Cyclic(705);
    for (int i = 0; i < 60; ++i) {
        auto n = [i](int k) { return (7 * i + k) % 46 + 1; };
        draws.push_back(MakeDraw({n(0), n(1), n(2), n(3), n(4), n(5), n(6)}, 0));
    }
    return draws;
}

// The long gap's chance is adjusted for testing every number's gap, as the
// counts' p-values are: Holm takes the smallest of 47 times 47.
TEST(IsItChance, GapChancesAdjustedForEveryNumber) {
    const ChanceResult r = IsItChance({{kSeven}, FortySevenLongAbsent(), false});
    const NumberChance& absent = r.numbers[46];
    ASSERT_EQ(absent.gap, 60);
    const double raw = std::pow(40.0 / 47, 60);
    EXPECT_NEAR(absent.gapChance, raw, 1e-15);
    EXPECT_NEAR(absent.gapAdjusted, 47 * raw, 1e-13);  // 0.003
    EXPECT_TRUE(absent.gapStandsOut);
    EXPECT_FALSE(absent.standsOut);
    EXPECT_DOUBLE_EQ(r.smallestGapAdjusted, absent.gapAdjusted);
    EXPECT_FALSE(r.looksFair);
    for (const NumberChance& c : r.numbers) {
        EXPECT_GE(c.gapAdjusted, c.gapChance) << c.number;
        if (c.number != 47) EXPECT_FALSE(c.gapStandsOut) << c.number;
    }
    // A raw chance under the level that the adjustment lifts above it: a gap
    // of 25 draws, (40/47)^25 = 0.018, does not stand out among 47.
    std::vector<ChanceDraw> shorter = Cyclic(705);
    for (int i = 0; i < 25; ++i) {
        auto n = [i](int k) { return (7 * i + k) % 46 + 1; };
        shorter.push_back(MakeDraw({n(0), n(1), n(2), n(3), n(4), n(5), n(6)}, 0));
    }
    const ChanceResult s = IsItChance({{kSeven}, shorter, false});
    EXPECT_LT(s.numbers[46].gapChance, 0.05);
    EXPECT_FALSE(s.numbers[46].gapStandsOut);
    EXPECT_TRUE(s.looksFair);
}

// The verdict's words: what stands out, the adjusted gap, and the stand-ins
// among the draws, told only when there are some.
TEST(IsItChance, TheVerdictSaysWhatStandsOutAndHowManyDrawsAreStandIns) {
    std::vector<ChanceDraw> oneInAll;
    for (int i = 0; i < 200; ++i) {
        auto n = [i](int k) { return 2 + (6 * i + k) % 46; };
        oneInAll.push_back(MakeDraw({1, n(0), n(1), n(2), n(3), n(4), n(5)}, n(6)));
    }
    const std::string fair =
        "look like a fair draw: no number is drawn more or less often than chance explains "
        "(smallest adjusted p = ";
    const std::string gapFair =
        "nor absent longer than chance explains (smallest adjusted gap chance = ";
    const std::string longGap =
        "No number of these 765 draws is drawn more or less often than chance explains (smallest "
        "adjusted p = 1.00). One number has been absent longer than chance explains: 47, absent "
        "from the last 60 draws (adjusted chance = 0.003).";
    const struct {
        const char* name;
        std::vector<ChanceDraw> draws;
        int standIns;
        std::vector<std::string> says, saysNot;
        std::string endsWith;
    } cases[] = {
        {"even, all real",
         Cyclic(143),
         0,
         {"These 143 draws " + fair, gapFair},
         {"stand-in", "absent for"},
         ")."},
        {"even, most stand-ins",
         Cyclic(143),
         135,
         {"These 143 draws " + fair, gapFair},
         {},
         "). 135 of these 143 draws are stand-ins, not real results."},
        {"even, one stand-in",
         Cyclic(143),
         1,
         {fair},
         {"stand-ins"},
         "). 1 of these 143 draws is a stand-in, not a real result."},
        {"even, all stand-ins",
         Cyclic(47),
         47,
         {"These 47 draws " + fair},
         {},
         "). All 47 of these draws are stand-ins, not real results."},
        {"one draw, a stand-in",
         Cyclic(1),
         1,
         {fair},
         {"All"},
         "). This draw is a stand-in, not a real result."},
        {"a long gap, all real",
         FortySevenLongAbsent(),
         0,
         {longGap},
         {"fair draw:", "stand-in"},
         longGap},
        {"a long gap, stand-ins",
         FortySevenLongAbsent(),
         5,
         {longGap},
         {"fair draw:"},
         "(adjusted chance = 0.003). 5 of these 765 draws are stand-ins, not real results."},
        {"a count, all real",
         oneInAll,
         0,
         {"In these 200 draws one number is drawn more or less often"},
         {"fair draw:", "stand-in", "absent"},
         "adjusted p < 0.0001)."},
        {"a count, stand-ins",
         oneInAll,
         200,
         {"1 more often (200 times where 29.8 are expected"},
         {"fair draw:"},
         "adjusted p < 0.0001). All 200 of these draws are stand-ins, not real results."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChanceInput in{{kSeven}, c.draws, false};
        in.standIns = c.standIns;
        const ChanceResult r = IsItChance(in);
        EXPECT_EQ(r.standIns, c.standIns);
        for (const std::string& s : c.says)
            EXPECT_NE(r.verdict.find(s), std::string::npos) << r.verdict;
        for (const std::string& s : c.saysNot)
            EXPECT_EQ(r.verdict.find(s), std::string::npos) << r.verdict;
        ASSERT_GE(r.verdict.size(), c.endsWith.size());
        EXPECT_EQ(r.verdict.substr(r.verdict.size() - c.endsWith.size()), c.endsWith) << r.verdict;
    }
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
