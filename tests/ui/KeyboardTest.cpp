/*
 * Sends key presses to the focused widget or the open popup and checks the screen shown, the focus
 * and the active menu. Each program starts on the main menu, and the tests use clicks only to
 * reach a deeper screen. Where a key should change the screen, Settle runs before the state is
 * read, so that the change has been carried out.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "framework/MainFrame.h"
#include "resources/CommandIds.h"
#include "support/ActiveHarness.h"

namespace morvane {
namespace {

using testing::ActiveHarness;
using testing::Harness;

TEST(Keyboard, TabWalksTheButtonsInOrderAndLeavesTheSurfaceAlone) {
    ActiveHarness h;
    ScreenWindow& menu = h.Painted();
    // A deep copy, so that later painting cannot alter the picture being compared against.
    const QImage before = menu.Surface().copy();
    // ButtonIds gives the expected Tab order. The first Tab must land on the first button, so the
    // focus has to start outside that walk.
    for (const int id : menu.ButtonIds()) {
        QTest::keyClick(h.Focused(), Qt::Key_Tab);
        EXPECT_EQ(h.Focused(), menu.Button(id)) << id;
        // Any repaint caused by the focus change is carried out first; otherwise the comparison
        // could pass on a picture not yet updated.
        menu.FlushPaint();
        EXPECT_EQ(menu.Surface(), before) << "focus on " << id << " changed the surface";
    }
    EXPECT_EQ(h.state.ScreenState, Screen::MainMenu);
}

TEST(Keyboard, SpaceAndEnterPressTheFocusedButton) {
    // Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter, so both are
    // tried.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        ActiveHarness h;
        QPushButton* regression = h.Top().Button(Button::OpenRegressionAnalyzer);
        regression->setFocus();
        QTest::keyClick(regression, key);
        Harness::Settle();
        EXPECT_EQ(h.state.ScreenState, Screen::RegressionAnalyzer) << key;
    }
}

TEST(Keyboard, EscapeIsTheScreensExitButtonAndNothingOnTheMainMenu) {
    ActiveHarness h;
    QTest::keyClick(h.Focused(), Qt::Key_Escape);
    EXPECT_EQ(h.state.ScreenState, Screen::MainMenu);
    // Escape must not close the program's window either, which the screen state alone would not
    // show.
    EXPECT_TRUE(h.app->Frame().isVisible());

    h.Click(Button::OpenFrequencyChartDate);
    // This goes two levels deep, so that each Escape below can be seen to go back just one.
    h.Click(Button::OpenSubScreen);
    ASSERT_EQ(h.state.ScreenState, Screen::FrequencyChart);
    QTest::keyClick(h.Focused(), Qt::Key_Escape);  // the chart's Exit: back to its date selection
    Harness::Settle();
    EXPECT_EQ(h.state.ScreenState, Screen::FrequencyChartDate);
    // From a focused button too: the button passes Escape to its screen.
    h.Top().Button(Button::OpenSubScreen)->setFocus();
    QTest::keyClick(h.Focused(), Qt::Key_Escape);
    Harness::Settle();
    EXPECT_EQ(h.state.ScreenState, Screen::MainMenu);
    EXPECT_EQ(h.Focused(), h.Top().Button(Button::OpenFrequencyChartDate));
}

TEST(Keyboard, F10OpensTheFirstMenuAndTheArrowsMoveAlongTheBar) {
    ActiveHarness h;
    h.Click(Button::OpenFrequencyAnalyzer);
    // Only bar entries that open a popup are collected, so that menus[0] and menus[1] are the ones
    // F10 and the Right arrow should reach.
    std::vector<QMenu*> menus;
    for (QAction* a : h.Top().MenuBar()->actions())
        if (a->menu()) menus.push_back(a->menu());
    ASSERT_GE(menus.size(), 2u);
    QTest::keyClick(h.Focused(), Qt::Key_F10);
    auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open, menus[0]);
    QTest::keyClick(open, Qt::Key_Right);
    // Moving along the bar opens another popup, so the active one has to be fetched again.
    open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open, menus[1]);
    QTest::keyClick(open, Qt::Key_Escape);
    // Escape went to the popup, so the screen beneath must not have taken it as its Exit.
    EXPECT_EQ(h.state.ScreenState, Screen::FrequencyAnalyzer);
}

}  // namespace
}  // namespace morvane
