// A ticket's span must meet a draw of its game, and a new ticket's first
// date is one that does.
#include <gtest/gtest.h>

#include <string>

#include "history/TicketRules.h"

namespace morvane {
namespace {

// Checks SpanProblem, TicketProblem and DefaultFirstDate against games that have ended, changed
// their draw days or are still drawn. Dates go in as text, today's included, so the expected
// answers do not hang on the clock. The first two functions answer with an empty text when they
// find nothing wrong, otherwise with the whole sentence the tests compare. The last test passes
// DefaultFirstDate's answer on to SpanProblem, so the two must agree on which days are draws.
const TicketGame kMax{"Lotto Max", {{"2009-09-25", {49, 7, 1}}, {"2019-05-14", {50, 7, 1}}}, GameId::Max};
// The single entry gives a start date and a range, not the draw days: the cases below expect
// Saturdays alone in 1984 but a Wednesday draw on 1985-09-11.
const TicketGame k649{"Lotto 6/49", {{"1982-06-12", {49, 6, 1}}}, GameId::Lotto649};

TEST(TicketSpan, ASpanThatMeetsNoDrawIsRefusedNamingTheNearestDraws) {
    struct Case {
        const TicketGame* game;
        const char* from;
        // Empty means a span without a last date, which the message words as "on" instead of "to"
        // a date.
        const char* to;
        const char* problem;  // empty: the span meets a draw
    };
    // Both ends of a span count: 2009-09-18 with no end still meets the last Super 7 draw, while
    // one day later meets none. A gap between two draws is told by its neighbours, a span outside
    // the game's life by its first or last draw.
    const Case cases[] = {
        {&LottoSuper7Game(), "1994-06-10", "", ""},
        {&LottoSuper7Game(), "2009-09-18", "", ""},
        {&LottoSuper7Game(), "2009-09-11", "2009-09-11", ""},
        {&LottoSuper7Game(), "2009-09-19", "",
         "a ticket from 2009-09-19 on meets no draw: Lotto Super 7 was drawn from Friday 1994-06-10 to Friday 2009-09-18"},
        {&LottoSuper7Game(), "2027-01-04", "2027-12-31",
         "a ticket from 2027-01-04 to 2027-12-31 meets no draw: Lotto Super 7 was drawn from Friday 1994-06-10 to "
         "Friday 2009-09-18"},
        {&LottoSuper7Game(), "2009-09-12", "2009-09-17",
         "a ticket from 2009-09-12 to 2009-09-17 meets no draw of Lotto Super 7: the draws nearest it are Friday "
         "2009-09-11 and Friday 2009-09-18"},
        {&LottoSuper7Game(), "1994-06-01", "1994-06-09",
         "a ticket from 1994-06-01 to 1994-06-09 meets no draw: the first draw of Lotto Super 7 is Friday 1994-06-10"},
        {&kMax, "2020-01-01", "2020-01-02",
         "a ticket from 2020-01-01 to 2020-01-02 meets no draw of Lotto Max: the draws nearest it are Tuesday "
         "2019-12-31 and Friday 2020-01-03"},
        {&kMax, "2019-05-11", "2019-05-13",
         "a ticket from 2019-05-11 to 2019-05-13 meets no draw of Lotto Max: the draws nearest it are Friday "
         "2019-05-10 and Tuesday 2019-05-14"},
        {&kMax, "2019-05-11", "2019-05-14", ""},
        // A game still drawn: its future draw days are draws to come.
        {&kMax, "2030-01-01", "", ""},
        {&kMax, "2030-01-02", "2030-01-03",
         "a ticket from 2030-01-02 to 2030-01-03 meets no draw of Lotto Max: the draws nearest it are Tuesday "
         "2030-01-01 and Friday 2030-01-04"},
        {&kMax, "2099-01-01", "", ""},
        {&k649, "1984-03-07", "1984-03-09",
         "a ticket from 1984-03-07 to 1984-03-09 meets no draw of Lotto 6/49: the draws nearest it are Saturday "
         "1984-03-03 and Saturday 1984-03-10"},
        {&k649, "1985-09-11", "1985-09-11", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.game->name) + " " + c.from + ".." + c.to);
        EXPECT_EQ(SpanProblem(*c.game, c.from, c.to), c.problem);
    }
}

TEST(TicketSpan, ASavedTicketIsRefusedForItsSpanOnceItsNumbersAreRight) {
    const SavedTicket late{"Lotto Super 7", "Late", {1, 2, 3, 4, 5, 6, 7}, "2009-09-19", "", ""};
    EXPECT_EQ(TicketProblem(LottoSuper7Game(), late),
              "a ticket from 2009-09-19 on meets no draw: Lotto Super 7 was drawn from Friday 1994-06-10 to Friday "
              "2009-09-18");
    // One day earlier is the sole change, so the span alone decides between refusal and
    // acceptance.
    SavedTicket lastDraw = late;
    lastDraw.from = "2009-09-18";
    EXPECT_EQ(TicketProblem(LottoSuper7Game(), lastDraw), "");
    // Numbers are told first: they are what the player typed.
    SavedTicket wrong = late;
    // The ticket now has two faults, since its span still starts on 2009-09-19. The answer must be
    // about 48 and not about the dates.
    wrong.numbers.back() = 48;
    EXPECT_EQ(TicketProblem(LottoSuper7Game(), wrong), "48 is outside 1..47, the numbers of Lotto Super 7 on 2009-09-19");
}

TEST(TicketSpan, ANewTicketStartsOnADrawOfItsGame) {
    struct Case {
        const TicketGame* game;
        const char* today;
        const char* first;
    };
    // An ended game starts at its first draw whatever today is, even on 1996-07-03 when it was
    // still being drawn. A game still drawn starts at the first draw on or after today.
    const Case cases[] = {
        {&LottoSuper7Game(), "2027-01-04", "1994-06-10"},
        {&LottoSuper7Game(), "1996-07-03", "1994-06-10"},
        {&kMax, "2027-01-05", "2027-01-05"},  // a Tuesday: today's draw
        {&kMax, "2027-01-06", "2027-01-08"},  // a Wednesday: Friday's
        {&kMax, "2019-05-11", "2019-05-14"},  // the first Tuesday draw
        {&kMax, "2009-01-01", "2009-09-25"},  // before the game began
        {&k649, "2027-01-03", "2027-01-06"},  // a Sunday: Wednesday's
        {&k649, "1983-01-02", "1983-01-08"},  // Saturdays alone then
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.game->name) + " " + c.today);
        const std::string first = DefaultFirstDate(*c.game, c.today);
        EXPECT_EQ(first, c.first);
        // The empty last date leaves the span open, as in a new ticket.
        EXPECT_EQ(SpanProblem(*c.game, first, ""), "");
    }
}

}  // namespace
}  // namespace morvane
