// The keyboard where the mouse used to be needed: typing a draw on the entry
// screen, the focus coming back to the button that opened a screen, and the
// date screens' keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "app/ScreenRegistry.h"
#include "support/ActiveHarness.h"
#include "support/EntryHelpers.h"
#include "support/Harness.h"
#include "support/TestHistories.h"

namespace morvane {
namespace {

using testing::ActiveHarness;
using testing::Harness;

// Builds a draw from its eight bytes: seven numbers, then the bonus at index 7. Places left out
// are zero, so D({}) is an empty draw. Picked numbers stand in ascending order at the end of the
// seven, with zeros in front: 3 and 9 give 0, 0, 0, 0, 0, 3, 9.
Draw D(std::array<std::uint8_t, 8> v) { return Draw{v}; }

TEST(KeyboardEntry, TypedNumbersPickAsClicksDo) {
    struct Case {
        const char* what;
        const char* keys;
        Draw expected;
    };
    // A number counts only once a separator ends it. In "34\b " the backspace removes the 4 while
    // it is still being typed, and the space then picks 3. After a separator, backspace undoes the
    // whole last pick instead, and undoing bonus 20 brings back the 12 it replaced.
    const Case cases[] = {
        {"space, enter and comma end a number", "3 9,17\n25 33 41 47 b12 ", D({3, 9, 17, 25, 33, 41, 47, 12})},
        {"the same number again deselects it", "5 5 ", D({})},
        {"b makes the bonus, B too", "B40 ", D({0, 0, 0, 0, 0, 0, 0, 40})},
        {"backspace takes back a digit being typed", "34\b ", D({0, 0, 0, 0, 0, 0, 3, 0})},
        {"backspace takes back the last typed pick", "3 9 \b", D({0, 0, 0, 0, 0, 0, 3, 0})},
        {"backspace twice takes back two", "3 9 b12 \b\b", D({0, 0, 0, 0, 0, 0, 3, 0})},
        {"backspace takes back a bonus pick", "b12 b20 \b", D({0, 0, 0, 0, 0, 0, 0, 12})},
        {"a number out of range picks nothing", "48 0 ", D({})},
        {"separators alone pick nothing", " , ", D({})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ActiveHarness h;
        DrawEntryScreen& entry = testing::OpenEntry(h, 105);  // the next draw, empty
        h.Top().Button(Button::SaveNewData)->setFocus();       // Enter must not press it
        h.Type(c.keys);
        // Still being on the entry screen shows that no typed key left it by way of a button.
        EXPECT_EQ(h.state.ScreenState, Screen::DrawEntry);
        EXPECT_EQ(entry.Entry().EntryDraw, c.expected);
    }
}

// Comparing the drawn surfaces covers what the stored draw cannot show, such as marks left on the
// grid by only one of the two ways of entering.
TEST(KeyboardEntry, ATypedDrawLooksExactlyLikeAClickedOne) {
    const Draw d = D({3, 9, 17, 25, 33, 41, 47, 12});
    ActiveHarness typed;
    testing::OpenEntry(typed, 105);
    typed.Type("3 9 17 25 33 41 47 b12 ");
    Harness clicked;
    testing::OpenEntry(clicked, 105);
    testing::EnterDraw(clicked, d);
    clicked.Painted();
    EXPECT_EQ(typed.Top().Surface(), clicked.Top().Surface());
}

TEST(KeyboardEntry, UndoStopsOnceTheMouseHasChangedTheEntry) {
    ActiveHarness h;
    DrawEntryScreen& entry = testing::OpenEntry(h, 105);
    h.Type("3 ");
    testing::ClickNumber(h, 9);
    h.Type("\b");
    // Both numbers remain: the click on 9 ended what backspace may undo, so it removes neither the
    // clicked 9 nor the 3 typed before it.
    EXPECT_EQ(entry.Entry().EntryDraw, D({0, 0, 0, 0, 0, 3, 9, 0}));
}

// The entry screen takes Space as a separator only while a number is being typed. Otherwise the
// key reaches the focused button, which here leads back to the date screen.
TEST(KeyboardEntry, SpaceAndEnterStillPressAButtonWhenNothingIsTyped) {
    ActiveHarness h;
    testing::OpenEntry(h, 105);
    h.Top().Button(Button::ExitSubScreen)->setFocus();
    QTest::keyClick(h.Focused(), Qt::Key_Space);
    Harness::Settle();
    EXPECT_EQ(h.state.ScreenState, Screen::EntryDate);
}

TEST(KeyboardFocus, LeavingAScreenGivesTheKeyboardBackToItsButton) {
    for (const ScreenEntry& e : ScreenEntries()) {
        // An id of 0 marks a screen that no main menu button opens, so there is no button to get
        // the focus back.
        if (e.mainMenuButton.id == 0) continue;
        SCOPED_TRACE(e.identity.caption);
        ActiveHarness h;
        h.Click(e.mainMenuButton.id);
        ASSERT_EQ(h.state.ScreenState, e.identity.state);
        // When no widget has the focus, the key goes to the top window itself.
        QTest::keyClick(h.Focused() ? h.Focused() : &h.Top(), Qt::Key_Escape);
        Harness::Settle();
        ASSERT_EQ(h.state.ScreenState, Screen::MainMenu);
        EXPECT_EQ(h.Focused(), h.Top().Button(e.mainMenuButton.id));
    }
}

// The selected draw after each key on a date screen of a 4,679-draw history.
TEST(DateKeys, PagesAndEndsStepTheSelection) {
    struct Case {
        int opener;
        std::vector<Qt::Key> keys;
        int selected;  // archive index
    };
    const int last = kMaxTotalDraws - 1;
    // With 4,679 draws, last is 4678. Page Up twice and Page Down once go back 16 and forward 8,
    // ending at 4670. The entry screen reaches back over 104 draws, so Home gives 4575, and Page
    // Down from its opening selection gives 4679, the blank next draw, while End stops at the last
    // real one.
    const Case cases[] = {
        {Button::OpenFrequencyChartDate, {Qt::Key_PageUp}, last - 8},
        {Button::OpenFrequencyChartDate, {Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_PageDown}, last - 8},
        {Button::OpenFrequencyChartDate, {Qt::Key_Home}, 0},
        {Button::OpenFrequencyChartDate, {Qt::Key_Home, Qt::Key_PageDown}, 8},
        {Button::OpenTrendGraphDate, {Qt::Key_End}, last},
        {Button::OpenTrendGraphDate, {Qt::Key_PageUp}, 0},
        {Button::OpenEntryDate, {Qt::Key_Home}, last - 103},
        {Button::OpenEntryDate, {Qt::Key_PageDown}, last + 1},
        {Button::OpenEntryDate, {Qt::Key_Home, Qt::Key_End}, last},
    };
    for (const Case& c : cases) {
        ActiveHarness h;
        // The long history must be in place before the screen opens, since the opening selection
        // depends on it.
        h.state.history = testing::MadeUpHistory(kMaxTotalDraws);
        h.Click(c.opener);
        for (Qt::Key key : c.keys) QTest::keyClick(h.Focused() ? h.Focused() : &h.Top(), key);
        EXPECT_EQ(h.state.SelectedDraw, c.selected) << c.opener << " after " << c.keys.size() << " keys";
        // The panel shows the selection: the date text follows the selected draw.
        const std::string shown = h.state.DateText;
        // Showing the selected draw again writes the date text anew. If it equals the copy taken
        // before, the keys had already brought the panel up to date.
        h.app->SendInternal(Internal::ShowSelectedDraw);
        EXPECT_EQ(h.state.DateText, shown);
    }
}

TEST(DateKeys, CtrlGGoesToATypedDateOrDrawNumber) {
    struct Case {
        int opener;
        std::optional<std::string> typed;
        int selected;
        bool refused;
    };
    // Draw numbers count from 1 and the selection from 0, so "100" selects 99. The history has 143
    // draws, weekly from June 10, 1994, which puts June 24 at index 2. A refused or cancelled
    // entry keeps the opening selection: 0 on the graph's date screen, 142 on the entry one, whose
    // oldest choice is draw 40.
    const Case cases[] = {
        {Button::OpenTrendGraphDate, "1994-06-24", 2, false},
        {Button::OpenTrendGraphDate, "100", 99, false},
        {Button::OpenTrendGraphDate, "1994-06-25", 0, true},   // a Saturday
        {Button::OpenTrendGraphDate, "144", 0, true},          // past the last draw
        {Button::OpenTrendGraphDate, "0", 0, true},
        {Button::OpenTrendGraphDate, std::nullopt, 0, false},  // cancelled
        {Button::OpenEntryDate, "143", 142, false},
        {Button::OpenEntryDate, "144", 143, false},            // the next draw
        {Button::OpenEntryDate, "1", 142, true},               // older than the last 104
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.value_or("<cancel>"));
        ActiveHarness h;
        h.Click(c.opener);
        // The answer is queued before the key is pressed, because the question is asked while the
        // key is being handled.
        h.dialogs.texts.push_back(c.typed);
        QTest::keyClick(h.Focused() ? h.Focused() : &h.Top(), Qt::Key_G, Qt::ControlModifier);
        EXPECT_EQ(h.state.SelectedDraw, c.selected);
        EXPECT_EQ(h.dialogs.messages.size(), c.refused ? 1u : 0u);
        // An empty queue proves that the question was asked; without this check the cancelled case
        // would pass even if Ctrl+G did nothing.
        EXPECT_TRUE(h.dialogs.texts.empty());
    }
}

}  // namespace
}  // namespace morvane
