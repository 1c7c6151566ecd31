// Lotto Max's MAXMILLIONS draws checked for every line of a saved ticket:
// only all seven numbers win one, such a win is told apart from the main
// draw's, and the record of a ticket keeps them; and the records of the
// other games in their own counts, dates and prize tables.
#include <gtest/gtest.h>

#include <set>

#include "history/GameCalendar.h"
#include "history/IsoDates.h"
#include "report/TicketFormats.h"
#include "report/TicketRecord.h"
#include "report/TicketWins.h"
#include "support/GameHistories.h"

namespace morvane {
namespace {

using testing::GameDraw;

// Matches saved tickets against planted draws and checks how the outcome is told. WinsOnDraws
// looks only at the draws it is handed, while TicketRecords goes through the whole span of a
// ticket; the resulting structs are compared first and then their text and JSON. The Lotto Max
// tests share one history and a three-line ticket, so changing a planted draw moves expectations
// in several of them. The last test builds a 6/49 history of its own to show that counts, prize
// tables and the MAXMILLIONS part follow the game.
const Game& Max() { return GameOf(GameId::Max); }

// Both results are dereferenced unchecked, so the date must be readable and must be a draw date of
// that game.
int DrawOn(GameId game, const char* date) { return *GameCalendar::Of(game).DrawOn(*ReadDayNumber(date)); }

// Every draw to 2025-09-12 holds 30..36 but that of 2025-09-05; MAXMILLIONS
// draws on 2025-09-05 (two) and 2025-09-09 (one).
const DrawHistory& MaxHistory() {
    // Built on the first call and then shared by reference. The order of the two extra draws of
    // 2025-09-05 matters: 1..7 becomes number 1 of that date and 40..46 number 2, and the tests
    // expect them by these numbers.
    static const DrawHistory h = testing::FilledHistory(
        GameId::Max, "2025-09-12", GameDraw(Max(), {30, 31, 32, 33, 34, 35, 36}, 37),
        {{"2025-09-05", GameDraw(Max(), {10, 11, 12, 13, 14, 15, 16}, 17)}},
        {{"2025-09-05", GameDraw(Max(), {1, 2, 3, 4, 5, 6, 7}, 0)},
         {"2025-09-05", GameDraw(Max(), {40, 41, 42, 43, 44, 45, 46}, 0)},
         {"2025-09-09", GameDraw(Max(), {20, 21, 22, 23, 24, 25, 26}, 0)}});
    return h;
}

// A single line becomes the ticket's plain numbers with no list of lines, so its wins are told
// without a line number. With several, the lines keep the order given, from which they are
// numbered from 1. An empty last date leaves the ticket without an end.
SavedTicket MaxTicket(std::string name, std::vector<std::vector<int>> lines, std::string to = "") {
    SavedTicket t{"Lotto Max", std::move(name), {}, "2025-09-01", std::move(to), ""};
    if (lines.size() == 1) {
        t.numbers = lines.front();
        return t;
    }
    // The union has to be gathered before the lines are moved away. The set sorts it and drops
    // repeats; Family's three lines share no number, so that ticket holds 21.
    std::set<int> all;
    for (const auto& line : lines) all.insert(line.begin(), line.end());
    t.numbers.assign(all.begin(), all.end());
    t.lines = std::move(lines);
    return t;
}

// Line 1 holds six numbers of the first MAXMILLIONS draw of 2025-09-05, line
// 2 all of the second, line 3 all of that of 2025-09-09.
const SavedTicket kFamily = MaxTicket(
    "Family", {{1, 2, 3, 4, 5, 6, 8}, {40, 41, 42, 43, 44, 45, 46}, {20, 21, 22, 23, 24, 25, 26}});

// Wins come ticket by ticket in the order given, and Family's by date. Its first line has six of
// seven, as Near has, and yields no entry at all. Main holds the main draw's 10..16, so its win
// names a prize category instead.
TEST(TicketExtraDraws, OnlyAWholeMaxMillionsLineWinsAndIsToldApart) {
    const DrawHistory& h = MaxHistory();
    const std::vector<int> draws{DrawOn(GameId::Max, "2025-09-05"), DrawOn(GameId::Max, "2025-09-09")};
    const std::vector<SavedTicket> tickets{
        kFamily,
        MaxTicket("One", {{1, 2, 3, 4, 5, 6, 7}}),
        MaxTicket("Near", {{1, 2, 3, 4, 5, 6, 9}}),                               // 6 of 7: nothing
        MaxTicket("Ended", {{20, 21, 22, 23, 24, 25, 26}}, "2025-09-06"),          // the 09-09 draw lies after it
        MaxTicket("Main", {{10, 11, 12, 13, 14, 15, 16}}),                         // the main draw's own prize
    };
    const std::vector<TicketWin> wins = WinsOnDraws(h, tickets, draws);
    EXPECT_EQ(WinLines(wins),
              "ticket 'Family' line 2 won a MAXMILLIONS prize on 2025-09-05\n"
              "ticket 'Family' line 3 won a MAXMILLIONS prize on 2025-09-09\n"
              "ticket 'One' won a MAXMILLIONS prize on 2025-09-05\n"
              "ticket 'Main' won 7/7 jackpot on 2025-09-05\n");
    ASSERT_EQ(wins.size(), 4u);
    EXPECT_EQ(wins[0].extra, 2);
    EXPECT_EQ(wins[0].line, 2);
    EXPECT_EQ(wins[0].draw, draws[0]);
    EXPECT_EQ(wins[0].matches, 7);
    EXPECT_EQ(wins[1].extra, 1);
    EXPECT_EQ(wins[1].date, "2025-09-09");
    EXPECT_EQ(wins[3].extra, 0);
    EXPECT_EQ(wins[3].category, "7/7 jackpot");
    // Draws not among the new ones are not told again.
    EXPECT_TRUE(WinsOnDraws(h, tickets, {}).empty());
    EXPECT_EQ(WinLines(WinsOnDraws(h, tickets, {draws[1]})),
              "ticket 'Family' line 3 won a MAXMILLIONS prize on 2025-09-09\n");
}

TEST(TicketExtraDraws, TheSummaryCountsTheTicketsCheckedWhenNoneWon) {
    const DrawHistory& h = MaxHistory();
    // This date has the filler draw 30..36 with bonus 37 and no MAXMILLIONS, so none of the
    // tickets below shares a number with it.
    const int last = DrawOn(GameId::Max, "2025-09-12");
    const std::vector<SavedTicket> losers{MaxTicket("Near", {{1, 2, 3, 4, 5, 6, 9}}),
                                          MaxTicket("Ended", {{1, 2, 3, 4, 5, 6, 9}}, "2025-09-06"),
                                          MaxTicket("Other", {{1, 2, 3, 4, 5, 8, 9}})};
    EXPECT_EQ(TicketsChecked(h, losers, {last}), 2);  // "Ended" stopped before it
    EXPECT_EQ(WinsSummary(WinsOnDraws(h, losers, {last}), TicketsChecked(h, losers, {last})),
              "tickets checked: 2, none won\n");
    // When no ticket was checked the summary is empty, not a line about zero tickets.
    EXPECT_EQ(WinsSummary({}, 0), "");
    const std::vector<TicketWin> wins = WinsOnDraws(h, {kFamily}, {DrawOn(GameId::Max, "2025-09-09")});
    // Once something is won, the summary is the win lines alone and the count of 1 is not told.
    EXPECT_EQ(WinsSummary(wins, 1), WinLines(wins));
    EXPECT_FALSE(wins.empty());
}

TEST(TicketExtraDraws, TheRecordKeepsEachWholeMatchWithItsDateAndLine) {
    const DrawHistory& h = MaxHistory();
    const TicketRecords records(h);
    const TicketRecord family = records.Of(kFamily);
    EXPECT_EQ(family.game, GameId::Max);
    // Two draws on 2025-09-05 and one on 2025-09-09 make 3: each draw counts once, not once for
    // each of the ticket's lines.
    EXPECT_EQ(family.extrasChecked, 3);
    ASSERT_EQ(family.extraWins.size(), 2u);
    const int sept5 = DrawOn(GameId::Max, "2025-09-05"), sept9 = DrawOn(GameId::Max, "2025-09-09");
    EXPECT_EQ(family.extraWins[0].draw, sept5);
    EXPECT_EQ(family.extraWins[0].sequence, 2);
    EXPECT_EQ(family.extraWins[0].line, 2);
    EXPECT_EQ(family.extraWins[1].draw, sept9);
    EXPECT_EQ(family.extraWins[1].line, 3);
    ASSERT_TRUE(family.extraBest);
    EXPECT_EQ(family.extraBest->line, 2);  // the earliest whole match
    const std::string text = RecordsText({family});
    // Text and JSON number the draws from 1, while the index counts from 0.
    const std::string n5 = std::to_string(sept5 + 1), n9 = std::to_string(sept9 + 1);
    EXPECT_NE(text.find("MAXMILLIONS checked: 3 draws\n"
                        "  2025-09-05  draw " + n5 + "  MAXMILLIONS 2  (7 of 7, line 2)\n"
                        "  2025-09-09  draw " + n9 + "  MAXMILLIONS 1  (7 of 7, line 3)\n"),
              std::string::npos)
        << text;
    EXPECT_NE(RecordsJson("Lotto Max", {family}).find("\"maxmillions\":{\"checked\":3,\"wins\":[{\"draw\":" + n5 +
                                                       ",\"date\":\"2025-09-05\",\"sequence\":2,\"matches\":7,\"line\":2}"),
              std::string::npos);

    // Six of seven: no prize, but the best match says how near it came.
    const TicketRecord near = records.Of(MaxTicket("Near", {{1, 2, 3, 4, 5, 6, 9}}));
    // Only whole matches enter the wins, but the best match takes lesser ones too: 1..6 and 9
    // share six numbers with 1..7.
    EXPECT_TRUE(near.extraWins.empty());
    ASSERT_TRUE(near.extraBest);
    EXPECT_EQ(near.extraBest->matches, 6);
    const std::string nearText = RecordsText({near});
    EXPECT_NE(nearText.find("  no MAXMILLIONS prize\nBest MAXMILLIONS match: 6 of 7 on 2025-09-05 (draw " + n5 +
                            "), MAXMILLIONS 1\n"),
              std::string::npos)
        << nearText;
    // Stopped before 2025-09-09: that date's draw is not checked.
    EXPECT_EQ(records.Of(MaxTicket("Ended", {{20, 21, 22, 23, 24, 25, 26}}, "2025-09-06")).extrasChecked, 2);
}

TEST(TicketExtraDraws, EachGamesRecordIsInItsCountDatesAndPrizeTables) {
    const Game& six = GameOf(GameId::Lotto649);
    // The filler 30..35 with bonus 36 has nothing in common with the ticket 1..6, so only the two
    // planted draws can count. They are alike, two numbers and the bonus 3, and differ just in
    // their era.
    const DrawHistory h = testing::FilledHistory(
        GameId::Lotto649, "2025-11-08", GameDraw(six, {30, 31, 32, 33, 34, 35}, 36),
        {{"1990-06-02", GameDraw(six, {1, 2, 40, 41, 42, 43}, 3)},
         {"2025-11-05", GameDraw(six, {1, 2, 40, 41, 42, 43}, 3)}});
    const TicketRecords records(h);
    struct Case {
        const char* from;
        const char* to;
        const char* wins;    // the lines of its wins
        bool bonusCategory;  // 2/6 + bonus is listed
    } cases[] = {
        {"1990-06-01", "1990-06-30", "  no winning draw\n", false},
        {"2025-11-01", "", "  2025-11-05  draw ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        const SavedTicket t{"Lotto 6/49", "Six", {1, 2, 3, 4, 5, 6}, c.from, c.to, ""};
        const std::string text = RecordsText({records.Of(t)});
        EXPECT_NE(text.find(c.wins), std::string::npos) << text;
        // The run of four blanks picks out the padded row of the category table. The line of a win
        // has only two blanks after the same words, so it cannot satisfy this search.
        EXPECT_EQ(text.find("2/6 + bonus    ") != std::string::npos, c.bonusCategory) << text;
        EXPECT_EQ(text.find(" of 7"), std::string::npos) << text;
        // The best match is told for both spans, even in 1990, when it won nothing.
        EXPECT_NE(text.find("Best match: 2 of 6 + bonus on "), std::string::npos) << text;
        EXPECT_EQ(text.find("MAXMILLIONS"), std::string::npos) << text;
    }
    const SavedTicket t{"Lotto 6/49", "Six", {1, 2, 3, 4, 5, 6}, "2025-11-01", "", ""};
    EXPECT_NE(RecordsText({records.Of(t)}).find("  2025-11-05  draw " + std::to_string(DrawOn(GameId::Lotto649, "2025-11-05") + 1) +
                                                "  2/6 + bonus  (2 of 6 + bonus)\n"),
              std::string::npos);
    EXPECT_STREQ(PrizeName(six, Prize::Jackpot), "6/6 jackpot");
    // The same two numbers with the bonus give category 5 in 2025 and no prize in 1990, so the
    // draw's date has to reach the prize table.
    EXPECT_EQ(PrizeFor(six, DrawOn(GameId::Lotto649, "2025-11-05"), 2, true), static_cast<Prize>(5));
    EXPECT_EQ(PrizeFor(six, DrawOn(GameId::Lotto649, "1990-06-02"), 2, true), Prize::None);
    EXPECT_EQ(PrizeFor(Max(), DrawOn(GameId::Max, "2015-01-02"), 5, true), static_cast<Prize>(4));  // 5/7: no 5/7 + bonus yet
    EXPECT_EQ(PrizeFor(Max(), DrawOn(GameId::Max, "2025-09-05"), 5, true), static_cast<Prize>(3));
}

}  // namespace
}  // namespace morvane
