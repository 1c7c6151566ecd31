// What check says a ticket should expect, against what random tickets win
// on a fair history, and as its outputs write it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

#include "history/GameCalendar.h"
#include "report/CheckExpectations.h"
#include "report/CheckFormats.h"
#include "support/StrictJson.h"

namespace morvane {
namespace {

// Holds the wins a ticket should expect against simulated play, against chances worked out by
// hand, and against what the text and JSON print. One shuffle of 1 to 47 serves both sides of the
// simulation: its first seven numbers make a ticket or a draw's regular numbers, and the eighth a
// draw's bonus, so no ball repeats within a draw. Each category's expectation carries a law of its
// count, from which the printed chances must follow. Categories are matched by position, so Prize,
// perCategory, the expectations and the JSON summary must keep one order.
std::vector<int> Shuffled(std::mt19937_64& rng) {
    std::vector<int> all(47);
    std::iota(all.begin(), all.end(), 1);
    std::shuffle(all.begin(), all.end(), rng);
    return all;
}

DrawHistory FairHistory(int draws, std::mt19937_64& rng) {
    std::vector<Draw> archive;
    for (int i = 0; i < draws; ++i) {
        const std::vector<int> n = Shuffled(rng);
        Draw d;
        std::vector<int> regular(n.begin(), n.begin() + 7);
        // Only the seven numbers taken are sorted; sorting the whole shuffle would make every draw
        // 1 to 7.
        std::sort(regular.begin(), regular.end());
        for (int p = 1; p <= 7; ++p)
            d[p] = static_cast<std::uint8_t>(regular[static_cast<std::size_t>(p - 1)]);
        // Positions 1 to 7 hold the regular numbers and 8 the bonus, which stays out of the
        // sorting.
        d[8] = static_cast<std::uint8_t>(n[7]);
        archive.push_back(d);
    }
    return HistoryFromArchive(std::move(archive));
}

// Over a fair history, each category's wins averaged over random tickets
// lie within four standard errors of the expected count.
TEST(PrizeExpectations, RandomTicketsOnAFairHistoryWinWhatIsExpected) {
    // The fixed seed makes a run repeatable with one standard library; std::shuffle may order the
    // numbers differently in another.
    std::mt19937_64 rng(798);
    constexpr int kDraws = 798, kTickets = 1000;
    const DrawHistory h = FairHistory(kDraws, rng);
    const DrawMasks masks(h);
    std::array<double, kPrizeCategories> total{};
    TicketResult r;
    for (int t = 0; t < kTickets; ++t) {
        const std::vector<int> n = Shuffled(rng);
        Ticket ticket;
        std::copy_n(n.begin(), 7, ticket.begin());
        std::sort(ticket.begin(), ticket.end());
        // The range includes both ends, hence kDraws - 1. One result object serves every ticket,
        // so the totals are right only if Check starts its counts afresh.
        masks.Check(ticket, {0, kDraws - 1}, r);
        for (int c = 0; c < kPrizeCategories; ++c) total[c] += r.perCategory[c];
    }
    const std::vector<CategoryExpectation> expected = PrizeExpectations(GameOf(GameId::Super7), kDraws);
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(kPrizeCategories));
    for (int c = 0; c < kPrizeCategories; ++c) {
        const double mean = total[c] / kTickets;
        // The error of a mean over 1000 tickets is the deviation of one ticket's count divided by
        // about 31.6. For the jackpot four errors come to about 0.00045, so a single jackpot, a
        // mean of 0.001, would already fall outside.
        const double error = expected[c].law.StandardDeviation() / std::sqrt(double(kTickets));
        EXPECT_NEAR(mean, expected[c].expected, 4 * error + 1e-12)
            << PrizeName(static_cast<Prize>(c));
    }
    // The common categories are won at all, so the comparison means something.
    EXPECT_GT(total[static_cast<int>(Prize::Three)], 1000);
    // Far below the expected totals, about 36,500 for 3/7 and 4,400 for 4/7, so these bounds catch
    // only a simulation that hardly wins.
    EXPECT_GT(total[static_cast<int>(Prize::Four)], 100);
}

// Each prize's category, and its chance per draw worked out by hand.
TEST(PrizeExpectations, EachPrizeItsCategoryAndChance) {
    // Each chance is the tickets that win the prize over the 62,891,499 possible, some reduced by
    // 3. 6/7 without the bonus has 7 x 39 = 273 tickets, hence 91 / 20,963,833. 5/7 pays with or
    // without the bonus, so its other two numbers come from all 40 not drawn: 21 x 780 = 16,380.
    // 3/7 without the bonus draws its other four from 39: 35 x 82,251.
    const struct {
        Prize prize;
        PrizeCategory category;
        double perDraw;
    } cases[] = {
        {Prize::Jackpot, {7, false}, 1.0 / 62891499},
        {Prize::SixAndBonus, {6, true}, 7.0 / 62891499},
        {Prize::Six, {6, false}, 91.0 / 20963833},
        {Prize::Five, {5, false}, 5460.0 / 20963833},
        {Prize::Four, {4, false}, 345800.0 / 62891499},
        {Prize::ThreeAndBonus, {3, true}, 319865.0 / 62891499},
        {Prize::Three, {3, false}, 959595.0 / 20963833},
    };
    const std::vector<CategoryExpectation> e = PrizeExpectations(GameOf(GameId::Super7), 143);
    for (const auto& c : cases) {
        const int i = static_cast<int>(c.prize);
        EXPECT_EQ(CategoryOf(GameOf(GameId::Super7), c.prize), c.category) << i;
        EXPECT_EQ(e[i].category, c.category) << i;
        EXPECT_NEAR(e[i].expected, 143 * c.perDraw, 1e-12 * 143) << i;
        // This is 1 - (1 - p)^143; log1p and expm1 keep the digits that 1 - p would round away
        // when p is as small as the jackpot's.
        EXPECT_NEAR(e[i].law.AtLeast(1), -std::expm1(143 * std::log1p(-c.perDraw)), 1e-12) << i;
    }
    // Over no draws the expected count must be exactly 0, so no tolerance is given.
    for (const CategoryExpectation& none : PrizeExpectations(GameOf(GameId::Super7), 0)) EXPECT_EQ(none.expected, 0);
}

TEST(CheckOutputs, TheExpectedWinsBesideTheCounts) {
    const DrawHistory h = InitialHistory();
    const TicketResult r = CheckTicket(h, {12, 16, 34, 38, 41, 45, 46}, 0, 142);
    const std::string text = CheckText({r}, {0, 142}, GameOf(GameId::Super7));
    // One jackpot is more than the 143 / 62,891,499 expected, so the line gives the chance of that
    // many or more. At so small a chance it equals the expected count to three figures.
    EXPECT_NE(
        text.find("\n  7/7 jackpot    1    expected 0.00000227  chance of 1 or more: 0.00000227\n"),
        std::string::npos)
        << text;
    // No wins is below the 0.000621 expected, so the line turns to the chance of that many or
    // fewer, 0.99938, printed as 1.00.
    EXPECT_NE(
        text.find("\n  6/7            0    expected 0.000621    chance of 0 or fewer: 1.00\n"),
        std::string::npos)
        << text;
    const std::string json = CheckJson({r}, {0, 142}, GameOf(GameId::Super7));
    ASSERT_EQ(testing::StrictJsonProblem(json), "");
    const auto summary = testing::ParseJson(json)["tickets"][0]["summary"];
    ASSERT_EQ(summary.size(), 7u);
    const auto& three = summary[6];
    EXPECT_EQ(three["category"], "3/7 free play");
    EXPECT_NEAR(double(three["expected"]), 143 * 959595.0 / 20963833, 1e-9);
    const int wins = three["wins"];
    // Built from the hand-worked chance, so the JSON is checked against a law that does not come
    // from the expectations.
    const CountLaw law({{143, 959595.0 / 20963833}});
    EXPECT_DOUBLE_EQ(double(three["at_least_chance"]), law.AtLeast(wins));
    EXPECT_DOUBLE_EQ(double(three["at_most_chance"]), law.AtMost(wins));
}

// The lines of the usual counts of wins are made once, the others when met:
// every count, from none to a win on every draw, reads its own chance.
TEST(CheckOutputs, EveryCountOfWinsReadsItsOwnChance) {
    const DrawHistory h = InitialHistory();
    const DrawRange range{0, 142};
    const std::vector<CategoryExpectation> laws = GameExpectations(GameCalendar::Of(h.gameId), range);
    constexpr std::size_t kThree = 6;  // 3/7 free play: some 6.5 wins expected over the range
    // With 6.55 wins expected, counts up to 6 are worded "or fewer" and those from 7 on "or more";
    // 143 is a win on every draw.
    for (const int wins : {0, 1, 3, 6, 7, 12, 20, 40, 90, 143}) {
        TicketResult r = CheckTicket(h, {12, 16, 34, 38, 41, 45, 46}, range.first, range.last);
        // Overwriting the count lets one real ticket stand for any number of wins, as the outputs
        // take the wins from here.
        r.perCategory[kThree] = wins;
        const CountLaw& law = laws[kThree].law;
        const bool more = wins >= laws[kThree].expected;
        const std::string text = CheckText({r}, range, GameOf(GameId::Super7));
        const std::string count = std::to_string(wins);
        // The padding keeps the columns in line: the count fills five places, and the expected
        // figure twelve, so 6.55 is followed by eight spaces.
        EXPECT_NE(text.find("\n  3/7 free play  " + count + std::string(5 - count.size(), ' ') + "expected " +
                            SmallNumberText(laws[kThree].expected) + "        chance of " + count +
                            (more ? " or more: " + SmallNumberText(law.AtLeast(wins))
                                  : " or fewer: " + SmallNumberText(law.AtMost(wins))) +
                            "\n"),
                  std::string::npos)
            << wins << "\n" << text;
        const std::string json = CheckJson({r}, range, GameOf(GameId::Super7));
        const auto three = testing::ParseJson(json)["tickets"][0]["summary"][kThree];
        EXPECT_EQ(int(three["wins"]), wins);
        // Compared exactly, so the JSON must carry enough digits to read back as the same double.
        EXPECT_EQ(double(three["at_least_chance"]), law.AtLeast(wins)) << wins;
        EXPECT_EQ(double(three["at_most_chance"]), law.AtMost(wins)) << wins;
    }
}

// From 0.01 up, and for 0 itself, two decimals are given, even where they leave one figure, as in
// 0.04. Smaller values get three figures.
TEST(SmallNumberText, ThreeFiguresOrTwoDecimals) {
    EXPECT_EQ(SmallNumberText(6.5456), "6.55");
    EXPECT_EQ(SmallNumberText(0.0404), "0.04");
    EXPECT_EQ(SmallNumberText(0.0000127), "0.0000127");
    EXPECT_EQ(SmallNumberText(0.00621), "0.00621");
    EXPECT_EQ(SmallNumberText(0), "0.00");
    EXPECT_EQ(SmallNumberText(1), "1.00");
    // At the edge of two decimals, and a half rounded to even.
    EXPECT_EQ(SmallNumberText(0.01), "0.01");
    // The decimals are set by the value before rounding: the first figure is in the third place,
    // so five decimals are kept and 0.009999 rounds up to 0.01000.
    EXPECT_EQ(SmallNumberText(0.009999), "0.01000");
    EXPECT_EQ(SmallNumberText(0.00049999), "0.000500");
    EXPECT_EQ(SmallNumberText(0.125), "0.12");
    // 2.675 has no exact double; the nearest lies just below it, so this rounds down without being
    // a tie, unlike 0.125, which is exact.
    EXPECT_EQ(SmallNumberText(2.675), "2.67");
}

}  // namespace
}  // namespace morvane
