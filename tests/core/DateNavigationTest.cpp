/*
 * Checks how a selected draw moves when a button or menu command is given, and where it stops. The
 * archive selects a plain draw index counted from 0, while the entry table selects a pair of row
 * and draw, with row 105 standing for the draw after the last stored one. Tables of cases feed a
 * start, a history size and a command to the step functions and compare the outcome. Further tests
 * turn a typed date or draw number into an index and check which indices the two kinds of
 * selection accept.
 */
#include <gtest/gtest.h>

#include "history/DateNavigation.h"
#include "resources/CommandIds.h"

namespace morvane {
namespace {

TEST(StepArchiveSelection, ClampsToTheStoredDraws) {
    struct Case { int from, command, to; };
    // The limit is a count of draws, so the last index that can be selected is 142, one less.
    const int limit = 143;
    // The rows around each edge show where clamping begins: eight back from 9 gives 1, from 8
    // gives exactly 0, and from 7 would give -1 and is held at 0. FirstDraw and LastDraw ignore
    // the start. The last row passes 1099, a command that the function does not act on, and the
    // selection stays at 70.
    const Case cases[] = {
        {0, Button::DrawBack, 0},
        {5, Button::DrawBack, 4},
        {142, Button::DrawAhead, 142},
        {141, Button::DrawAhead, 142},
        {5, Button::EightBack, 0},
        {7, Button::EightBack, 0},
        {8, Button::EightBack, 0},
        {9, Button::EightBack, 1},
        {134, Button::EightAhead, 142},
        {135, Button::EightAhead, 142},
        {133, Button::EightAhead, 141},
        {70, Button::FirstDraw, 0},
        {70, Button::LastDraw, 142},
        {142, Menu::Back100, 42},
        {99, Menu::Back100, 0},
        {100, Menu::Back100, 0},
        {142, Menu::Back200, 0},
        {142, Menu::Back500, 0},
        {142, Menu::Back1000, 0},
        {0, Menu::Forward100, 100},
        {42, Menu::Forward100, 142},
        {43, Menu::Forward100, 142},
        {0, Menu::Forward200, 142},
        {0, Menu::Forward500, 142},
        {0, Menu::Forward1000, 142},
        {141, Menu::Forward1000, 142},
        {70, 1099, 70},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StepArchiveSelection(c.from, limit, c.command), c.to)
            << "from " << c.from << " by " << c.command;
}

// With 143 draws a step of 200 or more clamps from every start, so its real size would not show.
// This longer history gives the steps room, and the cases at the edges tell a full step from a
// clamped one: 3677 + 1000 is 4677, while 3679 + 1000 is held at 4678.
TEST(StepArchiveSelection, MenuStepsMoveByTheirFullSizeInALongHistory) {
    struct Case { int from, command, to; };
    const int limit = 4679;  // draws 0..4678, the most the calendar dates
    const Case cases[] = {
        {4000, Menu::Back100, 3900},     {4000, Menu::Back200, 3800},
        {4000, Menu::Back500, 3500},     {4000, Menu::Back1000, 3000},
        {3000, Menu::Forward100, 3100},  {3000, Menu::Forward200, 3200},
        {3000, Menu::Forward500, 3500},  {3000, Menu::Forward1000, 4000},
        // One step more than the selection leaves room for goes to the end.
        {201, Menu::Back200, 1},         {200, Menu::Back200, 0},      {199, Menu::Back200, 0},
        {501, Menu::Back500, 1},         {500, Menu::Back500, 0},      {499, Menu::Back500, 0},
        {4478, Menu::Forward200, 4678},  {4477, Menu::Forward200, 4677},
        {4178, Menu::Forward500, 4678},  {4177, Menu::Forward500, 4677},
        {3679, Menu::Forward1000, 4678}, {3678, Menu::Forward1000, 4678}, {3677, Menu::Forward1000, 4677},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StepArchiveSelection(c.from, limit, c.command), c.to)
            << "from " << c.from << " by " << c.command;
}

TEST(StepEntrySelection, ClampsToTheWorkingTableRows) {
    struct Case { int fromRow, command, toRow; };
    // Row 1 is therefore draw 39, row 104 is draw 142, the last one stored, and row 105 is draw
    // 143, the next one.
    const int total = 143;  // row r stands for draw total - 105 + r
    // LastDraw goes to row 104, the last stored draw, even when it starts from row 105, whereas
    // the forward steps do reach 105. FirstDraw and the menu steps of 100 leave this selection
    // where it is.
    const Case cases[] = {
        {1, Button::DrawBack, 1},      {2, Button::DrawBack, 1},
        {105, Button::DrawAhead, 105}, {104, Button::DrawAhead, 105},
        {9, Button::EightBack, 1},     {8, Button::EightBack, 1},
        {3, Button::EightBack, 1},     {50, Button::EightBack, 42},
        {97, Button::EightAhead, 105}, {98, Button::EightAhead, 105},
        {96, Button::EightAhead, 104}, {105, Button::EightAhead, 105},
        {1, Button::LastDraw, 104},    {105, Button::LastDraw, 104},
        {50, Button::FirstDraw, 50},   {50, Menu::Back100, 50},
        {50, Menu::Forward100, 50},
    };
    for (const Case& c : cases) {
        const EntrySelection to = StepEntrySelection({c.fromRow, total - 105 + c.fromRow}, total, c.command);
        // Row and draw must move together: from row 50 eight back gives row 42, and the draw goes
        // from 88 to 80.
        EXPECT_EQ(to, (EntrySelection{c.toRow, total - 105 + c.toRow}))
            << "row " << c.fromRow << " by " << c.command;
    }
}


// A game of fewer than 104 draws offers its draws from the first and the
// next one; with none, only the next, its first.
TEST(StepEntrySelection, AGameOfFewDrawsStartsAtItsFirst) {
    // Draws are given here instead of rows, because the row of a draw depends on the total. A draw
    // equal to the total is the next one, so with 14 draws the forward steps may reach 14 but
    // LastDraw stops at 13.
    struct Case { int total, fromDraw, command, toDraw; };
    const Case cases[] = {
        {14, 13, Button::DrawBack, 12},  {14, 0, Button::DrawBack, 0},
        {14, 5, Button::EightBack, 0},   {14, 8, Button::EightBack, 0},
        {14, 9, Button::EightBack, 1},   {14, 0, Button::EightAhead, 8},
        {14, 7, Button::EightAhead, 14}, {14, 0, Button::LastDraw, 13},
        {0, 0, Button::DrawBack, 0},     {0, 0, Button::EightBack, 0},
        {0, 0, Button::LastDraw, 0},     {0, 0, Button::DrawAhead, 0},
        {1, 1, Button::EightBack, 0},    {1, 1, Button::LastDraw, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("total " + std::to_string(c.total) + " from " + std::to_string(c.fromDraw) + " by " +
                     std::to_string(c.command));
        // Solving the row formula for the row gives draw - total + 105: of 14 draws, draw 0 stands
        // in row 91 and draw 13 in row 104.
        const EntrySelection to = StepEntrySelection({c.fromDraw - c.total + 105, c.fromDraw}, c.total, c.command);
        EXPECT_EQ(to, (EntrySelection{c.toDraw - c.total + 105, c.toDraw}));
    }
    EXPECT_EQ(FirstEntrySelection(14), (EntrySelection{91, 0}));
    // Without stored draws the first and the last selection coincide in row 105, on draw 0.
    EXPECT_EQ(FirstEntrySelection(0), (EntrySelection{105, 0}));
    EXPECT_EQ(LastEntrySelection(14), (EntrySelection{104, 13}));
    EXPECT_EQ(LastEntrySelection(0), (EntrySelection{105, 0}));
    EXPECT_EQ(LastEntrySelection(143), (EntrySelection{104, 142}));
    EXPECT_EQ(EntrySelectionOf(0, 14), (EntrySelection{91, 0}));
    EXPECT_EQ(EntrySelectionOf(-1, 14), std::nullopt);
    EXPECT_EQ(EntrySelectionOf(0, 0), (EntrySelection{105, 0}));
}

TEST(StepArchiveSelection, NoDrawsStayOnTheFirst) {
    // A limit of 0 leaves no valid last index, and the result must still be 0 and not -1. The loop
    // deduces a single element type from the braced list, so the commands are all converted to
    // int.
    for (int command : {int{Button::DrawBack}, int{Button::DrawAhead}, int{Button::EightBack},
                        int{Button::EightAhead}, int{Button::FirstDraw}, int{Button::LastDraw},
                        int{Menu::Back100}, int{Menu::Forward1000}})
        EXPECT_EQ(StepArchiveSelection(0, 0, command), 0) << command;
}
}  // namespace
}  // namespace morvane

namespace morvane {
namespace {

TEST(DrawNamedBy, DatesAndDrawNumbers) {
    struct Case {
        GameId game;
        const char* text;
        std::optional<int> draw;
    };
    const GameId s7 = GameId::Super7, max = GameId::Max, l649 = GameId::Lotto649;
    // A plain number counts draws from 1, so "4679" names index 4678. A date must be a draw day of
    // its own era: 2019-05-07 is a Tuesday, but a week before Tuesdays begin, and is refused. From
    // 2019-05-10 to 2019-05-17 the index rises by two, 502 to 504, because the new Tuesday lies
    // between. "99999999999" does not fit a 32-bit int and must be refused, not wrapped.
    const Case cases[] = {
        {s7, "1994-06-10", 0}, {s7, "1996-01-05", 82}, {s7, "1", 0}, {s7, "4679", 4678},
        {s7, "0", std::nullopt}, {s7, "-3", std::nullopt}, {s7, "1994-06-11", std::nullopt},
        {s7, "12x", std::nullopt}, {s7, "", std::nullopt}, {s7, "99999999999", std::nullopt},
        // Lotto Max: Fridays, then Tuesdays and Fridays from 2019-05-14.
        {max, "2009-09-25", 0}, {max, "2019-05-10", 502}, {max, "2019-05-14", 503},
        {max, "2019-05-17", 504}, {max, "2019-05-07", std::nullopt}, {max, "2019-05-16", std::nullopt},
        {max, "2009-09-18", std::nullopt}, {max, "1994-06-10", std::nullopt}, {max, "503", 502},
        // Lotto 6/49: Saturdays, then Wednesdays and Saturdays from 1985-09-11.
        {l649, "1982-06-12", 0}, {l649, "1985-09-07", 169}, {l649, "1985-09-11", 170},
        {l649, "1985-09-14", 171}, {l649, "1985-09-04", std::nullopt}, {l649, "1985-09-12", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DrawNamedBy(c.game, c.text), c.draw) << GameOf(c.game).name << " " << c.text;
}

// Of 143 draws the archive accepts 0 to 142. The entry table accepts 39 to 143, since it has 105
// rows and includes the next draw; draw 38 would need row 0.
TEST(DrawSelection, OnlyTheDrawsAScreenOffers) {
    EXPECT_EQ(ArchiveSelectionOf(0, 143), 0);
    EXPECT_EQ(ArchiveSelectionOf(142, 143), 142);
    EXPECT_EQ(ArchiveSelectionOf(143, 143), std::nullopt);
    EXPECT_EQ(EntrySelectionOf(143, 143), (EntrySelection{105, 143}));  // the next draw
    EXPECT_EQ(EntrySelectionOf(39, 143), (EntrySelection{1, 39}));
    EXPECT_EQ(EntrySelectionOf(38, 143), std::nullopt);
    EXPECT_EQ(FirstEntrySelection(143), (EntrySelection{1, 39}));
}

}  // namespace
}  // namespace morvane
