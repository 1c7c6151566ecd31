/*
 * Drives the program through button clicks and menu commands and checks the rules its screens
 * share. Opening a screen puts its window on the frame's stack and greys the main menu; Exit takes
 * it off and restores the menu. Further tests cover the menu resource a screen needs, the help
 * dialogs and the area a repaint touches. Each test builds its own Harness, whose shared state,
 * window stack and list of shown dialogs tell what a command did.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "app/MainMenuWindow.h"
#include "resources/CommandIds.h"
#include "support/Harness.h"

namespace morvane {
namespace {

using testing::Harness;
using testing::PixelAt;

// Items 109 to 118 open the help dialogs tested below; 12 is greyed and restored together with
// them.
constexpr int kMainMenuItems[] = {12, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118};

void ExpectMainMenuItems(Harness& h, bool enabled) {
    for (int item : kMainMenuItems) EXPECT_EQ(h.app->MainMenu().MenuItemEnabled(item), enabled) << item;
}

TEST(StartUp, SharedStateStartsAtItsFirstValues) {
    Harness h;
    EXPECT_EQ(h.state.ScreenState, Screen::MainMenu);
    EXPECT_EQ(h.state.BonusMode, BonusMode::Included);
    EXPECT_EQ(h.state.TestedNumber, 1);
    // The last of the 143 archive draws, index 142, sits in slot 104, and the slot after it is
    // still empty.
    EXPECT_EQ(h.state.history.RecentDraws[105], Draw{});
    EXPECT_EQ(h.state.history.RecentDraws[104], h.state.history.DrawArchive[142]);
    EXPECT_EQ(h.Top().Caption(), "Morvane");
    ExpectMainMenuItems(h, true);
}

TEST(ScreenFramework, OpeningAScreenGreysTheMainMenuAndExitRestoresIt) {
    Harness h;
    // A value other than 1 is set first, so that the check below proves that opening the screen
    // resets the choice.
    h.state.PeriodChoice = 4;
    h.Click(Button::OpenFrequencyAnalyzer);
    EXPECT_EQ(h.state.ScreenState, Screen::FrequencyAnalyzer);
    EXPECT_EQ(h.Top().Caption(), "Frequency Analyzer");
    EXPECT_EQ(h.state.PeriodChoice, 1);
    // The main menu stays on the stack beneath the analyzer.
    EXPECT_EQ(h.app->Frame().Stack().size(), 2u);
    ExpectMainMenuItems(h, false);

    // The main menu is covered: its buttons, "Exit Program" and its greyed items do nothing.
    ScreenWindow& main = h.app->MainMenu();
    // These clicks name the main menu as their target, as a plain Click would not show that a
    // covered window ignores its own buttons. One that got through would change the screen state
    // or the stack.
    for (int id : {Button::OpenFrequencyAnalyzer, Button::OpenRegressionAnalyzer,
                   Button::OpenPatterns, Button::OpenRandomNumbers, Button::ExitProgram})
        h.Click(main, id);
    EXPECT_EQ(h.state.ScreenState, Screen::FrequencyAnalyzer);
    EXPECT_EQ(h.app->Frame().Stack().size(), 2u);

    h.Click(Button::Exit);
    EXPECT_EQ(h.state.ScreenState, Screen::MainMenu);
    EXPECT_EQ(h.app->Frame().Stack().size(), 1u);
    ExpectMainMenuItems(h, true);
    h.Click(Button::OpenFrequencyAnalyzer);  // and the buttons work again
    EXPECT_EQ(h.state.ScreenState, Screen::FrequencyAnalyzer);
}

// A screen that draws nothing, for building windows of any identity.
class BareScreen : public ScreenWindow {
public:
    BareScreen(ScreenHost& host, const ScreenIdentity& identity) : ScreenWindow(host, identity, {}) {}
    void Paint(DeviceContext&) override {}
};

TEST(ScreenFramework, AMenuNameNotInTheResourcesThrows) {
    Harness h;
    // A try block rather than EXPECT_THROW, so that the message can be checked for the name that
    // was not found. An exception of another type leaves the test and fails it.
    try {
        BareScreen screen(*h.app, {Screen::Patterns, "Patterns", "menu_6"});
        ADD_FAILURE() << "a screen was built with no menu resource";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("menu_6"), std::string::npos) << e.what();
    }
    // Only the menu name differs from the attempt above, so the name alone caused the throw.
    const BareScreen screen(*h.app, {Screen::Patterns, "Patterns", "menu6"});
    EXPECT_EQ(screen.Caption(), "Patterns");
    EXPECT_TRUE(screen.MenuItemEnabled(Menu::PatternsHelp));
}

TEST(ScreenFramework, ExitOfASubScreenOwnerIsIgnoredWhileTheSubScreenIsOpen) {
    Harness h;
    h.Click(Button::OpenFrequencyAnalyzer);
    // Only the state is set and no window is opened, so the stack stays at 2. Exit has to go by
    // ScreenState: the analyzer is on top, yet it must not close while the state names another
    // screen.
    h.state.ScreenState = Screen::FrequencyChart;  // as while a sub-screen covers a date selection
    h.Click(Button::Exit);
    EXPECT_EQ(h.state.ScreenState, Screen::FrequencyChart);
    EXPECT_EQ(h.app->Frame().Stack().size(), 2u);
}

TEST(HelpDialogs, EveryHelpCommandOpensItsDialogAndChangesNothing) {
    Harness h;
    // The dialog numbers follow the commands from 109 to 117 as 1 to 9, and 118 then wraps to 0.
    const std::pair<int, const char*> mainMenuHelp[] = {
        {109, "DIALOG_1"}, {110, "DIALOG_2"}, {111, "DIALOG_3"}, {112, "DIALOG_4"}, {113, "DIALOG_5"},
        {114, "DIALOG_6"}, {115, "DIALOG_7"}, {116, "DIALOG_8"}, {117, "DIALOG_9"}, {118, "DIALOG_0"},
    };
    for (const auto& [command, dialog] : mainMenuHelp) {
        h.Menu(command);
        // Stops the test here if nothing was shown, since back() on an empty vector is undefined.
        ASSERT_FALSE(h.dialogs.shown.empty());
        EXPECT_EQ(h.dialogs.shown.back(), dialog);
    }
    h.Menu(Menu::About);
    EXPECT_EQ(h.dialogs.shown.back(), "ABOUT");
    EXPECT_EQ(h.state.ScreenState, Screen::MainMenu);

    h.Click(Button::BonusExcluded);  // nothing on the main menu takes 1012: the mode stays
    h.Click(Button::OpenFrequencyAnalyzer);
    h.Click(Button::BonusExcluded);
    // Copied after the setup clicks, so any difference later comes from the help commands alone.
    const SharedState before = h.state;
    // Emptied so that the exact comparison below sees just the dialogs of the next two commands,
    // and a second dialog would fail it.
    h.dialogs.shown.clear();
    h.Menu(Menu::FrequencyAnalyzerHelp);
    h.Menu(Menu::RegressionAnalyzerHelp);  // not on this screen's menu: never reaches it
    EXPECT_EQ(h.dialogs.shown, std::vector<std::string>{"DIALOG_1"});
    EXPECT_EQ(h.state.ScreenState, before.ScreenState);
    EXPECT_EQ(h.state.BonusMode, BonusMode::Excluded);
    EXPECT_EQ(h.state.PeriodChoice, before.PeriodChoice);
    EXPECT_EQ(h.state.TestedNumber, before.TestedNumber);
}

TEST(HelpDialogs, AboutBoxCaptionEndsWithABlank) {
    ResourceDialog box(AboutDialog(), nullptr);
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About "));
    EXPECT_EQ(box.size(), QSize(141 * kDialogUnitPixels, 145 * kDialogUnitPixels));
}

TEST(Invalidation, RepaintsOnlyTheDrawingArea) {
    Harness h;
    h.Click(Button::OpenFrequencyAnalyzer);
    ScreenWindow& screen = h.Painted();
    // The marks are set straight on the window; those still there after the repaint show what it
    // left alone. That needs a colour the screen does not itself paint at these points.
    constexpr Rgb kMark = 0x123456;
    // The points lie on both sides of each edge: x = 2 and 637 are outside where 3 and 636 are
    // inside, and y = 2 and 394 are outside where 3 and 393 are inside.
    const QPoint outside[] = {{2, 200}, {637, 200}, {300, 2}, {300, 394}, {10, 420}, {639, 439}};
    const QPoint inside[] = {{3, 3}, {636, 393}, {300, 200}};
    {
        // The inner scope ends this device context before the click that repaints. The old pen
        // goes back in first, so the mark's pen does not stay selected.
        ScreenWindow::ClientDC dc(screen);
        const Pen old = dc->SelectPen({PenStyle::Solid, 1, kMark});
        for (QPoint p : outside) { dc->MoveTo(p.x(), p.y()); dc->LineTo(p.x() + 1, p.y()); }
        for (QPoint p : inside) { dc->MoveTo(p.x(), p.y()); dc->LineTo(p.x() + 1, p.y()); }
        dc->SelectPen(old);
    }
    h.Click(Button::BonusExcluded);  // bonus excluded: invalidates and repaints
    // Makes sure the repaint has been carried out before the pixels are read.
    screen.FlushPaint();
    for (QPoint p : outside) EXPECT_EQ(PixelAt(screen, p.x(), p.y()), kMark) << p.x() << "," << p.y();
    for (QPoint p : inside) EXPECT_NE(PixelAt(screen, p.x(), p.y()), kMark) << p.x() << "," << p.y();
}

}  // namespace
}  // namespace morvane
