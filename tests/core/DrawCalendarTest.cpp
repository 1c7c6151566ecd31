/*
 * Compares draw dates and calendar pages with dates computed by std::chrono and with pages written
 * out in a table. The weekly dates from 1994 are tested first over their whole range, together
 * with the first weekday and the length of their months; the pages built from them follow, on
 * named dates and then for the games in Games(), where GameCalendar supplies the expected day and
 * the draw days of its era. Draw indices start at 0, so the count shown on a page is one more than
 * the index. An index without a date must end the process with a message that names the range.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "history/DateTexts.h"
#include "history/DrawCalendar.h"
#include "history/GameCalendar.h"

namespace morvane {
namespace {

using namespace std::chrono;

TEST(DrawDate, MatchesTheGregorianCalendarForEveryDatedDraw) {
    const sys_days dayOne = 1994y / June / 10d;
    for (int i = 0; i <= kLastDatedDraw; ++i) {
        // One draw a week: draw 3 falls 21 days after June 10, on July 1, 1994.
        const year_month_day expected{dayOne + days{7 * i}};
        const CalendarDate got = DrawDate(i);
        ASSERT_EQ(got, (CalendarDate{int(expected.year()), int(unsigned(expected.month())),
                                     int(unsigned(expected.day()))}))
            << "draw " << i;
        ASSERT_EQ(weekday{sys_days{expected}}, Friday);
    }
    EXPECT_EQ(DrawDate(kLastDatedDraw).year, 2084);
}

TEST(FirstWeekday, MatchesTheGregorianCalendarForEveryMonthOfADraw) {
    for (int i = 0; i <= kLastDatedDraw; ++i) {
        const CalendarDate d = DrawDate(i);
        const year_month first{year{d.year}, month{unsigned(d.month)}};
        const weekday w{sys_days{first / 1d}};
        // c_encoding() counts from 0 for Sunday and FirstWeekday from 1, hence the added 1: June
        // 1994 began on a Wednesday, 3 in the one and 4 in the other.
        ASSERT_EQ(FirstWeekday(d.year, d.month), int(w.c_encoding()) + 1) << "draw " << i;
        ASSERT_EQ(MonthLength(d.year, d.month), int(unsigned((first / last).day())))
            << "draw " << i;
    }
}

// The call runs in a child process that must die with a matching message; returning some date for
// a bad index fails the test.
TEST(DrawDateDeathTest, RefusesIndicesWithoutADate) {
    EXPECT_DEATH(DrawDate(kLastDatedDraw + 1), "outside 0..4679");
    EXPECT_DEATH(DrawDate(-1), "outside 0..4679");
}

// Row and column are 1-based here, as on the screen.
struct NamedDate {
    int draw;
    const char* dateText;
    int firstWeekday, monthLength, row, column;
    const char* monthTitleCore;
};

TEST(CalendarPage, NamedDates) {
    // Draws 89 and 90 lie on both sides of the end of February in a leap year, 142 and 143 in a
    // common year.
    const NamedDate cases[] = {
        {0, "Friday June 10, 1994", 4, 30, 2, 6, "June  1994"},
        {3, "Friday July  1, 1994", 6, 31, 1, 6, "July  1994"},
        {89, "Friday February 23, 1996", 5, 29, 4, 6, "February  1996"},
        {90, "Friday March  1, 1996", 6, 31, 1, 6, "March  1996"},
        {142, "Friday February 28, 1997", 7, 28, 5, 6, "February  1997"},
        {143, "Friday March  7, 1997", 7, 31, 2, 6, "March  1997"},
    };
    for (const NamedDate& c : cases) {
        SCOPED_TRACE("draw " + std::to_string(c.draw));
        const CalendarPage page = CalendarPageForDraw(GameId::Super7, c.draw);
        EXPECT_EQ(page.dateText, c.dateText);
        EXPECT_EQ(FirstWeekday(page.date.year, page.date.month), c.firstWeekday);
        EXPECT_EQ(MonthLength(page.date.year, page.date.month), c.monthLength);
        EXPECT_EQ(page.selectedRow + 1, c.row);
        EXPECT_EQ(page.selectedColumn + 1, c.column);
        EXPECT_EQ(page.cells[c.row - 1][c.column - 1], DayText(page.date.day));

        // Blanks before the first day, the days in order, blanks after the last.
        int expectedDay = 2 - c.firstWeekday;
        // With the first of the month on weekday 4 the count starts at -2, so three cells are
        // blank and day 1 falls in the fourth.
        for (const auto& row : page.cells)
            for (const std::string& cell : row) {
                const bool inMonth = expectedDay >= 1 && expectedDay <= c.monthLength;
                EXPECT_EQ(cell, inMonth ? DayText(expectedDay) : "  ");
                ++expectedDay;
            }

        // The date is padded to 29 characters so that the counts line up; the longest dates, such
        // as "Wednesday September 11, 1985", take 28.
        EXPECT_EQ(page.dateCountText.substr(0, 29), page.dateText + std::string(29 - page.dateText.size(), ' '));
        EXPECT_GE(page.dateLine.size(), 50u);
        EXPECT_LE(page.dateLine.size(), 51u);
        EXPECT_NE(page.dateLine.find(page.dateText), std::string::npos);
        // Equal blanks on both sides need a width as odd or even as the text: "June  1994" has 10
        // characters and takes 30, "March  1996" has 11 and takes 31.
        EXPECT_GE(page.monthTitle.size(), 30u);
        EXPECT_LE(page.monthTitle.size(), 31u);
        const std::size_t at = page.monthTitle.find(c.monthTitleCore);
        ASSERT_NE(at, std::string::npos);
        // Centred: the blanks on the two sides are equal.
        EXPECT_EQ(at, page.monthTitle.size() - at - std::string(c.monthTitleCore).size());
    }
}

TEST(CalendarPage, CountTextsNameTheDrawsCounted) {
    EXPECT_EQ(CalendarPageForDraw(GameId::Super7, 0).dateCountText, "Friday June 10, 1994          (1 Draw)");
    EXPECT_EQ(CalendarPageForDraw(GameId::Super7, 142).dateCountText, "Friday February 28, 1997      (143 Draws)");
    EXPECT_EQ(CalendarPageForDraw(GameId::Super7, 0).dateLine,
              "               Friday June 10, 1994               ");
    EXPECT_EQ(CalendarPageForDraw(GameId::Super7, 0).monthTitle, "          June  1994          ");
}


// Every dated draw of every game: the page names the draw's own weekday, a
// draw day of its era, and marks the cell of its day in that weekday's column.
TEST(CalendarPage, EveryGamesDrawsOnTheirOwnDays) {
    for (const Game& game : Games()) {
        SCOPED_TRACE(game.title);
        const GameCalendar& calendar = GameCalendar::Of(game);
        // The end is included: index maxDraws still has a date, and the death test below starts
        // one past it.
        for (int i = 0; i <= game.maxDraws; ++i) {
            const CalendarPage page = CalendarPageForDraw(game.id, i);
            const year_month_day date{sys_days{days{calendar.Day(i)}}};
            ASSERT_EQ(page.date, (CalendarDate{int(date.year()), int(unsigned(date.month())), int(unsigned(date.day()))}))
                << i;
            const unsigned weekday = year_month_weekday{sys_days{date}}.weekday().c_encoding();
            // drawDays is a set of weekday bits, so an era with several draw days passes on
            // whichever of them the draw falls.
            ASSERT_NE(calendar.EraOf(i).drawDays & WeekdayBit(int(weekday)), 0) << i;
            ASSERT_EQ(page.dateText.substr(0, page.dateText.find(' ')), DayNames[weekday]) << i;
            ASSERT_EQ(page.selectedColumn, int(weekday)) << i;
            ASSERT_EQ(page.cells[page.selectedRow][page.selectedColumn], DayText(page.date.day)) << i;
            ASSERT_EQ(page.dateCountText.substr(29), " (" + std::to_string(i + 1) + (i ? " Draws)" : " Draw)"));
        }
    }
    // Dates that seven days per draw would miss: from 1982-06-12 to 1985-09-11 is 169 weeks and 4
    // days, yet 170 draws, because a second weekday had come in.
    EXPECT_EQ(CalendarPageForDraw(GameId::Max, 503).dateText, "Tuesday May 14, 2019");
    EXPECT_EQ(CalendarPageForDraw(GameId::Lotto649, 0).dateText, "Saturday June 12, 1982");
    EXPECT_EQ(CalendarPageForDraw(GameId::Lotto649, 170).dateText, "Wednesday September 11, 1985");
}

TEST(DrawDateDeathTest, AGamesDatesEndWithItsLargestHistory) {
    EXPECT_DEATH(DrawDate(GameId::Max, GameOf(GameId::Max).maxDraws + 1), "outside 0..10000 of Lotto Max");
    EXPECT_DEATH(DrawDate(GameId::Lotto649, -1), "outside 0..10000 of Lotto 6/49");
}

}  // namespace
}  // namespace morvane
