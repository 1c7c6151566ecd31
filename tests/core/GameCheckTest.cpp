/*
 * Checks tickets of Lotto Max and Lotto 6/49 against histories in which the prizes and the numbers
 * in play change with the date. The histories are either parsed from a results file of the game's
 * whole life, or filled with one draw that shares no number with the ticket, except on the dates a
 * test names, so that the matches are known beforehand. CheckTicket's result is tested directly
 * and again as the text or JSON that CheckOutput makes of it, and expected counts are held against
 * GameExpectations. Draw indices start at 0 while the output numbers draws from 1, hence the added
 * 1 in the expected texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "exchange/ResultsFile.h"
#include "history/GameCalendar.h"
#include "history/IsoDates.h"
#include "report/CheckExpectations.h"
#include "report/CheckFormats.h"
#include "report/TicketCheck.h"
#include "support/GameHistories.h"
#include "support/OfficialFiles.h"

namespace morvane {
namespace {

// The same fixed day goes to the maker of the results file and to its parser, so both work to one
// end of the history.
constexpr const char* kToday = "2026-12-24";

// The whole life of a game to 2026 as a history, read from its results file.
const DrawHistory& WholeLife(GameId id) {
    // Both histories are built together on the first call and kept until the process ends, so the
    // returned reference stays valid and later tests don't parse again. Any id other than Max gets
    // the 6/49 history.
    static const auto make = [](GameId game) {
        const ParsedResults parsed =
            ParseResults(testing::WholeLifeFile(GameOf(game), kToday).text, {.today = kToday});
        std::vector<Draw> draws;
        for (const ResultRow& row : parsed.draws) draws.push_back(row.draw);
        std::vector<ExtraDraw> extras;
        // row.index is the main draw the extra belongs to; tests read it back as ExtraDraw::draw.
        for (const ExtraRow& row : parsed.extras) extras.push_back({row.index, row.sequence, row.draw});
        return GameHistory(game, std::move(draws), {}, std::move(extras));
    };
    static const DrawHistory max = make(GameId::Max), six = make(GameId::Lotto649);
    return id == GameId::Max ? max : six;
}

// A ticket equal to a draw of each era wins that era's jackpot, and its
// other categories are those the era plays.
TEST(GameCheck, ATicketEqualToADrawOfEachEra) {
    struct Case {
        GameId game;
        const char* date;
    } cases[] = {{GameId::Max, "2015-01-02"}, {GameId::Max, "2020-01-03"},
                 {GameId::Lotto649, "1983-01-01"}, {GameId::Lotto649, "2000-01-01"}};
    for (const Case& c : cases) {
        const Game& game = GameOf(c.game);
        const DrawHistory& h = WholeLife(c.game);
        // DrawOn gives a value only for a draw day, and it is used unchecked here, so a date added
        // to the table must be one of its game's draw days.
        const int draw = *GameCalendar::Of(game).DrawOn(*ReadDayNumber(c.date));
        Ticket ticket{};
        // A draw keeps its numbers from index 1 and a ticket from index 0. For Lotto 6/49 the loop
        // stops after six and the seventh entry of the ticket stays 0.
        for (int p = 1; p <= game.drawn; ++p) ticket[p - 1] = h.DrawArchive[draw][p];
        const TicketResult r = CheckTicket(h, ticket, 0, h.TotalDraws - 1);
        ASSERT_FALSE(r.wins.empty()) << c.date;
        // The ticket may win smaller prizes on other draws of the whole life, so the jackpot is
        // looked up by its draw rather than expected at a fixed place.
        const auto jackpot = std::find_if(r.wins.begin(), r.wins.end(), [&](const DrawMatch& m) { return m.draw == draw; });
        ASSERT_NE(jackpot, r.wins.end()) << c.date;
        EXPECT_EQ(jackpot->prize, Prize::Jackpot) << c.date;
        EXPECT_EQ(r.best->draw, draw) << c.date;
        // Checked again over this one draw, so that the text can list only the categories of its
        // own era.
        const std::string text = CheckOutput(CheckFormat::Text, {CheckTicket(h, ticket, draw, draw)}, {draw, draw}, h);
        EXPECT_NE(text.find(std::string(c.date) + "  draw " + std::to_string(draw + 1) + "  " +
                            game.categories[0].name + "  (" + std::to_string(game.drawn) + " of " +
                            std::to_string(game.drawn) + ")"),
                  std::string::npos)
            << text;
        // The ticket wins the jackpot, not this category, so its name can appear only because the
        // era plays it. Of the four dates only the one in 2020 does.
        const bool plusBonusOfFive = text.find("5/7 + bonus") != std::string::npos;
        EXPECT_EQ(plusBonusOfFive, std::string(c.date) == "2020-01-03") << text;
    }
}

TEST(GameCheck, AllSevenOfAMaxMillionsDrawWinItApart) {
    const DrawHistory& h = WholeLife(GameId::Max);
    // One from the middle of the list, so that there are main draws before its own for the last
    // range below.
    const ExtraDraw& e = h.ExtraDraws[h.ExtraDraws.size() / 2];
    Ticket ticket{};
    for (int p = 1; p <= 7; ++p) ticket[p - 1] = e.numbers[p];
    const TicketResult r = CheckTicket(h, ticket, e.draw, e.draw);
    // Other MAXMILLIONS draws may belong to the same main draw; just the one with all seven
    // numbers may count as a win.
    ASSERT_EQ(r.extraWins.size(), 1u);
    // ExtraMatch::extra is an index into ExtraDraws, not the sequence number within the date.
    EXPECT_EQ(h.ExtraDraws[r.extraWins[0].extra], e);
    EXPECT_EQ(r.extraWins[0].matches, 7);
    // Over every draw it is found the same, and nothing of a draw outside the range is.
    const TicketResult all = CheckTicket(h, ticket, 0, h.TotalDraws - 1);
    EXPECT_NE(std::find_if(all.extraWins.begin(), all.extraWins.end(),
                           [&](const ExtraMatch& m) { return m.extra == r.extraWins[0].extra; }),
              all.extraWins.end());
    EXPECT_EQ(all.extraBest->matches, 7);
    // The range stops one draw short of e's own, so a win found here must belong to an earlier
    // draw and e itself cannot be among them.
    for (const ExtraMatch& m : CheckTicket(h, ticket, 0, e.draw - 1).extraWins)
        EXPECT_LT(h.ExtraDraws[m.extra].draw, e.draw);
    const std::string json = CheckOutput(CheckFormat::Json, {r}, {e.draw, e.draw}, h, true);
    EXPECT_TRUE(json.starts_with("{\"game\":\"max\",")) << json;
    EXPECT_NE(json.find("\"maxmillions\":{\"draws\":"), std::string::npos) << json;
    EXPECT_NE(json.find("\"sequence\":" + std::to_string(e.sequence) + ",\"matches\":7}"), std::string::npos) << json;
}

// Lotto 6/49 pays each draw in the prize table of its date: 2/6 + bonus
// from 2004-06-02, the free play for 2/6 from 2013-09-18. A ticket of 2 of 6
// and the bonus wins 2/6 + bonus, not the free play.
TEST(GameCheck, Lotto649PaysEachDrawInThePrizeTableOfItsDate) {
    const Game& six = GameOf(GameId::Lotto649);
    const Ticket ticket{1, 2, 3, 4, 5, 6, 0};
    const Draw filler = testing::GameDraw(six, {30, 31, 32, 33, 34, 35}, 36);  // none of the ticket's
    const Draw two = testing::GameDraw(six, {1, 2, 40, 41, 42, 43}, 44);
    // The bonus 3 is on the ticket but not among the six drawn, which makes this 2 of 6 + bonus;
    // the 44 in the draw above is on no ticket here.
    const Draw twoAndBonus = testing::GameDraw(six, {1, 2, 40, 41, 42, 43}, 3);
    const Draw three = testing::GameDraw(six, {1, 2, 3, 40, 41, 42}, 44);
    struct Case {
        const char* date;
        // A reference, so the draws above must outlive the table.
        const Draw& draw;
        const char* category;  // nullptr: no prize
        // What was matched, whether or not it pays: the text names it in the winning line or,
        // without a prize, as the best match.
        const char* match;
    } cases[] = {
        {"2004-05-29", two, nullptr, "2 of 6"},
        {"2004-06-02", two, nullptr, "2 of 6"},
        {"2013-09-14", two, nullptr, "2 of 6"},
        {"2013-09-18", two, "2/6 free play", "2 of 6"},
        {"2004-05-29", twoAndBonus, nullptr, "2 of 6 + bonus"},
        {"2004-06-02", twoAndBonus, "2/6 + bonus", "2 of 6 + bonus"},
        {"2013-09-14", twoAndBonus, "2/6 + bonus", "2 of 6 + bonus"},
        {"2013-09-18", twoAndBonus, "2/6 + bonus", "2 of 6 + bonus"},
        {"2004-05-29", three, "3/6", "3 of 6"},
        {"2004-06-02", three, "3/6", "3 of 6"},
        {"2013-09-14", three, "3/6", "3 of 6"},
        {"2013-09-18", three, "3/6", "3 of 6"},
    };
    for (const Case& c : cases) {
        // One history per case, with the tested draw on its date alone. The dates stand on both
        // sides of each change of table: 2004-05-29 and 2004-06-02, 2013-09-14 and 2013-09-18.
        const DrawHistory h = testing::FilledHistory(GameId::Lotto649, "2013-09-21", filler, {{c.date, c.draw}});
        const int draw = *GameCalendar::Of(six).DrawOn(*ReadDayNumber(c.date));
        const TicketResult r = CheckTicket(h, ticket, 0, h.TotalDraws - 1);
        const std::string text = CheckOutput(CheckFormat::Text, {r}, {0, h.TotalDraws - 1}, h);
        const std::string line = std::string("  ") + c.date + "  draw " + std::to_string(draw + 1) + "  ";
        // Without a prize the draw must still be reported as the best match, marked as paying
        // nothing.
        if (c.category == nullptr) {
            EXPECT_TRUE(r.wins.empty()) << c.date << " " << c.match;
            EXPECT_NE(text.find("  no winning draw\n"), std::string::npos) << text;
            EXPECT_NE(text.find("Best match: " + std::string(c.match) + " on " + c.date + ", draw " +
                                std::to_string(draw + 1) + " (no prize)"),
                      std::string::npos)
                << text;
            continue;
        }
        // Exactly one win: 2 of 6 with the bonus must not be counted a second time as the free
        // play for 2 of 6.
        ASSERT_EQ(r.wins.size(), 1u) << c.date << " " << c.match;
        EXPECT_EQ(r.wins[0].draw, draw);
        // The value of a Prize is the index of its category in the game's list, so the order of
        // the two must stay the same.
        EXPECT_STREQ(six.categories[static_cast<std::size_t>(r.wins[0].prize)].name, c.category) << c.date;
        EXPECT_NE(text.find(line + c.category + "  (" + c.match + ")\n"), std::string::npos) << text;
        EXPECT_NE(text.find(std::string("  ") + c.category), std::string::npos) << text;
    }
}

// `check` lists the categories of the prize tables its range reaches, and
// what a line should expect counts each draw in the table of its date.
TEST(GameCheck, Lotto649ListsAndExpectsTheCategoriesOfTheTablesItReaches) {
    const Game& six = GameOf(GameId::Lotto649);
    // Not one draw matches the ticket, so a category shows up in the text because the range
    // reaches its table, not because it was won.
    const DrawHistory h = testing::FilledHistory(GameId::Lotto649, "2013-09-21",
                                                 testing::GameDraw(six, {30, 31, 32, 33, 34, 35}, 36), {});
    const GameCalendar& calendar = GameCalendar::Of(six);
    const auto drawOn = [&](const char* date) { return *calendar.DrawOn(*ReadDayNumber(date)); };
    const Ticket ticket{1, 2, 3, 4, 5, 6, 0};
    struct Case {
        const char* from;
        const char* to;
        bool twoAndBonus, two;  // listed
        // Both ends of a range count, hence the + 1 below. From 2013-09-14 to 2013-09-21 there are
        // three draws, on the 14th, 18th and 21st; all three pay 2/6 + bonus and the last two also
        // the free play.
        int twoAndBonusDraws, twoDraws;  // draws that expect them
    } cases[] = {
        {"1982-06-12", "2004-05-29", false, false, 0, 0},
        {"2004-05-29", "2004-06-02", true, false, 1, 0},
        {"2004-06-02", "2013-09-14", true, false, drawOn("2013-09-14") - drawOn("2004-06-02") + 1, 0},
        {"2013-09-14", "2013-09-21", true, true, 3, 2},
        {"1982-06-12", "2013-09-21", true, true, drawOn("2013-09-21") - drawOn("2004-06-02") + 1, 2},
    };
    // Exactly two of six match in 15 * 123410 of 13983816 draws. The bonus is one of the 43
    // numbers left, 4 of them on the ticket: times 4/43 this gives 1025/83237, times 39/43 it
    // gives 39975/332948.
    const double twoAndBonus = 1025.0 / 83237, two = 39975.0 / 332948;
    for (const Case& c : cases) {
        const DrawRange range{drawOn(c.from), drawOn(c.to)};
        const std::string text = CheckOutput(CheckFormat::Text, {CheckTicket(h, ticket, range.first, range.last)}, range, h);
        EXPECT_EQ(text.find("  2/6 + bonus") != std::string::npos, c.twoAndBonus) << c.from << "\n" << text;
        EXPECT_EQ(text.find("  2/6 free play") != std::string::npos, c.two) << c.from << "\n" << text;
        const std::vector<CategoryExpectation> e = GameExpectations(GameCalendar::Of(six), range);
        // The list has an entry for each category of the game, also for those the range doesn't
        // play, which expect 0. That keeps the indices 4, 5 and 6 below fixed.
        ASSERT_EQ(e.size(), six.categories.size());
        EXPECT_NEAR(e[5].expected, c.twoAndBonusDraws * twoAndBonus, 1e-9) << c.from;
        EXPECT_NEAR(e[6].expected, c.twoDraws * two, 1e-9) << c.from;
        // 3/6 is played in every era.
        EXPECT_NEAR(e[4].expected, (range.last - range.first + 1) * 8815.0 / 499422, 1e-9) << c.from;
    }
}

// A ticket holding 50 is not checked against the draws before 2019-05-14,
// when 50 was not in play, nor their MAXMILLIONS draws; the output says how
// many draws were left out and why, and what it expects leaves them out. A
// ticket of 1..49 is checked on every draw.
TEST(GameCheck, ANumberNotInPlayLeavesItsErasDrawsOut) {
    const Game& max = GameOf(GameId::Max);
    const Draw filler = testing::GameDraw(max, {30, 31, 32, 33, 34, 35, 36}, 37);
    // Both tickets below hold 1 to 6 but neither 7 nor the bonus 8, so each gets 6/7 from this
    // draw.
    const Draw sixOfSeven = testing::GameDraw(max, {1, 2, 3, 4, 5, 6, 7}, 8);
    const DrawHistory h = testing::FilledHistory(
        GameId::Max, "2019-05-24", filler, {{"2015-01-02", sixOfSeven}, {"2019-05-17", sixOfSeven}},
        {{"2015-01-02", testing::GameDraw(max, {1, 2, 3, 4, 5, 6, 7}, 0)},
         {"2019-05-17", testing::GameDraw(max, {1, 2, 3, 4, 5, 6, 7}, 0)}});
    const GameCalendar& calendar = GameCalendar::Of(max);
    const int old = *calendar.DrawOn(*ReadDayNumber("2015-01-02"));
    const int recent = *calendar.DrawOn(*ReadDayNumber("2019-05-17"));
    const int first50 = *calendar.DrawOn(*ReadDayNumber("2019-05-14"));
    // The index of the first draw with 50 is also the number of draws before it, which is why it
    // serves as the count left out.
    ASSERT_EQ(first50, 503);
    const DrawRange all{0, h.TotalDraws - 1};
    struct Case {
        // The tickets differ in their last number alone, so every difference in the results comes
        // from 50 against 49.
        Ticket ticket;
        int leftOut;
        std::vector<int> sixes;  // the draws it wins 6/7 on
    } cases[] = {
        {{1, 2, 3, 4, 5, 6, 50}, first50, {recent}},
        {{1, 2, 3, 4, 5, 6, 49}, 0, {old, recent}},
    };
    for (const Case& c : cases) {
        const TicketResult r = CheckTicket(h, c.ticket, all.first, all.last);
        EXPECT_EQ(r.leftOut, c.leftOut) << c.ticket[6];
        std::vector<int> sixes;
        for (const DrawMatch& m : r.wins) sixes.push_back(m.draw);
        EXPECT_EQ(sixes, c.sixes) << c.ticket[6];
        // 6 of a MAXMILLIONS draw's 7 win nothing; the other's is left out with its draw.
        EXPECT_TRUE(r.extraWins.empty());
        // Of the two MAXMILLIONS draws the one of 2015 goes with its main draw; the one of 2019
        // stays and still gives the best match of 6.
        EXPECT_EQ(r.extrasLeftOut, c.leftOut > 0 ? 1 : 0);
        ASSERT_TRUE(r.extraBest);
        EXPECT_EQ(r.extraBest->matches, 6);
        const std::string text = CheckOutput(CheckFormat::Text, {r}, all, h);
        const std::string json = CheckOutput(CheckFormat::Json, {r}, all, h);
        const std::string leftOut =
            "  left out: 503 draws, 2009-09-25 (draw 1) to 2019-05-10 (draw 503), of 1..49, where 50 was not in play\n";
        // Comparing the two truths tests both ways: the line must be there for the ticket with 50
        // and must be missing for the one with 49.
        EXPECT_EQ(text.find(leftOut) != std::string::npos, c.leftOut > 0) << text;
        EXPECT_EQ(text.find("MAXMILLIONS draws in the range: 2, 1 of them left out\n") != std::string::npos,
                  c.leftOut > 0)
            << text;
        EXPECT_EQ(json.find("\"left_out_draws\":503,\"left_out\":[{\"from\":\"2009-09-25\",\"from_draw\":1,"
                            "\"to\":\"2019-05-10\",\"to_draw\":503,\"draws\":503,\"numbers\":49,"
                            "\"not_in_play\":[50]}]") != std::string::npos,
                  c.leftOut > 0)
            << json;
        // With nothing left out, the JSON must not carry the key at all, not even with a count of
        // 0.
        EXPECT_EQ(json.find("left_out") != std::string::npos, c.leftOut > 0) << json;
        // What it expects: over the draws it is checked on.
        const std::vector<CategoryExpectation> expected =
            GameExpectations(GameCalendar::Of(max), c.leftOut > 0 ? DrawRange{first50, all.last} : all);
        EXPECT_NE(text.find("  6/7            " + std::to_string(c.sixes.size()) + "    expected " +
                            SmallNumberText(expected[2].expected) + "  "),
                  std::string::npos)
            << text;
    }
    // A range of the 1..49 era alone leaves every draw out, and expects nothing.
    const TicketResult early = CheckTicket(h, {1, 2, 3, 4, 5, 6, 50}, 0, first50 - 1);
    EXPECT_EQ(early.leftOut, first50);
    EXPECT_TRUE(early.wins.empty());
    EXPECT_FALSE(early.best);
    const std::string text = CheckOutput(CheckFormat::Text, {early}, {0, first50 - 1}, h);
    // The category is still listed although no draw was checked; 0 or more wins are certain, hence
    // the chance of 1.00.
    EXPECT_NE(text.find("  6/7            0    expected 0.00        chance of 0 or more: 1.00\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("Best match: none\n"), std::string::npos) << text;
}

// All seven of a MAXMILLIONS draw win it; six of its seven win nothing.
TEST(GameCheck, SixOfAMaxMillionsDrawWinNothing) {
    const Game& max = GameOf(GameId::Max);
    const DrawHistory h = testing::FilledHistory(
        GameId::Max, "2020-01-03", testing::GameDraw(max, {30, 31, 32, 33, 34, 35, 36}, 37), {},
        {{"2020-01-03", testing::GameDraw(max, {1, 2, 3, 4, 5, 6, 7}, 0)}});
    // 2020-01-03 is the last day of the history, so the last index is the main draw that the
    // MAXMILLIONS draw belongs to.
    const int draw = h.TotalDraws - 1;
    struct Case {
        Ticket ticket;
        bool wins;
        int matches;
    } cases[] = {{{1, 2, 3, 4, 5, 6, 7}, true, 7}, {{1, 2, 3, 4, 5, 6, 8}, false, 6}};
    for (const Case& c : cases) {
        const TicketResult r = CheckTicket(h, c.ticket, draw, draw);
        EXPECT_EQ(r.extraWins.size(), c.wins ? 1u : 0u) << c.matches;
        ASSERT_TRUE(r.extraBest);
        EXPECT_EQ(r.extraBest->matches, c.matches);
        const std::string text = CheckOutput(CheckFormat::Text, {r}, {draw, draw}, h);
        // The 1 after the name is the sequence number: it is the only MAXMILLIONS draw of that
        // date.
        EXPECT_EQ(text.find("  2020-01-03  draw " + std::to_string(draw + 1) + "  MAXMILLIONS 1  (7 of 7)\n") !=
                      std::string::npos,
                  c.wins)
            << text;
        // The six matches still appear in extraBest above, but the text must say that nothing was
        // won.
        EXPECT_EQ(text.find("  no winning MAXMILLIONS draw\n") != std::string::npos, !c.wins) << text;
    }
}

// The expected count stands apart from the chance after it however many
// digits it takes: a jackpot over one draw expects 0.0000000116, wider than
// its column of 12.
TEST(GameCheck, TheColumnsOfTheTextStayApart) {
    struct Case {
        GameId game;
        const char* lastDay;
        int draws;
        // The jackpot chance of one draw is 1/85900584 for seven of 49 and 1/13983816 for six of
        // 49, written to three significant digits: 13 draws of the latter give 0.000000930.
        const char* jackpot;  // the line's start up to the chance
    } cases[] = {
        {GameId::Max, "2009-09-25", 1, "  7/7 jackpot    0    expected 0.0000000116 chance"},
        {GameId::Max, "2009-10-09", 3, "  7/7 jackpot    0    expected 0.0000000349 chance"},
        {GameId::Lotto649, "1982-06-12", 1, "  6/6 jackpot    0    expected 0.0000000715 chance"},
        {GameId::Lotto649, "1982-09-04", 13, "  6/6 jackpot    0    expected 0.000000930 chance"},
    };
    for (const Case& c : cases) {
        const Game& game = GameOf(c.game);
        const DrawHistory h = testing::FilledHistory(c.game, c.lastDay,
                                                     testing::GameDraw(game, {30, 31, 32, 33, 34, 35, 36}, 37), {});
        // Fixes the number of weekly draws up to lastDay, on which the expected count depends:
        // 2009-09-25, 10-02 and 10-09 are three.
        ASSERT_EQ(h.TotalDraws, c.draws);
        const Ticket ticket{1, 2, 3, 4, 5, 6, game.drawn == 7 ? 7 : 0};
        const std::string text =
            CheckOutput(CheckFormat::Text, {CheckTicket(h, ticket, 0, c.draws - 1)}, {0, c.draws - 1}, h);
        EXPECT_NE(text.find(c.jackpot), std::string::npos) << text;
        // Every category's line: a blank between its expected count and its chance.
        for (std::size_t at = text.find("chance of"); at != std::string::npos; at = text.find("chance of", at + 1))
            EXPECT_EQ(text[at - 1], ' ') << text;
    }
}

TEST(GameCheck, TicketsOfTheGamesSize) {
    const Game& six = GameOf(GameId::Lotto649);
    // The numbers may come in any order and are sorted; the unused seventh place is 0.
    EXPECT_EQ(*ParseTicketLine("6 5 4 3 2 1", six), (Ticket{1, 2, 3, 4, 5, 6, 0}));
    EXPECT_FALSE(ParseTicketLine("1 2 3 4 5 6 7", six));
    EXPECT_EQ(ParseTicketLine("1 2 3 4 5 6 7", six).error(), "a ticket has six numbers, not 7");
    EXPECT_FALSE(ParseTicketLine("1 2 3 4 5 50", six));
    EXPECT_EQ(ParseTicketLine("1 2 3 4 5 50", six).error(), "'50' is not a number from 1 to 49");
    // The parser is given the game but no date, so 50 is accepted for Lotto Max as a whole;
    // CheckTicket then leaves out the draws from before it was in play.
    EXPECT_TRUE(ParseTicketLine("1 2 3 4 5 6 50", GameOf(GameId::Max)));
    EXPECT_FALSE(ParseTicketLine("1 2 3 4 5 6 50", GameOf(GameId::Super7)));
    EXPECT_EQ(ParseTicketLine("1 2 3 4 5 6 50", GameOf(GameId::Super7)).error(), "'50' is not a number from 1 to 47");
}

}  // namespace
}  // namespace morvane
