/*
 * Checks the draw entry screen from the clicks on its number grid to the saved SQLite file, and
 * the start-up that reads this file. A typical test opens a row with OpenEntry, picks numbers with
 * ClickNumber or EnterDraw, clicks SaveNewData and compares screen, history in memory and file. A
 * Harness built with true starts from the file on disk, so a second one plays a restart. With 143
 * draws, row 104 is the last draw, 142, and row 105 the blank next one, 143.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "history/HistoryDatabase.h"
#include "history/SaveDraw.h"
#include "resources/CommandIds.h"
#include "screens/entry/DrawEntryScreen.h"
#include "screens/entry/EntryGrid.h"
#include "support/EntryHelpers.h"
#include "support/Harness.h"
#include "support/SuperSevenLayouts.h"
#include "support/TestHistories.h"

namespace morvane {
namespace {

using testing::EnterDraw;
using testing::Harness;
using testing::OpenEntry;
using testing::ClickNumber;
using testing::PixelAt;
using testing::TextsEqual;

// The texts of the eight entry boxes as last drawn.
std::vector<std::string> BoxTexts(ScreenWindow& w) {
    // The log is read in drawing order, so a later text replaces an earlier one in the same box. A
    // box that was not drawn stays an empty string, which differs from a drawn zero, "  0 ".
    std::vector<std::string> texts(8);
    for (const TextRecord& r : w.TextLog()) {
        // The boxes share the line y = 77. Boxes 1 to 7 start at x = 41 * j - 16, from 25 to 271;
        // the bonus box stands at 313, one pixel off that formula.
        if (r.y != 77) continue;
        for (int j = 1; j <= 8; ++j)
            if (r.x == (j <= 7 ? 41 * j - 16 : 313)) texts[j - 1] = r.text;
    }
    return texts;
}

// Gives the last text drawn at y = 114, or an empty string if there is none. Messages drawn
// earlier stay in the log, so only the last one counts.
std::string LastValidityLine(ScreenWindow& w) {
    std::string line;
    for (const TextRecord& r : w.TextLog())
        if (r.y == 114) line = r.text;
    return line;
}

// Reads one pixel on the left edge of the frame, ten below its top. Red marks one of the seven
// numbers, magenta the bonus and light grey a number that is not chosen.
Rgb FrameColour(ScreenWindow& w, int n) {
    const Box frame = kEntryGrid.SelectionFrame(n);
    return PixelAt(w, frame.left, frame.top + 10);
}

// Seven numbers in ascending order, then the bonus 5.
const Draw kEntered{{3, 11, 19, 27, 35, 40, 46, 5}};

TEST(DrawEntryScreen, TheNextDrawOpensEmptyAndInvalid) {
    Harness h;
    DrawEntryScreen& w = OpenEntry(h, 105);
    EXPECT_EQ(h.state.SelectedDraw, 143);
    // An empty entry is eight zeros, which the boxes show as "  0 ".
    EXPECT_EQ(w.Entry().EntryDraw, Draw{});
    EXPECT_EQ(BoxTexts(w), std::vector<std::string>(8, "  0 "));
    EXPECT_EQ(LastValidityLine(w), "Data is INVALID and CAN'T be Saved");
    EXPECT_EQ(TextsEqual(w.TextLog(), "Friday March  7, 1997").size(), 1u);
    for (int n = 1; n <= 47; ++n) EXPECT_EQ(FrameColour(w, n), colour::LightGrey) << n;
}

TEST(DrawEntryScreen, AnOldDrawOpensFramedAndValid) {
    Harness h;
    DrawEntryScreen& w = OpenEntry(h, 104);  // draw 142: 8 9 16 20 30 39 43, bonus 42
    EXPECT_EQ(BoxTexts(w), (std::vector<std::string>{"  8 ", "  9 ", " 16 ", " 20 ", " 30 ", " 39 ",
                                                      " 43 ", " 42 "}));
    const auto valid = TextsEqual(w.TextLog(), "    Data is VALID and CAN be Saved   ");
    // Stops the test before back() would be called on an empty result.
    ASSERT_FALSE(valid.empty());
    EXPECT_EQ(valid.back().colour, colour::Blue);
    EXPECT_EQ(FrameColour(w, 8), colour::Red);
    EXPECT_EQ(FrameColour(w, 43), colour::Red);
    EXPECT_EQ(FrameColour(w, 42), colour::Magenta);
    EXPECT_EQ(FrameColour(w, 1), colour::LightGrey);
}

TEST(DrawEntryScreen, ClicksRedrawAtOnce) {
    Harness h;
    DrawEntryScreen& w = OpenEntry(h, 105);
    ClickNumber(h, 30);
    ClickNumber(h, 5);
    // The numbers are kept in ascending order with the unused places as leading zeros, so 30 and
    // then 5 end up in boxes 7 and 6.
    EXPECT_EQ(BoxTexts(w), (std::vector<std::string>{"  0 ", "  0 ", "  0 ", "  0 ", "  0 ", "  5 ",
                                                      " 30 ", "  0 "}));
    EXPECT_EQ(FrameColour(w, 30), colour::Red);
    ClickNumber(h, 12, MouseButton::Right);
    EXPECT_EQ(FrameColour(w, 12), colour::Magenta);
    // There is only one bonus: the right click on 13 takes it away from 12, whose frame must be
    // erased.
    ClickNumber(h, 13, MouseButton::Right);
    EXPECT_EQ(FrameColour(w, 12), colour::LightGrey);
    EXPECT_EQ(FrameColour(w, 13), colour::Magenta);
    ClickNumber(h, 30);  // deselect
    EXPECT_EQ(FrameColour(w, 30), colour::LightGrey);
    // The length of the log shows whether a redraw took place, even one that leaves the picture as
    // it was.
    const std::size_t logged = w.TextLog().size();
    h.app->Mouse(w, MouseButton::Left, 310, 400);  // inside the area, but no number
    EXPECT_GT(w.TextLog().size(), logged);
    h.app->Mouse(w, MouseButton::Left, 500, 400);  // outside: nothing runs
    // After the deselected 30 only 5 remains, with 13 as the bonus; the two clicks beside the
    // numbers changed nothing.
    EXPECT_EQ(w.Entry().EntryDraw, (Draw{{0, 0, 0, 0, 0, 0, 5, 13}}));
}

// A single number is not a valid draw, so SaveNewData leaves the screen open, the history at 143
// draws and the disk without a file.
TEST(DrawEntryScreen, SaveActsOnlyOnAValidEntry) {
    Harness h;
    OpenEntry(h, 105);
    ClickNumber(h, 1);
    h.Click(Button::SaveNewData);
    EXPECT_EQ(h.state.ScreenState, Screen::DrawEntry);
    EXPECT_EQ(h.state.history.TotalDraws, 143);
    EXPECT_FALSE(std::filesystem::exists(HistoryDatabasePath()));
    h.Click(Button::ExitSubScreen);  // without saving
    EXPECT_EQ(h.state.ScreenState, Screen::EntryDate);
    EXPECT_TRUE(h.Top().MenuItemEnabled(Menu::EntryDateHelp));
    // Leaving without saving returns to the row the entry was opened from.
    EXPECT_EQ(h.state.EntryRow, 105);
    EXPECT_FALSE(std::filesystem::exists(HistoryDatabasePath()));
}

TEST(DrawEntryScreen, ANewDrawIsSavedAndLastsAfterARestart) {
    {
        Harness h;
        OpenEntry(h, 105);
        EnterDraw(h, kEntered);
        h.Click(Button::SaveNewData);
        EXPECT_TRUE(h.dialogs.messages.empty());
        EXPECT_EQ(h.state.ScreenState, Screen::EntryDate);
        EXPECT_EQ(h.state.history.TotalDraws, 144);
        // The new draw takes over row 104 as the latest, the older rows move down by one, and row
        // 105 is blank again for the draw to come.
        EXPECT_EQ(h.state.history.RecentDraws[104], kEntered);
        EXPECT_EQ(h.state.history.RecentDraws[105], Draw{});
        // An empty text means that no inconsistency was found.
        EXPECT_EQ(CheckHistoryConsistent(h.state.history), "");
        // The date selection now stands on the saved draw, as the last of 144.
        EXPECT_EQ(h.state.EntryTotal, 144);
        // Draw 143 was entered in row 105 but is now the last saved one, so the row drops to 104
        // while the selected draw stays the same.
        EXPECT_EQ(h.state.EntryRow, 104);
        EXPECT_EQ(h.state.SelectedDraw, 143);
        ScreenWindow& selection = h.Painted();
        EXPECT_EQ(h.state.DateText, "Friday March  7, 1997");
        EXPECT_FALSE(TextsEqual(selection.TextLog(), " 46 ").empty());
        h.Click(Button::DrawAhead);  // the next draw is now 144
        EXPECT_EQ(h.state.SelectedDraw, 144);
    }
    // The first Harness is gone by now, so everything checked from here on comes from the file.
    Harness again(true);
    EXPECT_TRUE(again.dialogs.messages.empty());
    EXPECT_EQ(again.state.history.TotalDraws, 144);
    EXPECT_EQ(again.state.history.DrawArchive[143], kEntered);
    EXPECT_EQ(again.state.history.RingHead, 40);
}

TEST(DrawEntryScreen, AChangedOldDrawIsSavedAndLastsAfterARestart) {
    {
        Harness h;
        OpenEntry(h, 103);  // draw 141: 2 12 15 18 32 34 46, bonus 13
        // A left click on a chosen number removes it, so 46 goes before 1 comes in and there are
        // never more than seven. The right click then replaces the bonus 13 by 47.
        ClickNumber(h, 46);
        ClickNumber(h, 1);
        ClickNumber(h, 47, MouseButton::Right);
        h.Click(Button::SaveNewData);
        EXPECT_EQ(h.state.ScreenState, Screen::EntryDate);
        const Draw changed{{1, 2, 12, 15, 18, 32, 34, 47}};
        // A draw is held in the archive, the recent rows and the ring, and a change must reach all
        // three. Draw 141 is row 103 and ring slot 38.
        EXPECT_EQ(h.state.history.DrawArchive[141], changed);
        EXPECT_EQ(h.state.history.RecentDraws[103], changed);
        EXPECT_EQ(h.state.history.DrawRing[38], changed.values);
        EXPECT_EQ(h.state.history.TotalDraws, 143);
        // Changing an old draw adds none, so row and selection stay where they were, unlike after
        // a new draw.
        EXPECT_EQ(h.state.EntryRow, 103);
        EXPECT_EQ(h.state.SelectedDraw, 141);
    }
    Harness again(true);
    EXPECT_EQ(again.state.history.DrawArchive[141], (Draw{{1, 2, 12, 15, 18, 32, 34, 47}}));
    EXPECT_EQ(again.state.history.TotalDraws, 143);
}

// The ASSERT macros need a function that returns void. A failure here leaves only this helper; the
// calling test runs on.
void SaveFile(const DrawHistory& h) {
    const SaveResult r = ReplaceHistoryInDatabase(HistoryDatabasePath(), InitialHistory(), h);
    ASSERT_EQ(r.status, SaveResult::Status::Saved) << r.problem;
}

TEST(DrawEntryScreen, AFailedSaveChangesNothing) {
    testing::RemoveSavedHistory();
    const DrawHistory built = InitialHistory();
    SaveFile(built);
    Harness h(true);
    ASSERT_EQ(h.state.history.TotalDraws, 143);
    // A folder where the save's journal belongs: the save cannot write.
    const std::string journal = HistoryDatabasePath() + "-journal";
    // SQLite creates a file of this name before it changes the database, which a folder in its
    // place prevents. The folder is made only after the Harness has read the file, and is removed
    // before the file is read again below.
    std::filesystem::create_directory(journal);
    DrawEntryScreen& w = OpenEntry(h, 105);
    EnterDraw(h, kEntered);
    h.Click(Button::SaveNewData);
    std::filesystem::remove(journal);
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_NE(h.dialogs.messages[0].find("The draw could not be saved: "), std::string::npos);
    // The screen stays open with the numbers still in it, so the user can try to save again
    // without entering them anew.
    EXPECT_EQ(h.state.ScreenState, Screen::DrawEntry);
    EXPECT_EQ(&h.Top(), &w);
    EXPECT_EQ(w.Entry().EntryDraw, kEntered);
    EXPECT_EQ(h.state.history.TotalDraws, 143);
    // Compared with the copy made before the save: neither the memory nor, further down, the file
    // may hold part of the new draw.
    EXPECT_EQ(h.state.history.DrawArchive, built.DrawArchive);
    EXPECT_EQ(h.state.history.RecentDraws, built.RecentDraws);
    const LoadedHistory file = ReadHistoryDatabase(HistoryDatabasePath(), GameId::Super7);
    ASSERT_EQ(file.status, LoadedHistory::Status::Loaded);
    EXPECT_EQ(file.history.DrawArchive, built.DrawArchive);
}

TEST(DrawEntryScreen, AHistoryChangedElsewhereIsReadAgainAndNotOverwritten) {
    testing::RemoveSavedHistory();
    Harness h(true);
    // Another copy, or an import, writes the file after this one read it.
    const DrawHistory imported = testing::MadeUpHistory(150);
    // The Harness has read its history already, so its next save meets a file that no longer
    // matches what it holds.
    ASSERT_EQ(ReplaceHistoryInDatabase(HistoryDatabasePath(), InitialHistory(), imported).status,
              SaveResult::Status::Saved);
    OpenEntry(h, 105);
    EnterDraw(h, kEntered);
    h.Click(Button::SaveNewData);
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_NE(h.dialogs.messages[0].find("changed outside this window"), std::string::npos);
    // The entry is dropped and the date selection opens again, now over the 150 draws from the
    // file. Its last one, draw 149, stands in row 104.
    EXPECT_EQ(h.state.ScreenState, Screen::EntryDate);
    EXPECT_EQ(h.state.history.DrawArchive, imported.DrawArchive);
    EXPECT_EQ(h.state.history.RecentDraws[104], imported.DrawArchive[149]);
    EXPECT_EQ(h.state.EntryTotal, 150);
    EXPECT_EQ(ReadHistoryDatabase(HistoryDatabasePath(), GameId::Super7).history.DrawArchive, imported.DrawArchive);
    // The next save goes through on top of what was read again.
    h.Click(Button::Exit);
    ASSERT_EQ(h.state.ScreenState, Screen::MainMenu);
    OpenEntry(h, 105);
    EnterDraw(h, kEntered);
    h.Click(Button::SaveNewData);
    // Still the one message from before, so the second save raised none. It adds to the 150 draws
    // read again, which makes 151.
    EXPECT_EQ(h.dialogs.messages.size(), 1u);
    const LoadedHistory file = ReadHistoryDatabase(HistoryDatabasePath(), GameId::Super7);
    EXPECT_EQ(file.history.TotalDraws, 151);
    EXPECT_EQ(file.history.DrawArchive, h.state.history.DrawArchive);
}

// Lists the files next to the database that start-up has renamed. The folder must exist, since
// directory_iterator throws otherwise. The paths are collected first, so a caller can delete them
// without disturbing the iteration.
std::vector<std::filesystem::path> KeptAside() {
    std::vector<std::filesystem::path> kept;
    const auto folder = std::filesystem::path(HistoryDatabasePath()).parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("history.sqlite.unreadable-"))
            kept.push_back(entry.path());
    return kept;
}

TEST(StartUp, AnUnusableDatabaseIsKeptAsideAndTheBuiltInHistoryUsed) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        const char* why;
    };
    const std::vector<Case> cases{
        {"not a database",
         [](const std::string& path) { std::ofstream(path) << "these are not the draws you are looking for"; },
         "not a database"},
        {"an empty file", [](const std::string& path) { std::ofstream(path).close(); }, "it is empty (0 bytes)"},
        {"too few draws",
         [](const std::string& path) {
             // A proper database is written first and then cut down with plain SQL. Without the
             // draws from number 100 on, it can still be opened but holds fewer than the 104 that
             // start-up asks for.
             const DrawHistory small = HistoryFromArchive(InitialHistory().DrawArchive);
             ASSERT_EQ(ReplaceHistoryInDatabase(path, InitialHistory(), small).status, SaveResult::Status::Saved);
             sqlite3* db = nullptr;
             sqlite3_open(path.c_str(), &db);
             sqlite3_exec(db, "DELETE FROM draws WHERE draw >= 100", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         },
         "fewer than 104"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::RemoveSavedHistory();
        // The folder must be there before KeptAside() looks into it and before the case writes its
        // file.
        std::filesystem::create_directories(std::filesystem::path(HistoryDatabasePath()).parent_path());
        // Files kept by an earlier case would spoil the count of one below.
        for (const auto& old : KeptAside()) std::filesystem::remove(old);
        c.make(HistoryDatabasePath());
        std::ifstream in(HistoryDatabasePath(), std::ios::binary);
        // The bytes are read before the Harness starts, because start-up moves the file away.
        const std::string before((std::istreambuf_iterator<char>(in)), {});
        Harness h(true);
        EXPECT_EQ(h.state.history.TotalDraws, 143);
        ASSERT_EQ(h.dialogs.messages.size(), 1u);
        EXPECT_NE(h.dialogs.messages[0].find(HistoryDatabasePath()), std::string::npos);
        // The message names both the path and the reason, so each case must fail for its own cause
        // and not for some other.
        EXPECT_NE(h.dialogs.messages[0].find(c.why), std::string::npos) << h.dialogs.messages[0];
        EXPECT_FALSE(std::filesystem::exists(HistoryDatabasePath()));
        const auto kept = KeptAside();
        ASSERT_EQ(kept.size(), 1u);
        std::ifstream keptIn(kept[0], std::ios::binary);
        // The file is kept byte for byte, so whatever the user had in it can still be recovered.
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(keptIn)), {}), before);
    }
}

TEST(DrawEntryScreen, AFullHistoryTakesNoNewDraw) {
    testing::RemoveSavedHistory();
    const DrawHistory full = testing::MadeUpHistory(kMaxTotalDraws);
    SaveFile(full);
    Harness h(true);
    ASSERT_EQ(h.state.history.TotalDraws, kMaxTotalDraws);
    DrawEntryScreen& w = OpenEntry(h, 105);
    // The notice appears as soon as the blank row is opened, in the place of the usual validity
    // line.
    EXPECT_EQ(LastValidityLine(w), "  History is FULL: CAN'T Add a Draw  ");
    EnterDraw(h, kEntered);
    // The eight numbers themselves are valid here; what stops the save is only that the history
    // has reached kMaxTotalDraws.
    EXPECT_EQ(w.Entry().EntryInvalid, 0);
    EXPECT_EQ(LastValidityLine(w), "  History is FULL: CAN'T Add a Draw  ");
    h.Click(Button::SaveNewData);
    EXPECT_EQ(h.state.ScreenState, Screen::DrawEntry);
    EXPECT_EQ(h.state.history.TotalDraws, kMaxTotalDraws);
    // An old draw can still be changed.
    h.Click(Button::ExitSubScreen);
    // From the blank row 105 one step back leads to row 104, the newest saved draw.
    h.Click(Button::DrawBack);
    h.Click(Button::OpenSubScreen);
    // Subscript 8 is the bonus, the last of the eight values.
    ClickNumber(h, h.state.history.RecentDraws[104][8], MouseButton::Right);  // no change, valid
    h.Click(Button::SaveNewData);
    EXPECT_EQ(h.state.ScreenState, Screen::EntryDate);
    EXPECT_TRUE(h.dialogs.messages.empty());
}

}  // namespace
}  // namespace morvane
