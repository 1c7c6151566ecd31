// The wins told after new draws: stand-ins never count, a ticket is checked
// only on the new draws of its span, and a draw is new to the tickets once.
#include <gtest/gtest.h>

#include "exchange/ImportPlan.h"
#include "exchange/ResultsFile.h"
#include "history/IsoDates.h"
#include "history/SaveDraw.h"
#include "report/TicketWins.h"
#include "support/GameHistories.h"
#include "support/TestHistories.h"

namespace morvane {
namespace {

using testing::TicketOf;

TEST(TicketWins, ANewDrawIsToldOnceForTheTicketsWhoseSpanHoldsIt) {
    const DrawHistory before = InitialHistory();
    const Draw winning{{1, 2, 3, 4, 5, 6, 7, 8}};
    // An import that repeats the built-in draws, stand-ins included, and adds two.
    std::string file = "draw,date,n1,n2,n3,n4,n5,n6,n7,bonus\n";
    std::vector<Draw> draws = before.DrawArchive;
    draws.push_back(testing::MadeUpDraw(9));
    draws.push_back(winning);
    for (std::size_t i = 0; i < draws.size(); ++i) {
        file += std::to_string(i) + "," + IsoDateOfDraw(static_cast<int>(i));
        for (int p = 1; p <= 8; ++p) file += "," + std::to_string(draws[i][p]);
        file += "\n";
    }
    const ImportPlan plan = PlanImport(before, ParseResults(file));
    ASSERT_TRUE(plan.problems.empty());
    const std::vector<int> fresh = NewDraws(before, plan.history);
    EXPECT_EQ(fresh, (std::vector<int>{143, 144}));
    const std::vector<SavedTicket> tickets{
        TicketOf("Family", winning, "1997-03-01"),
        TicketOf("Ended", winning, "1994-06-10", "1997-03-07"),  // its last draw is 143
        TicketOf("Later", winning, "1997-03-15"),                // plays from after draw 144
        {"Lotto Super 7", "Four", {1, 2, 3, 4, 40, 41, 42}, "1997-03-14", "", ""},
        {"Lotto Super 7", "Bonus", {1, 2, 3, 8, 40, 41, 42}, "1997-03-14", "", ""},
        TicketOf("Stand-in", before.DrawArchive[5]),
    };
    EXPECT_EQ(WinLines(WinsOnDraws(plan.history, tickets, fresh)),
              "ticket 'Family' won 7/7 jackpot on 1997-03-14\n"
              "ticket 'Four' won 4/7 on 1997-03-14\n"
              "ticket 'Bonus' won 3/7 + bonus on 1997-03-14\n");
    // The same file again brings nothing new.
    const ImportPlan again = PlanImport(plan.history, ParseResults(file));
    EXPECT_TRUE(NewDraws(plan.history, again.history).empty());
    // An entered draw is new where it changes a stand-in, even to the same numbers.
    DrawHistory entered = plan.history;
    ASSERT_TRUE(SaveDraw(entered, 5, before.DrawArchive[5]));
    EXPECT_EQ(NewDraws(plan.history, entered), std::vector<int>{5});
    EXPECT_EQ(WinLines(WinsOnDraws(entered, tickets, {5})), "ticket 'Stand-in' won 7/7 jackpot on 1994-07-15\n");
}

// A win is told in the prize table of the draw's date, and never on a draw
// whose era did not draw one of the line's numbers.
TEST(TicketWins, EachDrawPaysItsDatesTableOnTheNumbersInPlay) {
    const Game& six = GameOf(GameId::Lotto649);
    const DrawHistory h649 = testing::FilledHistory(
        GameId::Lotto649, "2013-09-21", testing::GameDraw(six, {30, 31, 32, 33, 34, 35}, 36),
        {{"2004-05-29", testing::GameDraw(six, {1, 2, 40, 41, 42, 43}, 3)},
         {"2004-06-02", testing::GameDraw(six, {1, 2, 40, 41, 42, 43}, 3)},
         {"2013-09-14", testing::GameDraw(six, {1, 2, 40, 41, 42, 43}, 44)},
         {"2013-09-18", testing::GameDraw(six, {1, 2, 40, 41, 42, 43}, 44)}});
    const Game& max = GameOf(GameId::Max);
    const DrawHistory hMax = testing::FilledHistory(
        GameId::Max, "2019-05-24", testing::GameDraw(max, {30, 31, 32, 33, 34, 35, 36}, 37),
        {{"2015-01-02", testing::GameDraw(max, {1, 2, 3, 4, 40, 41, 42}, 43)},
         {"2019-05-17", testing::GameDraw(max, {1, 2, 3, 4, 40, 41, 42}, 43)}});
    const auto drawOn = [](GameId game, const char* date) {
        return *GameCalendar::Of(game).DrawOn(*ReadDayNumber(date));
    };
    struct Case {
        const DrawHistory& h;
        std::vector<int> numbers;
        std::vector<const char*> dates;  // the draws told
        std::vector<std::pair<const char*, const char*>> wins;  // date, category
    } cases[] = {
        {h649,
         {1, 2, 3, 4, 5, 6},
         {"2004-05-29", "2004-06-02", "2013-09-14", "2013-09-18"},
         {{"2004-06-02", "2/6 + bonus"}, {"2013-09-18", "2/6 free play"}}},
        {hMax, {1, 2, 3, 4, 5, 6, 50}, {"2015-01-02", "2019-05-17"}, {{"2019-05-17", "4/7"}}},
        {hMax, {1, 2, 3, 4, 5, 6, 49}, {"2015-01-02", "2019-05-17"}, {{"2015-01-02", "4/7"}, {"2019-05-17", "4/7"}}},
    };
    for (const Case& c : cases) {
        std::vector<int> draws;
        for (const char* date : c.dates) draws.push_back(drawOn(c.h.gameId, date));
        const SavedTicket ticket{GameOf(c.h.gameId).title, "T", c.numbers, "", "", ""};
        std::vector<std::pair<int, std::string>> told, wanted;
        for (const TicketWin& w : WinsOnDraws(c.h, {ticket}, draws)) told.emplace_back(w.draw, w.category);
        for (const auto& [date, category] : c.wins) wanted.emplace_back(drawOn(c.h.gameId, date), category);
        EXPECT_EQ(told, wanted) << GameOf(c.h.gameId).name << " " << c.numbers.back();
    }
}

}  // namespace
}  // namespace morvane
