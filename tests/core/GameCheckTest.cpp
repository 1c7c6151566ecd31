/*
 * Checks tickets against whole histories of Lotto Max and Lotto 6/49, from the results file to the
 * printed answer. A results text is parsed into draws and extra draws, these become a history, and
 * CheckTicket compares a ticket with a range of its draws. CheckOutput then writes the matches as
 * text or JSON. The tickets are copied from draws in the history, so the win to be found is known
 * beforehand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "exchange/ResultsFile.h"
#include "history/GameCalendar.h"
#include "history/IsoDates.h"
#include "report/CheckFormats.h"
#include "report/TicketCheck.h"
#include "support/OfficialFiles.h"

namespace morvane {
namespace {

constexpr const char* kToday = "2026-12-24";

// The whole life of a game to 2026 as a history, read from its results file.
const DrawHistory& WholeLife(GameId id) {
    static const auto make = [](GameId game) {
        const ParsedResults parsed =
            ParseResults(testing::WholeLifeFile(GameOf(game), kToday).text, {.today = kToday});
        std::vector<Draw> draws;
        for (const ResultRow& row : parsed.draws) draws.push_back(row.draw);
        std::vector<ExtraDraw> extras;
        for (const ExtraRow& row : parsed.extras) extras.push_back({row.index, row.sequence, row.draw});
        return GameHistory(game, std::move(draws), {}, std::move(extras));
    };
    // Both histories are built on the first call, whichever game is asked for, and kept until the
    // program ends. The returned references therefore stay valid, and later tests do not parse the
    // files again.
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
        // The date becomes a day number and then a draw index. Both results are dereferenced
        // without a check, so a date in the table must be a draw day of its game.
        const int draw = *GameCalendar::Of(game).DrawOn(*ReadDayNumber(c.date));
        Ticket ticket{};
        // Draw positions count from 1 and ticket places from 0. Copying game.drawn numbers leaves
        // the seventh place of a six-number ticket at 0.
        for (int p = 1; p <= game.drawn; ++p) ticket[p - 1] = h.DrawArchive[draw][p];
        const TicketResult r = CheckTicket(h, ticket, 0, h.TotalDraws - 1);
        ASSERT_FALSE(r.wins.empty()) << c.date;
        // Over the whole history the ticket may win smaller prizes in other draws too, so the
        // jackpot is looked up by its draw and not expected first.
        const auto jackpot = std::find_if(r.wins.begin(), r.wins.end(), [&](const DrawMatch& m) { return m.draw == draw; });
        ASSERT_NE(jackpot, r.wins.end()) << c.date;
        EXPECT_EQ(jackpot->prize, Prize::Jackpot) << c.date;
        EXPECT_EQ(r.best->draw, draw) << c.date;
        // The range is narrowed to the one draw. The text shows its number counted from 1, hence
        // draw + 1 below.
        const std::string text = CheckOutput(CheckFormat::Text, {CheckTicket(h, ticket, draw, draw)}, {draw, draw}, h);
        EXPECT_NE(text.find(std::string(c.date) + "  draw " + std::to_string(draw + 1) + "  " +
                            game.categories[0].name + "  (" + std::to_string(game.drawn) + " of " +
                            std::to_string(game.drawn) + ")"),
                  std::string::npos)
            << text;
        // Of the four dates, just the Lotto Max draw of 2020 belongs to an era whose categories
        // include this one.
        const bool plusBonusOfFive = text.find("5/7 + bonus") != std::string::npos;
        EXPECT_EQ(plusBonusOfFive, std::string(c.date) == "2020-01-03") << text;
    }
}

TEST(GameCheck, AllSevenOfAMaxMillionsDrawWinItApart) {
    const DrawHistory& h = WholeLife(GameId::Max);
    // An extra draw has its own numbers but belongs to a main draw through e.draw, which serves
    // below as both ends of the range.
    const ExtraDraw& e = h.ExtraDraws[h.ExtraDraws.size() / 2];
    Ticket ticket{};
    for (int p = 1; p <= 7; ++p) ticket[p - 1] = e.numbers[p];
    const TicketResult r = CheckTicket(h, ticket, e.draw, e.draw);
    ASSERT_EQ(r.extraWins.size(), 1u);
    EXPECT_EQ(h.ExtraDraws[r.extraWins[0].extra], e);
    EXPECT_EQ(r.extraWins[0].matches, 7);
    // Over every draw it is found the same, and nothing of a draw outside the range is.
    const TicketResult all = CheckTicket(h, ticket, 0, h.TotalDraws - 1);
    EXPECT_NE(std::find_if(all.extraWins.begin(), all.extraWins.end(),
                           [&](const ExtraMatch& m) { return m.extra == r.extraWins[0].extra; }),
              all.extraWins.end());
    EXPECT_EQ(all.extraBest->matches, 7);
    // With the range ending one draw earlier, no extra draw of e.draw or later may appear.
    for (const ExtraMatch& m : CheckTicket(h, ticket, 0, e.draw - 1).extraWins)
        EXPECT_LT(h.ExtraDraws[m.extra].draw, e.draw);
    const std::string json = CheckOutput(CheckFormat::Json, {r}, {e.draw, e.draw}, h, true);
    EXPECT_TRUE(json.starts_with("{\"game\":\"max\",")) << json;
    EXPECT_NE(json.find("\"maxmillions\":{\"draws\":"), std::string::npos) << json;
    EXPECT_NE(json.find("\"sequence\":" + std::to_string(e.sequence) + ",\"matches\":7}"), std::string::npos) << json;
}

TEST(GameCheck, TicketsOfTheGamesSize) {
    std::string error;
    const Game& six = GameOf(GameId::Lotto649);
    // The numbers are sorted whatever their order in the line, and the unused seventh place is 0.
    EXPECT_EQ(ParseTicketLine("6 5 4 3 2 1", six, error), (Ticket{1, 2, 3, 4, 5, 6, 0}));
    EXPECT_FALSE(ParseTicketLine("1 2 3 4 5 6 7", six, error));
    EXPECT_EQ(error, "a ticket has six numbers, not 7");
    EXPECT_FALSE(ParseTicketLine("1 2 3 4 5 50", six, error));
    EXPECT_EQ(error, "'50' is not a number from 1 to 49");
    EXPECT_TRUE(ParseTicketLine("1 2 3 4 5 6 50", GameOf(GameId::Max), error));
    // Without a game the limit is 47, so the 50 that Lotto Max accepts is refused here.
    EXPECT_FALSE(ParseTicketLine("1 2 3 4 5 6 50", error));
    EXPECT_EQ(error, "'50' is not a number from 1 to 47");
}

}  // namespace
}  // namespace morvane
