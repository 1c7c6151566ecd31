/*
 * Checks the facts about each game that depend on the date: its names and ranges in words, which
 * days have a draw, which range and prize categories a draw has, and how many draws a number of
 * weeks holds. Game rows supply the eras, GameCalendar turns days into draw numbers counted from 0
 * and back, and PrizeRules and the history periods are tested on top of them. The expected values
 * are written out by hand, so a change to an era's dates or draw days shows up here.
 */
#include <gtest/gtest.h>

#include <string>

#include "analyses/GamePeriods.h"
#include "history/DrawCalendar.h"
#include "history/GameCalendar.h"
#include "history/IsoDates.h"
#include "report/TicketCheck.h"

namespace morvane {
namespace {

const Game& Max() { return GameOf(GameId::Max); }
const Game& Lotto649() { return GameOf(GameId::Lotto649); }

// Pointers are compared, so a lookup must return the table's own row and not an equal copy. The
// short names must match in case, "Max" being unknown, while product names are found in capitals
// or small letters.
TEST(Games, NamedOnTheCommandLineAndByTheirProduct) {
    EXPECT_EQ(FindGame("super7"), &GameOf(GameId::Super7));
    EXPECT_EQ(FindGame("max"), &Max());
    EXPECT_EQ(FindGame("649"), &Lotto649());
    EXPECT_EQ(FindGame("Max"), nullptr);
    EXPECT_EQ(GameOfProduct("LOTTO SUPER 7"), &GameOf(GameId::Super7));
    EXPECT_EQ(GameOfProduct("lotto max"), &Max());
    EXPECT_EQ(GameOfProduct("649"), &Lotto649());
    EXPECT_EQ(GameOfProduct("LOTTO 6/49"), &Lotto649());
    EXPECT_EQ(GameOfProduct("DAILY GRAND"), nullptr);
    EXPECT_EQ(GameNames(), "super7, max, 649");
    for (const Game& g : Games()) {
        EXPECT_EQ(&GameOf(g.id), &g);
        // The count drawn is the game's in every era; only the range changes.
        for (const GameEra& e : g.eras) EXPECT_LE(e.numbers, kMostNumbers) << g.name;
    }
}

// The texts that name a game's tickets and ranges come from its eras: a
// game whose range never changed names one range.
TEST(Games, TheirTicketsAndRangesInWords) {
    struct Case {
        const Game& game;
        const char* range;
        const char* ticket;
    } cases[] = {
        {GameOf(GameId::Super7), "1..47", "seven numbers of 1..47"},
        {Max(), "1..50 (1..49 before 2019-05-14)", "seven numbers of 1..50 (1..49 before 2019-05-14)"},
        {Lotto649(), "1..49", "six numbers of 1..49"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RangeText(c.game), c.range);
        EXPECT_EQ(TicketText(c.game), c.ticket);
    }
    // Joins the range texts with the short names, in table order, so an earlier range of one game
    // stays inside its own brackets.
    EXPECT_EQ(GameRanges(), "1..47 for super7, 1..50 (1..49 before 2019-05-14) for max, 1..49 for 649");
}

struct DateCase {
    GameId game;
    const char* date;
    int draw;  // -1: no draw that day
};

class DrawsOnTheirDays : public ::testing::TestWithParam<DateCase> {};

// Checks both directions: the date must give the draw's number, and that number must give the date
// back.
TEST_P(DrawsOnTheirDays, ADrawDayOfItsEraHasTheNextDrawAndNoOtherDayHasOne) {
    const DateCase& c = GetParam();
    const GameCalendar& calendar = GameCalendar::Of(c.game);
    const std::optional<int> draw = calendar.DrawOn(*ReadDayNumber(c.date));
    // A negative number stands for a day without a draw, and the calendar must return no value for
    // it.
    if (c.draw < 0) {
        EXPECT_FALSE(draw.has_value()) << c.date;
        return;
    }
    ASSERT_TRUE(draw.has_value()) << c.date;
    EXPECT_EQ(*draw, c.draw);
    EXPECT_EQ(calendar.IsoDate(c.draw), c.date);
}

// The cases sit on the edges of eras. Lotto Max goes from draw 502 on Friday 2019-05-10 to 503 on
// Tuesday 2019-05-14 and 504 that Friday; 6/49 goes from 169 on a Saturday to 170 on the Wednesday
// after. Days just before a first draw, or on a weekday added only later, have none.
INSTANTIATE_TEST_SUITE_P(
    Eras, DrawsOnTheirDays,
    ::testing::Values(DateCase{GameId::Super7, "1994-06-10", 0}, DateCase{GameId::Super7, "2009-09-18", 797},
                      DateCase{GameId::Super7, "1994-06-11", -1}, DateCase{GameId::Super7, "1994-06-03", -1},
                      DateCase{GameId::Max, "2009-09-25", 0}, DateCase{GameId::Max, "2015-01-02", 275},
                      DateCase{GameId::Max, "2015-01-06", -1}, DateCase{GameId::Max, "2019-05-10", 502},
                      DateCase{GameId::Max, "2019-05-14", 503}, DateCase{GameId::Max, "2019-05-17", 504},
                      DateCase{GameId::Max, "2019-05-15", -1}, DateCase{GameId::Max, "2026-12-22", 1297},
                      DateCase{GameId::Lotto649, "1982-06-12", 0}, DateCase{GameId::Lotto649, "1984-03-07", -1},
                      DateCase{GameId::Lotto649, "1985-09-07", 169}, DateCase{GameId::Lotto649, "1985-09-11", 170},
                      DateCase{GameId::Lotto649, "1985-09-14", 171}, DateCase{GameId::Lotto649, "2000-01-01", 1663},
                      DateCase{GameId::Lotto649, "1982-06-11", -1}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in these names and wants each to
        // be different, so the dashes are replaced and a game and date pair may be listed only
        // once.
        std::string name = std::string(GameOf(info.param.game).name) + "_" + info.param.date;
        for (char& ch : name)
            if (ch == '-') ch = '_';
        return "game_" + name;
    });

TEST(GameCalendar, LottoSuper7KeepsItsWeeklyArithmeticForEveryDatedDraw) {
    const GameCalendar& calendar = GameCalendar::Of(GameId::Super7);
    for (int i = 0; i <= kLastDatedDraw; ++i) ASSERT_EQ(calendar.Date(i), DrawDate(i)) << i;
}

// The first argument of For is the bonus match and the second the count matched. Two and the bonus
// win on 6/49 but not on Lotto Max, which fits the fewest winning counts of 2 and 3.
TEST(GameCalendar, EachDrawHasTheRangeAndCategoriesOfItsEra) {
    const GameCalendar& max = GameCalendar::Of(GameId::Max);
    EXPECT_EQ(max.ShapeOf(275).numbers, 49);  // 2015
    EXPECT_EQ(max.ShapeOf(502).numbers, 49);  // 2019-05-10
    EXPECT_EQ(max.ShapeOf(503).numbers, 50);  // 2019-05-14
    EXPECT_EQ(max.ShapeOf(570), (GameShape{50, 7, 1}));
    const PrizeRules rules(Max());
    EXPECT_STREQ(rules.Name(rules.For(0, 5, true)), "5/7");
    EXPECT_STREQ(rules.Name(rules.For(1, 5, true)), "5/7 + bonus");
    EXPECT_STREQ(rules.Name(rules.For(0, 4, true)), "4/7");
    EXPECT_STREQ(rules.Name(rules.For(1, 4, true)), "4/7 + bonus");
    EXPECT_EQ(rules.For(1, 2, true), Prize::None);
    const PrizeRules six(Lotto649());
    EXPECT_STREQ(six.Name(six.For(1, 2, true)), "2/6 + bonus");
    EXPECT_EQ(six.For(1, 2, false), Prize::None);
    EXPECT_STREQ(six.Name(six.For(0, 6, true)), "6/6 jackpot");
    EXPECT_EQ(six.FewestWinning(), 2);
    EXPECT_EQ(rules.FewestWinning(), 3);
}

TEST(GameCalendar, DrawsPastTheDatedOnesAreCountedOnTheLastEraDays) {
    const GameCalendar& max = GameCalendar::Of(GameId::Max);
    // Draws count from 0, so the number maxDraws is the first one past the dated draws, and the
    // count up to and including its day is maxDraws + 1.
    const int last = max.Day(Max().maxDraws);
    // Two draws a week: a week later, two draws more.
    EXPECT_EQ(max.DrawsUpTo(last), Max().maxDraws + 1);
    EXPECT_EQ(max.DrawsUpTo(last + 7), Max().maxDraws + 3);
    EXPECT_EQ(max.DrawsUpTo(max.FirstDay() - 1), 0);
    const GameCalendar& super7 = GameCalendar::Of(GameId::Super7);
    // 5508 weeks after 1994-06-10, and the first draw counts too.
    EXPECT_EQ(super7.DrawsUpTo(*ReadDayNumber("2100-01-01")), 5509);  // a Friday
}

// Builds a history of a given length in which each draw is simply 1, 2, 3 and so on, bonus
// included, from position 1: eight numbers for Lotto Max, seven for 6/49. The periods tested
// depend on how many draws there are, not on what was drawn.
DrawHistory HistoryOf(GameId game, int draws) {
    const GameCalendar& calendar = GameCalendar::Of(game);
    std::vector<Draw> archive;
    for (int i = 0; i < draws; ++i) {
        Draw d;
        const GameShape shape = calendar.ShapeOf(i);
        for (int p = 1; p <= shape.drawn + shape.bonus; ++p) d[p] = static_cast<std::uint8_t>(p);
        archive.push_back(d);
    }
    return GameHistory(game, std::move(archive));
}

// Periods are measured in weeks and given in draws. For 511 draws of Lotto Max, the last 4 weeks
// hold 8 draws, so 104 weeks give 8 + 100 = 108 and 52 weeks give 8 + 48 = 56. A history shorter
// than a period gives all its draws, as the 10 of 6/49 do.
TEST(HistoryPeriods, TheDrawsOfTheLastWeeks) {
    struct Case {
        GameId game;
        int draws;
        std::array<int, 6> lengths;
    } cases[] = {
        {GameId::Super7, 143, {0, 104, 52, 26, 13, 6}},
        // To 2026-12-22, a Tuesday: two draws a week.
        {GameId::Max, 1298, {0, 208, 104, 52, 26, 12}},
        // To 2019-06-07: 4 weeks of two draws a week and 100 of one.
        {GameId::Max, 511, {0, 108, 56, 30, 17, 10}},
        {GameId::Lotto649, 4479, {0, 208, 104, 52, 26, 12}},
        {GameId::Lotto649, 10, {0, 10, 10, 10, 10, 6}},
    };
    for (const Case& c : cases) {
        const HistoryPeriods p = PeriodsOf(HistoryOf(c.game, c.draws));
        EXPECT_EQ(p.length, c.lengths) << GameOf(c.game).name << " " << c.draws;
        // A period ends at the last draw, so with 143 draws and a length of 104 it starts at draw
        // 39.
        EXPECT_EQ(p.FirstDraw(1), c.draws - c.lengths[1]);
    }
}

}  // namespace
}  // namespace morvane
