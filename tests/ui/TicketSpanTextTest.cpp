// What the add-ticket dialog says of the draws its dates cover, as of a
// given day: the next draw of a game still drawn, the first and last of one
// that is no longer, the draws of a span in the past or to come; and nothing
// for dates that meet no draw.
#include <gtest/gtest.h>

#include <string>

#include "history/GameCalendar.h"
#include "history/IsoDates.h"
#include "player/TicketSpanText.h"

namespace morvane {
namespace {

// "draw 1234": the number of the draw of `game` on `date`, counted from 1.
std::string DrawNumber(GameId game, const char* date) {
    return "draw " + std::to_string(*GameCalendar::Of(game).DrawOn(*ReadDayNumber(date)) + 1);
}

struct SpanCase {
    GameId game;
    const char* from;
    const char* to;
    const char* today;
    std::string said;
};

TEST(TicketSpanText, NamesTheDrawsTheDatesCover) {
    const SpanCase cases[] = {
        // A game still drawn: from its next draw day on.
        {GameId::Max, "2027-01-05", "", "2027-01-04",
         "It plays the draws from Tuesday 2027-01-05: the next draw, and every one after it."},
        {GameId::Max, "2027-01-05", "", "2027-01-05",
         "It plays the draws from Tuesday 2027-01-05: the next draw, and every one after it."},
        // A first date that is no draw day plays from the draw day after it.
        {GameId::Max, "2027-01-06", "", "2027-01-04",
         "It plays the draws from Friday 2027-01-08: " + DrawNumber(GameId::Max, "2027-01-08") +
             ", to come, and every one after it."},
        {GameId::Max, "2027-01-08", "2027-01-12", "2027-01-04",
         "It plays 2 draws: from Friday 2027-01-08: " + DrawNumber(GameId::Max, "2027-01-08") +
             ", to come, to Tuesday 2027-01-12: " + DrawNumber(GameId::Max, "2027-01-12") + ", to come."},
        // Draws of the past, across the change to two draws a week.
        {GameId::Max, "2019-05-10", "2019-05-15", "2027-01-04",
         "It plays 2 draws: from Friday 2019-05-10: " + DrawNumber(GameId::Max, "2019-05-10") + ", to Tuesday 2019-05-14: " +
             DrawNumber(GameId::Max, "2019-05-14") + "."},
        {GameId::Lotto649, "2025-11-01", "2025-11-01", "2027-01-04",
         "It plays one draw: Saturday 2025-11-01: " + DrawNumber(GameId::Lotto649, "2025-11-01") + "."},
        {GameId::Lotto649, "1982-06-12", "1982-06-19", "2027-01-04",
         "It plays 2 draws: from Saturday 1982-06-12: the first draw, to Saturday 1982-06-19: draw 2."},
        // Lotto Super 7 is no longer drawn: its span ends with its last draw.
        {GameId::Super7, "1994-06-10", "", "2027-01-04",
         "It plays 798 draws: from Friday 1994-06-10: the first draw, to Friday 2009-09-18: the last draw."},
        {GameId::Super7, "1994-06-11", "1994-06-30", "2027-01-04",
         "It plays 2 draws: from Friday 1994-06-17: draw 2, to Friday 1994-06-24: draw 3."},
        // Dates that meet no draw, or are no dates, say nothing: the dialog tells why.
        {GameId::Max, "2027-01-06", "2027-01-07", "2027-01-04", ""},
        {GameId::Super7, "2009-09-19", "", "2027-01-04", ""},
        {GameId::Max, "2027-13-01", "", "2027-01-04", ""},
        {GameId::Max, "2027-01-12", "2027-01-08", "2027-01-04", ""},
        {GameId::Lotto649, "1982-06-05", "", "2027-01-04", ""},
    };
    for (const SpanCase& c : cases) {
        SCOPED_TRACE(std::string(GameOf(c.game).name) + " " + c.from + ".." + c.to);
        EXPECT_EQ(TicketSpanText(*TicketGameFor(c.game), c.from, c.to, c.today).toStdString(), c.said);
    }
}

}  // namespace
}  // namespace morvane
