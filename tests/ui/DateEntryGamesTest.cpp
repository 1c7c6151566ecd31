// Lotto Max and Lotto 6/49 on the date screens, their calendar and the draw
// entry: each game's draw days and weekday names, its count of numbers, the
// range of the entered draw's era, and saves that go to the game's own file.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "history/DateTexts.h"
#include "history/HistoryDatabase.h"
#include "history/SaveDraw.h"
#include "resources/CommandIds.h"
#include "screens/entry/DrawEntryScreen.h"
#include "screens/entry/EntryGrid.h"
#include "screens/history/DrawNumberBoxes.h"
#include "support/ActiveHarness.h"
#include "support/GoldenPicture.h"
#include "support/Harness.h"

namespace morvane {
namespace {

using testing::ActiveHarness;
using testing::GameDraws;
using testing::Harness;
using testing::PixelAt;
using testing::TextsEqual;

constexpr GameId kMax = GameId::Max, k649 = GameId::Lotto649;

// The left edge of the frame of calendar cell (row, column), both 1-based.
Rgb CellFrame(const ScreenWindow& w, int row, int column) { return PixelAt(w, 40 * column - 15, 36 * row + 68); }

// The red cells of the calendar as (row, column), both 1-based.
std::vector<std::pair<int, int>> RedCells(const ScreenWindow& w) {
    // Cells are collected row by row, and callers compare the whole list, so a second red cell
    // fails a test just as a missing one does.
    std::vector<std::pair<int, int>> red;
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 7; ++c)
            if (CellFrame(w, r, c) == colour::Red) red.emplace_back(r, c);
    return red;
}

// Text and position must both match exactly, including the blanks that pad a number.
bool Logged(ScreenWindow& w, const std::string& text, int x, int y) {
    for (const TextRecord& r : TextsEqual(w.TextLog(), text))
        if (r.x == x && r.y == y) return true;
    return false;
}

// The game's made-up history up to `lastDay`, with `extras`, also written to
// the game's file as an import would have left it, so that an entry can be
// saved over it.
void UseHistoryUpTo(Harness& h, const char* lastDay, std::vector<ExtraDraw> extras = {}) {
    // The game is read from the history the harness already holds, so the harness must have been
    // made for that game. The ASSERT at the end leaves only this helper when it fails, and the
    // calling test runs on.
    const GameId game = h.state.history.gameId;
    h.UseHistory(testing::WholeLifeHistory(game, lastDay));
    // The extras are added after UseHistory has replaced the history and before the write, so that
    // memory and file start out the same.
    h.state.history.ExtraDraws = std::move(extras);
    const SaveResult written = ReplaceHistoryInDatabase(h.state.HistoryFile, StartingHistory(game), h.state.history);
    ASSERT_EQ(written.status, SaveResult::Status::Saved) << written.problem;
}

void PressCtrlG(ActiveHarness& h, const std::string& typed) {
    // The answer is queued before the key is sent, because keyClick delivers the key at once and
    // the question is answered from this queue.
    h.dialogs.texts.push_back(typed);
    QTest::keyClick(h.Focused() ? h.Focused() : &h.Top(), Qt::Key_G, Qt::ControlModifier);
}

// Opens the entry screen from the entry date screen on the draw of `date`.
DrawEntryScreen& OpenEntryOn(ActiveHarness& h, const char* date) {
    // Expects to start on the main menu, with a date the entry date screen accepts. The checks are
    // EXPECT because ASSERT cannot be used in a function that returns a value. If another screen
    // is on top, the cast to a reference throws.
    h.Click(Button::OpenEntryDate);
    PressCtrlG(h, date);
    EXPECT_TRUE(h.dialogs.messages.empty()) << date;
    h.Click(Button::OpenSubScreen);
    EXPECT_EQ(h.state.ScreenState, Screen::DrawEntry);
    h.Painted();
    return dynamic_cast<DrawEntryScreen&>(h.Top());
}

// A click at the centre of `n`'s box in `grid`, whether or not the screen
// shows that grid.
void ClickAt(Harness& h, const EntryGrid& grid, int n, MouseButton button = MouseButton::Left) {
    const Box b = grid.NumberBox(n);
    h.app->Mouse(h.Top(), button, (b.left + b.right) / 2, (b.top + b.bottom) / 2);
}

// Takes back every number of the entry, as a user clears an old draw.
void ClearEntry(Harness& h, DrawEntryScreen& w) {
    // Works from a copy, because each click changes the entry being walked through. The loop ends
    // at the last regular number, so the bonus at place drawn + 1 stays until the caller replaces
    // it. Empty places hold 0 and are skipped, which makes this harmless on a new draw.
    const Draw old = w.Entry().EntryDraw;
    for (int p = 1; p <= w.Shape().drawn; ++p)
        if (old[p] != 0) ClickAt(h, w.Grid(), old[p]);
}

// A button, or a Go Back / Go Forward menu command.
void Step(Harness& h, int command) {
    // The Go Back and Go Forward ids must form one run from Back100 to Forward1000 with no button
    // id inside it, or a button would be sent as a menu command.
    if (command >= Menu::Back100 && command <= Menu::Forward1000) h.Menu(command);
    else h.Click(command);
    h.Painted();
}

std::string LastValidityLine(ScreenWindow& w) {
    // The log is in painting order, so the last text at y 114 is the one now visible. The result
    // is empty when nothing was written there.
    std::string line;
    for (const TextRecord& r : w.TextLog())
        if (r.y == 114) line = r.text;
    return line;
}

TEST(GameEntry, TheNumbersOfferedAreThoseOfTheEnteredDrawsEra) {
    struct Case {
        const char* what;
        GameId game;
        const char* lastDay;  // of the stored history
        const char* date;     // of the draw entered or changed
        Draw entered;         // clicked: the regular numbers, then the bonus with the right button
        bool typed;           // typed instead of clicked
        int numbers;          // offered on the grid
        bool accepted;
    };
    // Place 8 is the bonus of a seven-number game, here 12. The 50 is a regular number, so on a
    // grid of 1..49 the entry stays one number short.
    const Draw maxWith50{{3, 9, 17, 25, 33, 41, 50, 12}};
    // With six regular numbers the bonus moves to place 7 and the eighth place stays 0.
    const Draw six{{4, 8, 15, 16, 23, 42, 7, 0}};
    const Case cases[] = {
        {"Lotto Max's first draw of 1..50, new", kMax, "2019-05-10", "2019-05-14", maxWith50, false, 50, true},
        {"the same typed", kMax, "2019-05-10", "2019-05-14", maxWith50, true, 50, true},
        {"the last draw of 1..49, changed", kMax, "2019-05-10", "2019-05-10", maxWith50, false, 49, false},
        {"the same typed", kMax, "2019-05-10", "2019-05-10", maxWith50, true, 49, false},
        {"a draw of 1..50, changed", kMax, "2019-05-17", "2019-05-14", maxWith50, false, 50, true},
        {"Lotto 6/49's first Wednesday, new", k649, "1985-09-07", "1985-09-11", six, false, 49, true},
        {"a 6/49 draw, changed", k649, "1985-09-07", "1985-09-07", six, true, 49, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ActiveHarness h(c.game, GameDraws::None);
        UseHistoryUpTo(h, c.lastDay);
        // A copy, kept so that a refused save can be shown to change nothing and an accepted one
        // to change a single draw.
        const DrawHistory before = h.state.history;
        // For a new draw the calendar gives an index one past the stored draws. With a Lotto Max
        // history up to 2019-05-10, draws 0 to 502 are stored and 2019-05-14 is 503.
        const std::optional<int> index = GameCalendar::Of(c.game).DrawOn(*ReadDayNumber(c.date));
        ASSERT_TRUE(index);
        DrawEntryScreen& w = OpenEntryOn(h, c.date);
        ASSERT_EQ(h.state.SelectedDraw, *index);
        EXPECT_EQ(w.Shape().numbers, c.numbers);
        EXPECT_FALSE(TextsEqual(w.TextLog(), std::to_string(c.numbers)).empty());  // the grid's last number
        EXPECT_TRUE(TextsEqual(w.TextLog(), std::to_string(c.numbers + 1)).empty());

        // The old regular numbers taken back, then the bonus, then the regular numbers.
        const int drawn = GameOf(c.game).drawn;
        // The regular places of a stored draw are full, and a further number finds no place, so
        // they have to be emptied first.
        ClearEntry(h, w);
        if (c.typed) {
            // The letter b marks the number after it as the bonus. For the Lotto Max entry the
            // keys are "b12 3 9 17 25 33 41 50 ", each number ended by a blank.
            std::string keys = "b" + std::to_string(c.entered[drawn + 1]) + " ";
            for (int p = 1; p <= drawn; ++p) keys += std::to_string(c.entered[p]) + " ";
            h.Type(keys.c_str());
        } else {
            ClickAt(h, w.Grid(), c.entered[drawn + 1], MouseButton::Right);
            const EntryGrid fifty = EntryGridFor(50);  // where a 50 stands when there is one
            // A number the grid does not offer is clicked where the grid of 50 would have it. On
            // the grid of 49 this must hit nothing.
            for (int p = 1; p <= drawn; ++p) ClickAt(h, c.entered[p] > c.numbers ? fifty : w.Grid(), c.entered[p]);
        }
        EXPECT_EQ(w.Entry().EntryDraw == c.entered, c.accepted);
        EXPECT_EQ(w.Entry().EntryInvalid, c.accepted ? 0 : 1);
        h.Click(Button::SaveNewData);
        // A refused entry keeps the screen open and the archive as it was. There is no new file
        // content to check, so the case ends here.
        if (!c.accepted) {
            EXPECT_EQ(h.state.ScreenState, Screen::DrawEntry);
            EXPECT_EQ(LastValidityLine(w), "Data is INVALID and CAN'T be Saved");
            EXPECT_EQ(h.state.history.DrawArchive, before.DrawArchive);
            continue;
        }
        EXPECT_TRUE(h.dialogs.messages.empty());
        EXPECT_EQ(h.state.ScreenState, Screen::EntryDate);
        EXPECT_EQ(CheckHistoryConsistent(h.state.history), "");
        // The game's own file holds the draw, and every other draw as it was.
        const LoadedHistory saved = ReadHistoryDatabase(HistoryDatabasePath(GameOf(c.game)), c.game);
        ASSERT_EQ(saved.status, LoadedHistory::Status::Loaded) << saved.problem;
        // An index equal to the old total means the draw was appended. A smaller one means it was
        // changed in place and the total must not grow.
        const bool added = *index == before.TotalDraws;
        ASSERT_EQ(saved.history.TotalDraws, before.TotalDraws + (added ? 1 : 0));
        EXPECT_EQ(saved.history.DrawArchive[*index], c.entered);
        for (int i = 0; i < before.TotalDraws; ++i)
            if (i != *index) ASSERT_EQ(saved.history.DrawArchive[i], before.DrawArchive[i]) << i;
        // Nothing went to Lotto Super 7's file.
        EXPECT_EQ(ReadHistoryDatabase(HistoryDatabasePath(GameOf(GameId::Super7)), GameId::Super7).status,
                  LoadedHistory::Status::None);
    }
}

TEST(GameEntry, ChangingALottoMaxDrawKeepsItsExtraDraws) {
    Harness h(kMax, GameDraws::None);
    // The first field is the index of the main draw an extra belongs to. Two extras hang on draw
    // 503, the one being changed, and one on its neighbour 504, so a loss at either place would
    // show.
    const std::vector<ExtraDraw> extras{{503, 1, Draw{{2, 4, 6, 8, 10, 12, 50, 0}}, Provenance::Imported},
                                        {503, 2, Draw{{1, 3, 5, 7, 9, 11, 13, 0}}, Provenance::Imported},
                                        {504, 1, Draw{{5, 15, 25, 35, 45, 46, 47, 0}}, Provenance::Imported}};
    UseHistoryUpTo(h, "2019-05-17", extras);  // draw 504, a Friday
    h.Click(Button::OpenEntryDate);
    h.Click(Button::DrawBack);  // draw 503, Tuesday May 14, 2019
    ASSERT_EQ(h.state.DateText, "Tuesday May 14, 2019");
    h.Click(Button::OpenSubScreen);
    auto& entry = dynamic_cast<DrawEntryScreen&>(h.Painted());
    // Only the bonus is to differ. The search starts at 1 and skips whatever the draw already
    // holds, the old bonus included, so the new value is valid and the change is real.
    Draw changed = h.state.history.DrawArchive[503];
    int bonus = 1;
    while (std::find(changed.values.begin(), changed.values.end(), bonus) != changed.values.end()) ++bonus;
    // Place 8 follows the seven regular numbers of Lotto Max and holds the bonus.
    changed[8] = static_cast<std::uint8_t>(bonus);
    // A right click replaces the old bonus directly, so it need not be taken back first.
    ClickAt(h, entry.Grid(), bonus, MouseButton::Right);
    h.Click(Button::SaveNewData);
    ASSERT_EQ(h.state.ScreenState, Screen::EntryDate);
    // Read back from the file, as the history in memory could still hold the extras after a save
    // that had dropped them.
    const LoadedHistory saved = ReadHistoryDatabase(h.state.HistoryFile, kMax);
    ASSERT_EQ(saved.status, LoadedHistory::Status::Loaded) << saved.problem;
    EXPECT_EQ(saved.history.DrawArchive[503], changed);
    EXPECT_EQ(saved.history.ExtraDraws, extras);
}

TEST(GameEntry, SixFortyNineAsksForSixNumbersAndABonus) {
    Harness h(k649);
    h.Click(Button::OpenEntryDate);
    h.Click(Button::DrawAhead);  // the next draw, empty
    h.Click(Button::OpenSubScreen);
    ScreenWindow& w = h.Painted();
    auto& entry = dynamic_cast<DrawEntryScreen&>(w);
    // Clicked out of order on purpose: the entry is expected to hold them sorted, whatever the
    // order of the clicks.
    for (int n : {30, 5, 12, 49, 1, 22}) ClickAt(h, entry.Grid(), n);
    ClickAt(h, entry.Grid(), 7);  // a seventh regular number: no place left
    EXPECT_EQ(entry.Entry().EntryDraw, (Draw{{1, 5, 12, 22, 30, 49, 0, 0}}));
    EXPECT_EQ(LastValidityLine(w), "Data is INVALID and CAN'T be Saved");
    // The same 7 that found no place among the regular numbers is accepted as the bonus, and that
    // completes the entry.
    ClickAt(h, entry.Grid(), 7, MouseButton::Right);
    EXPECT_EQ(entry.Entry().EntryDraw, (Draw{{1, 5, 12, 22, 30, 49, 7, 0}}));
    EXPECT_EQ(LastValidityLine(w), "    Data is VALID and CAN be Saved   ");

    // Six regular boxes and the bonus box right after them; nothing where a seventh would be.
    const EntryBoxes boxes{6};
    const char* shown[] = {"  1 ", "  5 ", " 12 ", " 22 ", " 30 ", " 49 "};
    for (int j = 1; j <= 6; ++j) EXPECT_TRUE(Logged(w, shown[j - 1], boxes.RegularTextX(j), boxes.kTextY)) << j;
    EXPECT_TRUE(Logged(w, "  7 ", boxes.BonusTextX(), boxes.kTextY));
    EXPECT_EQ(PixelAt(w, boxes.Bonus().left, 85), colour::Magenta);
    // Where the bonus box of a seven-number row would end, the background must show through.
    EXPECT_EQ(PixelAt(w, EntryBoxes{7}.Bonus().right, 85), colour::LightGrey);
    for (const TextRecord& r : w.TextLog()) EXPECT_FALSE(r.y == 77 && r.x > boxes.BonusTextX()) << r.text;
}

TEST(GameCalendarScreens, DateTextsNameTheDrawDayAndMarkItsCell) {
    struct Case {
        GameId game;
        int opener;
        std::vector<int> steps;
        const char* dateText;
        int draw;  // counted from the game's first
        int row, column;
    };
    // Rows and columns count from 1, with Sunday in column 1. November 2026 begins on a Sunday, so
    // Friday the 27th falls in row 4, column 6. Draws count from 0: Lotto Max has 1291 draws, its
    // newest is 1290, and its trend opens on 1291 - 600 = 691.
    const Case cases[] = {
        {kMax, Button::OpenFrequencyChartDate, {}, "Friday November 27, 2026", 1290, 4, 6},
        {kMax, Button::OpenFrequencyChartDate, {Button::DrawBack}, "Tuesday November 24, 2026", 1289, 4, 3},
        {kMax, Button::OpenEntryDate, {Button::DrawBack}, "Tuesday November 24, 2026", 1289, 4, 3},
        // A game still drawn opens its trend where the 600 draws graphed end on the newest.
        {kMax, Button::OpenTrendGraphDate, {}, "Tuesday March  2, 2021", 1291 - 600, 1, 3},
        {k649, Button::OpenTrendGraphDate, {}, "Saturday February 27, 2021", 4471 - 600, 4, 7},
        {kMax, Button::OpenTrendGraphDate, {Button::FirstDraw}, "Friday September 25, 2009", 0, 4, 6},
        {k649, Button::OpenTrendGraphDate, {Button::FirstDraw}, "Saturday June 12, 1982", 0, 2, 7},
        {k649, Button::OpenTrendGraphDate, {Button::FirstDraw, Button::DrawAhead}, "Saturday June 19, 1982", 1, 3, 7},
        {k649, Button::OpenEntryDate, {Button::DrawAhead}, "Saturday November 28, 2026", 4471, 4, 7},
        {k649, Button::OpenEntryDate, {}, "Wednesday November 25, 2026", 4470, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dateText);
        Harness h(c.game);
        h.Click(c.opener);
        for (int step : c.steps) Step(h, step);
        ScreenWindow& w = h.Painted();
        EXPECT_EQ(h.state.SelectedDraw, c.draw);
        EXPECT_EQ(h.state.DateText, c.dateText);
        // The first 29 characters are skipped and the rest is compared. Draw 1290 gives " (1291
        // Draws)" and draw 0 gives " (1 Draw)", in the singular. A text shorter than 29 characters
        // would make substr throw.
        EXPECT_EQ(h.state.DateCountText.substr(29), " (" + std::to_string(c.draw + 1) + (c.draw ? " Draws)" : " Draw)"));
        EXPECT_EQ(RedCells(w), (std::vector<std::pair<int, int>>{{c.row, c.column}}));
        EXPECT_TRUE(Logged(w, "Canadian '" + std::string(GameOf(c.game).title) + "' Numbers Drawn on:", 327, 60));
    }
}

TEST(GameCalendarScreens, ThePanelShowsTheDrawsOwnCountOfNumbers) {
    struct Case {
        GameId game;
        int drawn;
    };
    for (const Case& c : {Case{kMax, 7}, Case{k649, 6}}) {
        SCOPED_TRACE(GameOf(c.game).title);
        Harness h(c.game);
        h.Click(Button::OpenFrequencyChartDate);
        ScreenWindow& w = h.Painted();
        const Draw& newest = h.state.history.DrawArchive.back();
        const DrawNumberBoxes boxes = NumberBoxesFor(c.drawn);
        // A set, so that a number painted twice at one place counts once. The limit of 313 keeps
        // out text left of the draw panel.
        std::set<int> shownAt;
        for (const TextRecord& r : w.TextLog())
            if (r.y == boxes.kTextY && r.x > 313) shownAt.insert(r.x);
        std::set<int> expected;
        for (int j = 1; j <= c.drawn; ++j) {
            EXPECT_TRUE(Logged(w, " " + FormatNumber(newest[j], 2) + " ", boxes.RegularTextX(j), boxes.kTextY)) << j;
            expected.insert(boxes.RegularTextX(j));
            EXPECT_EQ(PixelAt(w, boxes.Regular(j).left, 176), colour::Magenta) << j;
        }
        EXPECT_TRUE(Logged(w, " " + FormatNumber(newest[c.drawn + 1], 2) + " ", boxes.BonusTextX(), boxes.kTextY));
        expected.insert(boxes.BonusTextX());
        // Comparing whole sets also catches a number shown where no box belongs, which the checks
        // on single boxes would miss.
        EXPECT_EQ(shownAt, expected);
        EXPECT_EQ(PixelAt(w, boxes.Bonus().left, 176), colour::Blue);
        // The row stays centred in the draw panel, 313..632: no box where seven start.
        EXPECT_EQ(boxes.Regular(1).left - 313, 632 - boxes.Bonus().right);
        EXPECT_EQ(PixelAt(w, NumberBoxesFor(7).Regular(1).left, 176) == colour::Magenta, c.drawn == 7);
    }
}

TEST(GameCalendarScreens, StepsCrossTheChangeToTwoDrawsAWeek) {
    ActiveHarness h(kMax);
    h.Click(Button::OpenFrequencyChartDate);
    PressCtrlG(h, "2019-05-10");
    ASSERT_EQ(h.state.DateText, "Friday May 10, 2019");
    struct Move {
        int command;
        const char* dateText;
    };
    // Each move starts from where the one before it ended. The steps count draws and not weeks:
    // May 17, 2019 is draw 504, so eight back is 496, March 29, and a hundred back is 404, June
    // 23, 2017.
    const Move moves[] = {
        {Button::DrawAhead, "Tuesday May 14, 2019"}, {Button::DrawAhead, "Friday May 17, 2019"},
        {Button::EightBack, "Friday March 29, 2019"}, {Button::EightAhead, "Friday May 17, 2019"},
        {Menu::Back100, "Friday June 23, 2017"},     {Menu::Forward100, "Friday May 17, 2019"},
        {Button::DrawBack, "Tuesday May 14, 2019"},   {Button::DrawBack, "Friday May 10, 2019"},
    };
    for (const Move& m : moves) {
        Step(h, m.command);
        EXPECT_EQ(h.state.DateText, m.dateText) << m.command;
    }
    ScreenWindow& w = h.Painted();
    EXPECT_EQ(RedCells(w), (std::vector<std::pair<int, int>>{{2, 6}}));  // May 2019 begins on a Wednesday
    // None of the steps may raise a message, and neither may the date typed at the start.
    EXPECT_TRUE(h.dialogs.messages.empty());
}

TEST(GameCalendarScreens, CtrlGTakesOnlyTheGamesDrawDays) {
    struct Case {
        GameId game;
        int opener;
        // Either a date or the number of a draw counted from 1, so that "1291" selects index 1290.
        const char* typed;
        std::optional<int> draw;  // nothing: refused, the selection stays
    };
    // The next draw can be chosen on the entry date screen alone: 2026-12-01 is taken there, while
    // the trend graph refuses "1292". For Lotto 6/49, draws 0 to 169 are weekly Saturdays up to
    // 1985-09-07, which makes the Wednesday after it draw 170.
    const Case cases[] = {
        {kMax, Button::OpenFrequencyChartDate, "2019-05-16", std::nullopt},  // a Thursday
        {kMax, Button::OpenFrequencyChartDate, "2019-05-07", std::nullopt},  // a Tuesday of the Friday years
        {kMax, Button::OpenFrequencyChartDate, "2009-09-18", std::nullopt},  // before the first draw
        {kMax, Button::OpenFrequencyChartDate, "2019-05-14", 503},
        {kMax, Button::OpenTrendGraphDate, "1291", 1290},
        {kMax, Button::OpenTrendGraphDate, "1292", std::nullopt},
        {kMax, Button::OpenEntryDate, "2026-11-24", 1289},
        {kMax, Button::OpenEntryDate, "2026-12-01", 1291},                   // the next draw
        {kMax, Button::OpenEntryDate, "2019-05-14", std::nullopt},          // older than the last 104
        {k649, Button::OpenTrendGraphDate, "1985-09-04", std::nullopt},     // a Wednesday of the Saturday years
        {k649, Button::OpenTrendGraphDate, "1985-09-12", std::nullopt},     // a Thursday
        {k649, Button::OpenTrendGraphDate, "1985-09-11", 170},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ActiveHarness h(c.game);
        h.Click(c.opener);
        // Screens open on different draws, so the selection is noted first and a refused entry is
        // measured against it.
        const int opened = h.state.SelectedDraw;
        PressCtrlG(h, c.typed);
        EXPECT_EQ(h.state.SelectedDraw, c.draw.value_or(opened));
        EXPECT_EQ(h.dialogs.messages.size(), c.draw ? 0u : 1u);
        // Holds for refusals too: the date shown must still belong to the draw that is selected.
        EXPECT_EQ(h.state.DateText, CalendarPageForDraw(c.game, h.state.SelectedDraw).dateText);
    }
}

// Every step on a game with few draws or none stays on the draws there are
// (and the next one on the entry date screen).
TEST(GameCalendarScreens, AGameOfFewDrawsOrNone) {
    struct Case {
        const char* what;
        GameId game;
        const char* lastDay;  // nullptr: no draws
        int opener;
        std::vector<int> steps;
        int draw, row;  // row: of the working table on the entry date screen, else 0
    };
    // The order matters: the first three steps run into the oldest draw and the last three into
    // the newest, so the walk has to end on draw 13.
    const std::vector<int> allSteps{Button::DrawBack, Button::EightBack, Button::FirstDraw, Button::DrawAhead,
                                    Button::EightAhead, Button::LastDraw};
    // Row 104 is the newest stored draw and 105 the next one, so draw 0 of fourteen is at 104 - 13
    // = 91. Eight back from 13 gives 5, and eight back again has to stop at 0 and not be refused:
    // one ahead then gives 1, where a refusal would have led to 6.
    const Case cases[] = {
        {"none: the next draw is the first", k649, nullptr, Button::OpenEntryDate, {}, 0, 105},
        {"none: back and last", k649, nullptr, Button::OpenEntryDate,
         {Button::DrawBack, Button::EightBack, Button::LastDraw}, 0, 105},
        // With no draws the chart and graph date screens stay shut (their buttons greyed).
        {"fourteen: every step on the graph date", kMax, "2009-12-31", Button::OpenTrendGraphDate, allSteps, 13, 0},
        {"fourteen: the newest", kMax, "2009-12-31", Button::OpenEntryDate, {}, 13, 104},
        {"fourteen: eight back", kMax, "2009-12-31", Button::OpenEntryDate, {Button::EightBack}, 5, 96},
        {"fourteen: back to the first", kMax, "2009-12-31", Button::OpenEntryDate,
         {Button::EightBack, Button::EightBack, Button::DrawBack}, 0, 91},
        {"fourteen: the first, then one ahead", kMax, "2009-12-31", Button::OpenEntryDate,
         {Button::EightBack, Button::EightBack, Button::DrawAhead}, 1, 92},
        {"fourteen: to the next", kMax, "2009-12-31", Button::OpenEntryDate, {Button::EightAhead}, 14, 105},
        {"fourteen: the chart date's ends", kMax, "2009-12-31", Button::OpenFrequencyChartDate,
         {Button::EightAhead, Menu::Back100}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h(c.game, GameDraws::None);
        if (c.lastDay) h.UseHistory(testing::WholeLifeHistory(c.game, c.lastDay));
        h.Click(c.opener);
        for (int step : c.steps) Step(h, step);
        ScreenWindow& w = h.Painted();
        EXPECT_EQ(h.state.SelectedDraw, c.draw);
        if (c.row != 0) EXPECT_EQ(h.state.EntryRow, c.row);
        EXPECT_EQ(h.state.DateText, CalendarPageForDraw(c.game, c.draw).dateText);
        EXPECT_EQ(RedCells(w).size(), 1u);
        // The numbers of a draw not stored show as zeros.
        const DrawNumberBoxes boxes = NumberBoxesFor(GameOf(c.game).drawn);
        // The next draw has an index equal to the total. It can be selected but has no numbers
        // yet.
        const bool stored = c.draw < h.state.history.TotalDraws;
        EXPECT_EQ(Logged(w, "  0 ", boxes.RegularTextX(1), boxes.kTextY), !stored);
    }
}

TEST(GameCalendarScreens, WithNoDrawsTheChartAndGraphDatesStayShut) {
    struct Case {
        int opener;
        Screen state;
    };
    for (const Case& c : {Case{Button::OpenFrequencyChartDate, Screen::FrequencyChartDate},
                          Case{Button::OpenTrendGraphDate, Screen::TrendGraphDate}}) {
        // The run with draws is the counterpart: it shows that the same button does open the
        // screen, so the closed screen in the other run is due to the empty history.
        for (const bool none : {true, false}) {
            SCOPED_TRACE(std::to_string(c.opener) + (none ? " with no draws" : " with draws"));
            Harness h(kMax, none ? GameDraws::None : GameDraws::WholeLife);
            // With no draws the main menu's button is greyed and the screen stays shut.
            EXPECT_EQ(h.Top().Button(c.opener)->isEnabled(), !none);
            h.Click(c.opener);
            EXPECT_EQ(h.state.ScreenState == c.state, !none);
            // The remaining checks concern the date screen, which did not open in this run.
            if (none) continue;
            // Must be an ASSERT, as the next line dereferences the pointer.
            ASSERT_NE(h.Top().Button(Button::OpenSubScreen), nullptr);
            EXPECT_TRUE(h.Top().Button(Button::OpenSubScreen)->isEnabled());
            h.Click(Button::OpenSubScreen);
            EXPECT_NE(h.state.ScreenState, c.state);
        }
    }
}

TEST(GameEntry, TheFirstDrawOfAGameWithNoneIsSavedToItsFile) {
    // The history is empty and this test writes no file beforehand, unlike those that use
    // UseHistoryUpTo, so the save has to work without earlier draws.
    Harness h(k649, GameDraws::None);
    h.Click(Button::OpenEntryDate);
    ASSERT_EQ(h.state.DateText, "Saturday June 12, 1982");
    h.Click(Button::OpenSubScreen);
    auto& entry = dynamic_cast<DrawEntryScreen&>(h.Painted());
    EXPECT_EQ(TextsEqual(entry.TextLog(), "Saturday June 12, 1982").size(), 1u);
    for (int n : {2, 11, 19, 33, 40, 48}) ClickAt(h, entry.Grid(), n);
    ClickAt(h, entry.Grid(), 27, MouseButton::Right);
    h.Click(Button::SaveNewData);
    EXPECT_EQ(h.state.ScreenState, Screen::EntryDate);
    EXPECT_EQ(h.state.history.TotalDraws, 1);
    // The saved draw has moved from the next draw's row 105 to the newest stored row 104, while
    // its index stays 0.
    EXPECT_EQ(h.state.EntryRow, 104);
    EXPECT_EQ(h.state.SelectedDraw, 0);
    EXPECT_EQ(CheckHistoryConsistent(h.state.history), "");
    const LoadedHistory saved = ReadHistoryDatabase(HistoryDatabasePath(GameOf(k649)), k649);
    ASSERT_EQ(saved.status, LoadedHistory::Status::Loaded) << saved.problem;
    EXPECT_EQ(saved.history.DrawArchive, (std::vector<Draw>{Draw{{2, 11, 19, 33, 40, 48, 27, 0}}}));
    // With one draw stored, the step ahead leads to the new next draw, a week later.
    h.Click(Button::DrawAhead);
    EXPECT_EQ(h.state.DateText, "Saturday June 19, 1982");
}

// One picture to compare: reach leads from the main menu to the screen wanted, and name selects
// the stored picture as well as naming the test.
struct GoldenCase {
    const char* name;
    GameId game;
    const char* lastDay;
    std::function<void(Harness&)> reach;
};

// Goes through Step, so the screen is painted after each command and not only at the end.
void Steps(Harness& h, std::initializer_list<int> commands) {
    for (int command : commands) Step(h, command);
}

const GoldenCase kGoldenCases[] = {
    {"max-chart-date-49", kMax, testing::kWholeLifeLastDay,
     [](Harness& h) {
         // From draw 1290 to 502, 2019-05-10: 500, 200 and 11 times 8 back.
         Steps(h, {Button::OpenFrequencyChartDate, Menu::Back500, Menu::Back200});
         for (int i = 0; i < 11; ++i) Step(h, Button::EightBack);
     }},
    {"max-chart-date-50", kMax, testing::kWholeLifeLastDay,
     [](Harness& h) { Steps(h, {Button::OpenFrequencyChartDate, Button::DrawBack}); }},
    {"max-graph-date", kMax, testing::kWholeLifeLastDay,
     [](Harness& h) { Steps(h, {Button::OpenTrendGraphDate}); }},
    {"max-graph-date-49", kMax, testing::kWholeLifeLastDay,
     [](Harness& h) {
         // From draw 0, 2009-09-25, to draw 400, a Friday of 2017 on 1..49.
         Steps(h, {Button::OpenTrendGraphDate, Button::FirstDraw});
         for (int i = 0; i < 4; ++i) Step(h, Menu::Forward100);
     }},
    {"max-entry-date", kMax, testing::kWholeLifeLastDay,
     [](Harness& h) { Steps(h, {Button::OpenEntryDate, Button::DrawAhead}); }},
    {"max-draw-entry", kMax, testing::kWholeLifeLastDay,
     [](Harness& h) {
         // No DrawAhead here, so the screen opens on the newest stored draw and not on an empty
         // entry.
         Steps(h, {Button::OpenEntryDate, Button::OpenSubScreen});
         // The newest draw's bonus moved to 50.
         ClickAt(h, EntryGridFor(50), 50, MouseButton::Right);
     }},
    {"max-draw-entry-49", kMax, "2019-05-10",
     [](Harness& h) { Steps(h, {Button::OpenEntryDate, Button::OpenSubScreen}); }},
    {"649-chart-date", k649, testing::kWholeLifeLastDay,
     [](Harness& h) { Steps(h, {Button::OpenFrequencyChartDate}); }},
    {"649-graph-date", k649, testing::kWholeLifeLastDay,
     [](Harness& h) {
         // Draw 8, Saturday August 7, 1982: the first months had one draw a week.
         Steps(h, {Button::OpenTrendGraphDate, Button::FirstDraw, Button::EightAhead});
     }},
    {"649-entry-date", k649, testing::kWholeLifeLastDay,
     [](Harness& h) { Steps(h, {Button::OpenEntryDate, Button::DrawAhead}); }},
    {"649-draw-entry", k649, testing::kWholeLifeLastDay,
     [](Harness& h) {
         // DrawAhead leads to the draw not stored yet, so the entry starts empty. Four of the six
         // regular numbers and a bonus leave it unfinished in the picture.
         Steps(h, {Button::OpenEntryDate, Button::DrawAhead, Button::OpenSubScreen});
         for (int n : {6, 13, 27, 49}) ClickAt(h, EntryGridFor(49), n);
         ClickAt(h, EntryGridFor(49), 44, MouseButton::Right);
     }},
};

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// GoldenCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class GameDateGoldens : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GameDateGoldens, MatchTheStoredPicture) {
    const GoldenCase& c = GetParam();
    // The harness starts with no draws because each case brings its own last day, which decides
    // the draws and the range of numbers in the picture.
    Harness h(c.game, GameDraws::None);
    h.UseHistory(testing::WholeLifeHistory(c.game, c.lastDay));
    c.reach(h);
    testing::ExpectGolden(h.Painted().Surface(), c.name);
}

// The prefix is left empty, so the test names begin with GameDateGoldens.
INSTANTIATE_TEST_SUITE_P(, GameDateGoldens, ::testing::ValuesIn(kGoldenCases),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             // Googletest allows letters, digits and underscores in a parameter
                             // name, and the picture names contain hyphens, so they are converted.
                             // The converted names must stay distinct, since a duplicate stops the
                             // test program.
                             return testing::GoldenTestName(info.param.name);
                         });

}  // namespace
}  // namespace morvane
