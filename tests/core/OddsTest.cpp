// The exact odds of every prize category against the published figures, and
// against a count made another way: lines listed one by one on a small game,
// and the bonus taken as a number of its own on the real ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>
#include <string>
#include <vector>

#include "chance/Odds.h"
#include "chance/PrizeGames.h"
#include "history/Game.h"

namespace morvane {
namespace {

const PrizeEra& EraOf(const char* game, std::size_t era) {
    return PrizeGameOf(*FindGame(game)).eras.at(era);
}

// A category the era lacks records a failure but does not stop the caller: the index returned is
// then the length of the list, and the caller's at() throws on it instead of reading past the end.
std::size_t CategoryIndex(const PrizeEra& era, PrizeCategory c) {
    const auto at = std::find(era.categories.begin(), era.categories.end(), c);
    EXPECT_NE(at, era.categories.end());
    return static_cast<std::size_t>(at - era.categories.begin());
}

// "1 in X" as published, X rounded to the figure's last digit.
TEST(Odds, AgreeWithThePublishedFigures) {
    struct Case {
        const char* game;
        std::size_t era;
        PrizeCategory category;  // {0, false}: any prize
        bool perPlay;
        double oneIn, within;
    } cases[] = {
        {"super7", 0, {7, false}, false, 62891499, 0.5},
        {"super7", 0, {3, false}, false, 21.85, 0.005},
        {"super7", 0, {0, false}, false, 17.66, 0.005},
        {"max", 0, {7, false}, true, 28633528, 0.5},
        {"max", 1, {7, false}, true, 33294800, 0.5},
        {"649", 0, {6, false}, false, 13983816, 0.5},
        {"649", 0, {5, true}, false, 2330636, 0.5},
        {"649", 1, {2, true}, false, 81.2, 0.05},
        {"649", 0, {0, false}, false, 53.66, 0.005},
        {"649", 1, {0, false}, false, 32.31, 0.005},
        {"649", 2, {0, false}, false, 6.62, 0.005},
    };
    for (const Case& c : cases) {
        const PrizeGame& game = PrizeGameOf(*FindGame(c.game));
        const EraOdds odds = OddsOf(game.eras.at(c.era), game.linesPerPlay);
        Fraction f = c.perPlay ? odds.anyPrizePlay : odds.anyPrize;
        if (c.category.matches > 0) {
            const CategoryOdds& cat =
                odds.categories.at(CategoryIndex(game.eras[c.era], c.category));
            f = c.perPlay ? cat.play : cat.line;
        }
        EXPECT_NEAR(f.OneIn(), c.oneIn, c.within)
            << c.game << " era " << c.era << " " << c.category.matches;
    }
}

// The exact fractions of every category, reduced, as worked out by hand.
TEST(Odds, ExactFractionsOfEveryCategory) {
    struct Case {
        const char* game;
        std::size_t era;
        std::vector<Fraction> line;  // in the era's order of categories
    } cases[] = {
        {"super7",
         0,
         {{1, 62891499},
          {7, 62891499},
          {91, 20963833},
          {5460, 20963833},
          {345800, 62891499},
          {319865, 62891499},
          {959595, 20963833}}},
        {"max",
         0,
         {{1, 85900584},
          {1, 12271512},
          {41, 12271512},
          {861, 4090504},
          {7175, 1533939},
          {13325, 3067878},
          {253175, 6135756}}},
        {"max",
         1,
         {{1, 99884400},
          {1, 14269200},
          {7, 2378200},
          {21, 2378200},
          {861, 4756400},
          {287, 951280},
          {287, 71346},
          {287, 71346},
          {3731, 95128}}},
        {"649", 0, {{1, 13983816}, {1, 2330636}, {3, 166474}, {645, 665896}, {8815, 499422}}},
        {"649",
         1,
         {{1, 13983816}, {1, 2330636}, {3, 166474}, {645, 665896}, {8815, 499422}, {1025, 83237}}},
        {"649",
         2,
         {{1, 13983816},
          {1, 2330636},
          {3, 166474},
          {645, 665896},
          {8815, 499422},
          {1025, 83237},
          {39975, 332948}}},
    };
    for (const Case& c : cases) {
        const PrizeEra& era = EraOf(c.game, c.era);
        ASSERT_EQ(era.categories.size(), c.line.size()) << c.game;
        for (std::size_t i = 0; i < c.line.size(); ++i) {
            EXPECT_EQ(CategoryChance(era.rule, era.categories, i), c.line[i])
                << c.game << " era " << c.era << " " << CategoryName(era.rule, era.categories[i]);
        }
    }
}

// Lotto 6/49's three prize tables, drawn from the same 6 of 1..49 and a
// bonus: each era's categories, best first, and the chance that one line
// wins any of them, as the corporations announced it.
TEST(Odds, EachPrizeTableOfLotto649) {
    struct Case {
        const char* from;
        std::vector<std::string> categories;
        std::uint64_t anyPrizeLines;  // of C(49, 6) = 13,983,816
        const char* oneIn;
    } cases[] = {
        {"1982-06-12", {"6/6", "5/6 + bonus", "5/6", "4/6", "3/6"}, 260624, "1 in 53.66"},
        {"2004-06-02", {"6/6", "5/6 + bonus", "5/6", "4/6", "3/6", "2/6 + bonus"}, 432824, "1 in 32.31"},
        {"2013-09-18", {"6/6", "5/6 + bonus", "5/6", "4/6", "3/6", "2/6 + bonus", "2/6"}, 2111774, "1 in 6.62"},
    };
    const PrizeGame& six = PrizeGameOf(*FindGame("649"));
    ASSERT_EQ(six.eras.size(), std::size(cases));
    for (std::size_t e = 0; e < std::size(cases); ++e) {
        const Case& c = cases[e];
        const PrizeEra& era = six.eras[e];
        EXPECT_STREQ(era.from, c.from);
        std::vector<std::string> names;
        for (const PrizeCategory& category : era.categories) names.push_back(CategoryName(era.rule, category));
        EXPECT_EQ(names, c.categories) << c.from;
        const EraOdds odds = OddsOf(era, six.linesPerPlay);
        EXPECT_EQ(odds.combinations, 13983816u);
        EXPECT_EQ(odds.anyPrize, Reduced(c.anyPrizeLines, 13983816)) << c.from;
        EXPECT_EQ(OneInText(odds.anyPrize), c.oneIn) << c.from;
    }
    // The free play of 2013 is 2 of 6 without the bonus: with it, a line wins 2/6 + bonus.
    EXPECT_EQ(BonusConditionOf(six.eras[2].categories, 6), BonusCondition::Excluded);
    EXPECT_EQ(BonusConditionOf(six.eras[1].categories, 5), BonusCondition::Required);
}

// The same chances with the bonus counted as a number of its own: of the
// n - k - 1 numbers neither drawn nor the bonus, the line takes k - m or,
// holding the bonus, k - m - 1.
TEST(Odds, TheBonusFactorCountsTheLinesThatHoldTheBonus) {
    for (const PrizeGame& game : PrizeGames()) {
        for (const PrizeEra& era : game.eras) {
            const int n = era.rule.numbers, k = era.rule.drawn;
            for (std::size_t i = 0; i < era.categories.size(); ++i) {
                const int m = era.categories[i].matches;
                // With m = k the line has no place left for the bonus, and a pick of k - m - 1 =
                // -1 numbers has to count as 0 ways. For 649 with 5 matches, Choose(6, 5) x
                // Choose(42, 0) = 6 lines hold the bonus, and 6 / 13,983,816 is 1 / 2,330,636.
                const std::uint64_t with = Choose(k, m) * Choose(n - k - 1, k - m - 1);
                const std::uint64_t without = Choose(k, m) * Choose(n - k - 1, k - m);
                std::uint64_t lines = 0;
                switch (BonusConditionOf(era.categories, i)) {
                case BonusCondition::Required: lines = with; break;
                case BonusCondition::Excluded: lines = without; break;
                // No line is in both counts, so they add up: for 5 of 7 in super7, 21 x (39 + 741)
                // = 16,380 lines.
                case BonusCondition::Any: lines = with + without; break;
                }
                EXPECT_EQ(CategoryChance(era.rule, era.categories, i), Reduced(lines, Choose(n, k)))
                    << game.name << " " << era.from << " "
                    << CategoryName(era.rule, era.categories[i]);
            }
        }
    }
}

// Every line of a small game listed against one draw: 5 of 1..12 and a bonus.
TEST(Odds, EveryLineOfASmallGameListed) {
    const DrawRule rule{12, 5, true};
    // The list brings in all three bonus conditions: the plain 4 excludes the bonus because 4 with
    // the bonus stands beside it, 3 has no such twin and takes either, and 2 requires the bonus
    // without having a plain twin.
    const std::vector<PrizeCategory> categories{
        {5, false}, {4, true}, {4, false}, {3, false}, {2, true}};
    const std::vector<int> drawn{1, 2, 3, 4, 5};
    const int bonus = 6;
    std::vector<std::uint64_t> wins(categories.size(), 0);
    std::uint64_t lines = 0;
    // Bit d - 1 of the mask stands for number d, so the 4,096 masks are all the subsets of 1..12,
    // and the 792 with five bits set are the lines.
    for (unsigned mask = 0; mask < (1u << 12); ++mask) {
        if (__builtin_popcount(mask) != 5) continue;
        ++lines;
        int matches = 0;
        for (int d : drawn) matches += (mask >> (d - 1)) & 1u;
        const bool holdsBonus = (mask >> (bonus - 1)) & 1u;
        for (std::size_t i = 0; i < categories.size(); ++i) {
            const BonusCondition cond = BonusConditionOf(categories, i);
            // Unless the condition is Any, holding the bonus must agree with it: true for
            // Required, false for Excluded.
            const bool bonusFits =
                cond == BonusCondition::Any || (cond == BonusCondition::Required) == holdsBonus;
            if (categories[i].matches == matches && bonusFits) ++wins[i];
        }
    }
    // This total is the denominator of every fraction below, so a wrong one ends the test. Of the
    // 792 lines, 5 win 4 with the bonus and 5 x 6 = 30 win 4 without it.
    ASSERT_EQ(lines, Choose(12, 5));
    for (std::size_t i = 0; i < categories.size(); ++i)
        EXPECT_EQ(CategoryChance(rule, categories, i), Reduced(wins[i], lines)) << i;
}

TEST(Odds, PerPlayAndAnyPrize) {
    const PrizeGame& max = PrizeGameOf(*FindGame("max"));
    const EraOdds odds = OddsOf(max.eras[1], max.linesPerPlay);
    EXPECT_EQ(odds.combinations, 99884400u);
    EXPECT_EQ(odds.categories[0].play, Reduced(3, 99884400));
    Fraction sum;
    for (const CategoryOdds& c : odds.categories) sum = Sum(sum, c.line);
    EXPECT_EQ(odds.anyPrize, sum);
    EXPECT_EQ(odds.anyPrizePlay, Times(sum, 3));
    const PrizeGame& lotto649 = PrizeGameOf(*FindGame("649"));
    const EraOdds one = OddsOf(lotto649.eras[0], lotto649.linesPerPlay);
    EXPECT_EQ(one.categories[1].play, one.categories[1].line);
}

TEST(Odds, Texts) {
    EXPECT_EQ(OneInText({1, 62891499}), "1 in 62,891,499");
    // 62,891,499 / 2,878,785 is about 21.846 and is rounded to two decimals; a whole result has
    // none, and a chance of 0 has no X to show.
    EXPECT_EQ(OneInText(Reduced(2878785, 62891499)), "1 in 21.85");
    EXPECT_EQ(OneInText(Reduced(172200, 13983816)), "1 in 81.21");
    EXPECT_EQ(OneInText({3, 4}), "1 in 1.33");
    EXPECT_EQ(OneInText({0, 1}), "never");
    const PrizeEra& super7 = EraOf("super7", 0);
    EXPECT_EQ(CategoryName(super7.rule, super7.categories[1]), "6/7 + bonus");
    EXPECT_EQ(CategoryName(super7.rule, super7.categories[3]), "5/7");
    EXPECT_EQ(BonusConditionOf(super7.categories, 2), BonusCondition::Excluded);
    EXPECT_EQ(BonusConditionOf(super7.categories, 3), BonusCondition::Any);
    EXPECT_EQ(BonusConditionOf(super7.categories, 5), BonusCondition::Required);
}

// "1 in X", X = denominator / numerator: two places under 1,000, the
// second kept when it is 0; whole and grouped from 1,000 on, where X
// rounded to two places reaches it; half up, exactly.
TEST(Odds, OneInTextsOnEachSideOfTheirRoundings) {
    const Wide big = Wide{1} << 66;
    const struct {
        WideFraction f;
        const char* text;
    } cases[] = {
        {{20, 141}, "1 in 7.05"},              // a zero tenth kept
        {{100, 709}, "1 in 7.09"},
        {{10, 71}, "1 in 7.10"},               // a zero hundredth kept
        {{1, 7}, "1 in 7.00"},                 // whole hundredths
        {{3, 4}, "1 in 1.33"},
        {{1, 1}, "1 in 1.00"},
        {{1, 10}, "1 in 10.00"},
        {{200, 1701}, "1 in 8.51"},            // 8.505 exactly: half up
        {{2, 1999}, "1 in 999.50"},
        {{1, 999}, "1 in 999.00"},
        {{200, 199999}, "1 in 1,000"},         // 999.995 reaches 1,000.00
        {{1, 1000}, "1 in 1,000"},
        {{2, 2001}, "1 in 1,001"},             // 1,000.5: half up
        {{3, 20000000}, "1 in 6,666,667"},
        {{1, 62891499}, "1 in 62,891,499"},
        {{20 * big, 141 * big}, "1 in 7.05"},  // terms past 64 bits
        {{0, 1}, "never"},
    };
    for (const auto& c : cases) EXPECT_EQ(OneInText(c.f), c.text) << FractionText(c.f);
    EXPECT_EQ(DecimalDigits(Wide{1} << 100), "1267650600228229401496703205376");
    EXPECT_EQ(DecimalDigits(0), "0");
    EXPECT_EQ(FractionText(Fraction{95411, 1997688}), "95411/1997688");
}

// Every play of three different lines of a small game listed against one
// draw: 3 of 1..8 and a bonus, 56 lines, 27,720 plays.
TEST(Odds, EveryPlayOfASmallGameListed) {
    const PrizeEra era{"2000-01-01", {8, 3, true}, {{3, false}, {2, true}, {2, false}}};
    const std::vector<int> drawn{1, 2, 3};
    const int bonus = 4;
    std::vector<unsigned> lines;
    std::vector<std::vector<bool>> wins;  // of each line, by category
    for (unsigned mask = 0; mask < (1u << 8); ++mask) {
        if (__builtin_popcount(mask) != 3) continue;
        int matches = 0;
        for (int d : drawn) matches += (mask >> (d - 1)) & 1u;
        const bool holdsBonus = (mask >> (bonus - 1)) & 1u;
        // The best category the line wins, as a ticket is paid.
        std::vector<bool> won(era.categories.size(), false);
        for (std::size_t i = 0; i < era.categories.size(); ++i) {
            const PrizeCategory& c = era.categories[i];
            if (c.matches == matches && (!c.bonus || holdsBonus)) {
                won[i] = true;
                break;
            }
        }
        lines.push_back(mask);
        wins.push_back(won);
    }
    for (const int perPlay : {1, 2, 3}) {
        std::uint64_t plays = 0, playsWinning = 0, prizes = 0;
        std::vector<std::uint64_t> playsWinningCategory(era.categories.size(), 0);
        const std::size_t n = lines.size();
        for (std::size_t a = 0; a < n; ++a)
            for (std::size_t b = perPlay >= 2 ? a + 1 : n - 1; b < n; ++b)
                for (std::size_t c = perPlay >= 3 ? b + 1 : n - 1; c < n; ++c) {
                    std::vector<std::size_t> play{a};
                    if (perPlay >= 2) play.push_back(b);
                    if (perPlay >= 3) play.push_back(c);
                    ++plays;
                    bool any = false;
                    for (std::size_t i = 0; i < era.categories.size(); ++i) {
                        bool category = false;
                        for (std::size_t l : play) {
                            prizes += wins[l][i];
                            category = category || wins[l][i];
                        }
                        playsWinningCategory[i] += category;
                        any = any || category;
                    }
                    playsWinning += any;
                }
        ASSERT_EQ(plays, Choose(56, perPlay));
        const EraOdds odds = OddsOf(era, perPlay);
        EXPECT_EQ(odds.playAnyPrize, ReducedWide(playsWinning, plays)) << perPlay;
        EXPECT_EQ(odds.anyPrizePlay, Reduced(prizes, plays)) << perPlay;
        for (std::size_t i = 0; i < era.categories.size(); ++i)
            EXPECT_EQ(odds.categories[i].playChance, ReducedWide(playsWinningCategory[i], plays)) << perPlay << " " << i;
    }
}

// The per-play figures of the games of three lines a play, against the
// lines counted another way: by how many drawn numbers a line holds and
// whether it holds the bonus, a line winning when some category pays that.
// A play's three lines are different lines, so that it wins nothing with
// chance C(L,3) / C(T,3), L of the T lines losing; lines drawn independently
// would give (L/T)^3, which differs, yet reads the same to two places.
TEST(Odds, PerPlayFiguresOfTheGamesOfThreeLines) {
    using Big = boost::multiprecision::cpp_int;
    const auto big = [](Wide w) { return Big(DecimalDigits(w)); };
    const auto choose = [](Big n, int r) {
        if (r < 0) return Big(0);
        Big c = 1;
        for (int i = 0; i < r; ++i) c = c * (n - i) / (i + 1);
        return c;
    };
    const struct {
        const char* game;
        std::size_t era;
        const char* perPlay;  // prizes per play, on average
        const char* chance;   // that a play wins a prize
    } cases[] = {
        {"super7", 0, "1 in 5.89", "1 in 6.23"},
        {"max", 0, "1 in 6.60", "1 in 6.95"},
        {"max", 1, "1 in 6.98", "1 in 7.32"},
    };
    for (const auto& c : cases) {
        const PrizeGame& game = PrizeGameOf(*FindGame(c.game));
        ASSERT_EQ(game.linesPerPlay, 3);
        const PrizeEra& era = game.eras.at(c.era);
        const int n = era.rule.numbers, k = era.rule.drawn;
        Big winning = 0;
        for (int m = 0; m <= k; ++m)
            for (const bool holdsBonus : {false, true}) {
                const bool wins = std::any_of(era.categories.begin(), era.categories.end(),
                                              [&](const PrizeCategory& p) { return p.matches == m && (!p.bonus || holdsBonus); });
                if (wins) winning += choose(k, m) * choose(n - k - 1, k - m - (holdsBonus ? 1 : 0));
            }
        const Big total = choose(n, k), losing = total - winning;
        const EraOdds odds = OddsOf(era, game.linesPerPlay);
        // The prizes of a play on average: three times a line's chance.
        EXPECT_EQ(Big(odds.anyPrizePlay.numerator) * total, 3 * winning * Big(odds.anyPrizePlay.denominator)) << c.game;
        // Its chance of a prize, exact and reduced.
        const Big plays = choose(total, 3), none = choose(losing, 3);
        const Big num = big(odds.playAnyPrize.numerator), den = big(odds.playAnyPrize.denominator);
        EXPECT_EQ(num * plays, (plays - none) * den) << c.game;
        EXPECT_EQ(boost::multiprecision::gcd(num, den), 1) << c.game;
        EXPECT_EQ(OneInText(odds.anyPrizePlay), c.perPlay) << c.game;
        EXPECT_EQ(OneInText(odds.playAnyPrize), c.chance) << c.game;
        // Independent lines: another fraction, the same text.
        const Big cube = total * total * total;
        const Big independentWins = cube - losing * losing * losing;
        EXPECT_NE(num * cube, independentWins * den) << c.game;
        const Big g = boost::multiprecision::gcd(independentWins, cube);
        const WideFraction independent{static_cast<Wide>(independentWins / g), static_cast<Wide>(cube / g)};
        EXPECT_EQ(OneInText(independent), c.chance) << c.game;
        // Each category: the jackpot, which no two lines of a play can both
        // win, has the same chance and average; a play wins a category more
        // rarely than it wins it on average wherever two lines can.
        for (const CategoryOdds& cat : odds.categories) {
            const Big catWinning = Big(cat.line.numerator) * (total / Big(cat.line.denominator));
            const Big catNone = choose(total - catWinning, 3);
            EXPECT_EQ(big(cat.playChance.numerator) * plays, (plays - catNone) * big(cat.playChance.denominator))
                << c.game << " " << CategoryName(era.rule, cat.category);
            if (catWinning == 1) EXPECT_EQ(cat.playChance, WideFraction(cat.play));
            else EXPECT_LT(cat.playChance.Value(), cat.play.Value());
        }
    }
}

// A play of one line: its figures are the line's.
TEST(Odds, APlayOfOneLineHasTheLinesFigures) {
    const PrizeGame& lotto649 = PrizeGameOf(*FindGame("649"));
    ASSERT_EQ(lotto649.linesPerPlay, 1);
    for (const PrizeEra& era : lotto649.eras) {
        const EraOdds odds = OddsOf(era, lotto649.linesPerPlay);
        EXPECT_EQ(odds.anyPrizePlay, odds.anyPrize);
        EXPECT_EQ(odds.playAnyPrize, WideFraction(odds.anyPrize));
        for (const CategoryOdds& c : odds.categories) EXPECT_EQ(c.playChance, WideFraction(c.line));
    }
}

TEST(PrizeGame, TheThreeGamesAndTheirEras) {
    EXPECT_EQ(PrizeGames().size(), Games().size());
    EXPECT_EQ(FindGame("lotto"), nullptr);
    struct Case {
        const char* game;
        std::size_t era;
        const char* from;
        DrawRule rule;
        std::size_t categories;
    } cases[] = {
        {"super7", 0, "1994-06-10", {47, 7, true}, 7},
        {"max", 0, "2009-09-25", {49, 7, true}, 7},
        {"max", 1, "2019-05-14", {50, 7, true}, 9},
        {"649", 0, "1982-06-12", {49, 6, true}, 5},
        {"649", 1, "2004-06-02", {49, 6, true}, 6},
        {"649", 2, "2013-09-18", {49, 6, true}, 7},
    };
    for (const Case& c : cases) {
        const PrizeEra& era = EraOf(c.game, c.era);
        EXPECT_STREQ(era.from, c.from);
        EXPECT_EQ(era.rule, c.rule) << c.game;
        EXPECT_EQ(era.categories.size(), c.categories) << c.game;
    }
}

}  // namespace
}  // namespace morvane
