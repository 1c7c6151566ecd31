#include <gtest/gtest.h>

#include <QTest>

#include "framework/MainFrame.h"
#include "resources/CommandIds.h"
#include "support/EntryHelpers.h"
#include "support/Harness.h"

namespace morvane {
namespace {

using testing::EnterDraw;
using testing::Harness;
using testing::OpenEntry;

const Draw kValid{{3, 11, 19, 27, 35, 40, 46, 5}};
const Draw kHalf{{3, 11, 19, 0, 0, 0, 0, 0}};

void Enter(Harness& h, const Draw& d) {
    if (d == kHalf) {
        for (int p = 1; p <= 3; ++p) testing::ClickNumber(h, d[p]);
    } else if (d != Draw{}) {
        EnterDraw(h, d);
    }
}

// Leaving the entry screen for the next draw, by the window's close or by
// Escape, with each entry and answer.
struct LeaveCase {
    const char* name;
    Draw entry;
    std::vector<SaveChoice> answers;
    bool closes;          // the window's close ends the program
    Screen afterEscape;   // the screen in use after Escape
    bool saved;
};
const LeaveCase kLeaveCases[] = {
    {"unchanged", Draw{}, {}, true, Screen::EntryDate, false},
    {"discarded", kValid, {SaveChoice::Discard}, true, Screen::EntryDate, false},
    {"cancelled", kValid, {SaveChoice::Cancel}, false, Screen::DrawEntry, false},
    {"saved", kValid, {SaveChoice::Save}, true, Screen::EntryDate, true},
    {"half entry saved", kHalf, {SaveChoice::Save}, false, Screen::DrawEntry, false},
};

// Opens the entry screen for the next draw, enters the case's entry and
// scripts its answers; returns the entry as the screen holds it.
Draw PrepareEntry(Harness& h, const LeaveCase& c) {
    OpenEntry(h, 105);
    Enter(h, c.entry);
    h.dialogs.answers = c.answers;
    return dynamic_cast<DrawEntryScreen&>(h.Top()).Entry().EntryDraw;
}

void ExpectOutcome(Harness& h, const LeaveCase& c, const Draw& before, bool stayed) {
    const bool asked = !c.answers.empty();
    EXPECT_EQ(h.dialogs.questions,
              asked ? std::vector<std::string>{"Morvane: Save the entered draw?"} : std::vector<std::string>{});
    EXPECT_TRUE(h.dialogs.answers.empty());
    EXPECT_EQ(h.state.history.TotalDraws, c.saved ? 144 : 143);
    if (stayed) {
        ASSERT_EQ(h.state.ScreenState, Screen::DrawEntry);
        EXPECT_EQ(dynamic_cast<DrawEntryScreen&>(h.Top()).Entry().EntryDraw, before);
    }
    // What the data folder holds is what a restart finds.
    Harness restarted(true);
    EXPECT_EQ(restarted.state.history.TotalDraws, c.saved ? 144 : 143);
    if (c.saved) {
        EXPECT_EQ(restarted.state.history.DrawArchive[143], c.entry);
    }
}

TEST(Closing, TheWindowsCloseOnTheEntryScreenAsksBeforeAnythingIsLost) {
    for (const LeaveCase& c : kLeaveCases) {
        SCOPED_TRACE(c.name);
        Harness h;
        const Draw before = PrepareEntry(h, c);
        EXPECT_EQ(h.app->Frame().close(), c.closes);
        Harness::Settle();
        ExpectOutcome(h, c, before, !c.closes);
    }
}

TEST(Closing, EscapeOnTheEntryScreenIsExitWithoutSavingWithTheSameQuestion) {
    for (const LeaveCase& c : kLeaveCases) {
        SCOPED_TRACE(c.name);
        Harness h;
        const Draw before = PrepareEntry(h, c);
        QTest::keyClick(&h.Top(), Qt::Key_Escape);
        Harness::Settle();
        EXPECT_EQ(h.state.ScreenState, c.afterEscape);
        ExpectOutcome(h, c, before, c.afterEscape == Screen::DrawEntry);
    }
}

TEST(Closing, TheWindowsCloseEndsTheProgramOnTheMainMenuAndOnOtherScreens) {
    for (const int opener : {0, int(Button::OpenFrequencyAnalyzer), int(Button::OpenEntryDate)}) {
        Harness h;
        if (opener) h.Click(opener);
        EXPECT_TRUE(h.app->Frame().close()) << opener;
        EXPECT_TRUE(h.dialogs.questions.empty());
    }
}

}  // namespace
}  // namespace morvane
