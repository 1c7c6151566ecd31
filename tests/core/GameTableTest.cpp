// The games' table is the one list of games: the odds', the tickets', the
// wheels' games and the Game menu's titles are made from its rows, in its
// order, and follow each row's properties.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chance/PrizeGames.h"
#include "history/Game.h"
#include "history/TicketRules.h"
#include "wheels/WheelRequest.h"

namespace morvane {
namespace {

TEST(GameTable, TheOddsHaveEveryGameInItsOrder) {
    ASSERT_EQ(PrizeGames().size(), Games().size());
    for (std::size_t g = 0; g < Games().size(); ++g) {
        const Game& game = Games()[g];
        SCOPED_TRACE(game.name);
        const PrizeGame& odds = PrizeGameOf(game);
        EXPECT_EQ(&odds, &PrizeGames()[g]);
        EXPECT_STREQ(odds.name, game.name);
        EXPECT_STREQ(odds.title, game.title);
        EXPECT_EQ(odds.linesPerPlay, game.linesPerPlay);
        EXPECT_EQ(odds.lastDraw == nullptr, game.lastDraw == nullptr);
        ASSERT_FALSE(odds.eras.empty());
        EXPECT_STREQ(odds.eras.front().from, game.eras.front().from);
        EXPECT_EQ(odds.eras.back().rule.numbers, game.eras.back().numbers);
        EXPECT_EQ(odds.eras.back().rule.drawn, game.drawn);
    }
}

// Tickets and wheels are kept for the games whose row says so, and only for them.
TEST(GameTable, TicketsAndWheelsAreThoseOfTheGamesThatKeepTickets) {
    std::vector<std::string> keeping, keepingNames;
    for (const Game& game : Games()) {
        SCOPED_TRACE(game.name);
        const TicketGame* tickets = TicketGameFor(game.id);
        const WheelGame* wheels = FindWheelGame(game.name);
        EXPECT_EQ(tickets != nullptr, game.keepsTickets);
        EXPECT_EQ(wheels != nullptr, game.keepsTickets);
        if (!game.keepsTickets) continue;
        keeping.push_back(game.title);
        keepingNames.push_back(game.name);
        EXPECT_EQ(tickets->name, game.title);
        EXPECT_EQ(tickets->id, game.id);
        ASSERT_EQ(tickets->eras.size(), game.eras.size());
        EXPECT_EQ(tickets->eras.front().shape, game.ShapeIn(game.eras.front()));
        EXPECT_EQ(wheels->lineSize, game.drawn);
        EXPECT_EQ(wheels->highest, game.MostNumbers());
        EXPECT_EQ(wheels->game, game.id);
    }
    ASSERT_FALSE(keeping.empty());
    std::vector<std::string> ticketNames, wheelNames;
    for (const TicketGame& t : TicketGames()) ticketNames.push_back(t.name);
    for (const WheelGame& w : WheelGames()) wheelNames.push_back(w.name);
    EXPECT_EQ(ticketNames, keeping);
    EXPECT_EQ(wheelNames, keepingNames);
}

TEST(GameTable, TheMenuTitlesAndTheUnnamedFileFollowTheRows) {
    ASSERT_EQ(GameTitles().size(), Games().size());
    int weekly = 0;
    for (std::size_t g = 0; g < Games().size(); ++g) {
        EXPECT_STREQ(GameTitles()[g], Games()[g].title);
        if (Games()[g].layout == HistoryLayout::Weekly) {
            ++weekly;
            EXPECT_EQ(&UnnamedFileGame(), &Games()[g]);
        }
    }
    EXPECT_EQ(weekly, 1);
}

}  // namespace
}  // namespace morvane
