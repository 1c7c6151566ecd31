// The wins told after new draws: stand-ins never count, a ticket is checked
// only on the new draws of its span, and a draw is new to the tickets once.
#include <gtest/gtest.h>

#include "exchange/ImportPlan.h"
#include "exchange/ResultsFile.h"
#include "history/IsoDates.h"
#include "history/SaveDraw.h"
#include "report/TicketWins.h"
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

}  // namespace
}  // namespace morvane
