// The main menu's buttons, the command table, render's names and report's
// names all follow the rows of the screen registry and of the report table:
// one list each, no name or id twice, every screen and analysis reached each
// way its row offers.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRect>
#include <set>
#include <string>
#include <vector>

#include "app/CommandTable.h"
#include "app/ScreenRegistry.h"
#include "app/ShellCommands.h"
#include "render/RenderRequest.h"
#include "report/AnalysisReports.h"
#include "report/ReportOptions.h"
#include "resources/CommandIds.h"
#include "support/Harness.h"

namespace morvane {
namespace {

using testing::GameDraws;
using testing::Harness;

// The handler of the first entry of the command table that takes `code`, or nullptr.
Handler HandlerOf(Source source, int code) {
    for (const CommandEntry& e : CommandTable())
        if (e.Takes(source, code)) return e.handler;
    return nullptr;
}

std::vector<const ScreenEntry*> RowsWithAButton() {
    std::vector<const ScreenEntry*> rows;
    for (const ScreenEntry& e : ScreenEntries())
        if (e.mainMenuButton.id != 0) rows.push_back(&e);
    return rows;
}

TEST(AnalysisRows, TheMainMenuHasEachRowsButtonAsTheRowPlacesItInReadingOrderThenExit) {
    Harness h;
    const ScreenWindow& menu = h.app->MainMenu();
    const std::vector<int> ids = menu.ButtonIds();
    ASSERT_EQ(ids.size(), RowsWithAButton().size() + 1);
    EXPECT_EQ(ids.back(), Button::ExitProgram);
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size()) << "an id twice";
    for (const ScreenEntry* e : RowsWithAButton()) {
        SCOPED_TRACE(e->render.name);
        const ButtonLayout& b = e->mainMenuButton;
        const QPushButton* button = menu.Button(b.id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text().toStdString(), b.caption);
        EXPECT_EQ(button->geometry(), QRect(b.x, b.y, b.width, b.height));
    }
    // Tab walks the buttons in this order: the left column top down, then the right.
    for (std::size_t i = 1; i + 1 < ids.size(); ++i) {
        const QRect before = menu.Button(ids[i - 1])->geometry(), after = menu.Button(ids[i])->geometry();
        const bool beforeRight = before.center().x() >= ScreenWindow::kWidth / 2;
        const bool afterRight = after.center().x() >= ScreenWindow::kWidth / 2;
        EXPECT_TRUE(beforeRight < afterRight || (beforeRight == afterRight && before.top() < after.top()))
            << ids[i - 1] << " before " << ids[i];
    }
}

TEST(AnalysisRows, TheCommandTableOpensEachRowsScreenAndShowsEachRowsHelp) {
    for (const ScreenEntry& e : ScreenEntries()) {
        SCOPED_TRACE(e.render.name);
        EXPECT_EQ(HandlerOf(Source::Command, e.help.command), &ShowHelp);
        if (e.mainMenuHelp.command != 0) EXPECT_EQ(HandlerOf(Source::Command, e.mainMenuHelp.command), &ShowHelp);
        if (e.mainMenuButton.id != 0) EXPECT_EQ(HandlerOf(Source::Id, e.mainMenuButton.id), &OpenScreenFromMainMenu);
    }
    // What no row holds is not taken for a screen or a help.
    for (const int id : {int(Button::ExitProgram), int(Button::BonusIncluded), int(Button::OpenSubScreen), 0, -1}) {
        EXPECT_FALSE(IsMainMenuButton(id)) << id;
        EXPECT_NE(HandlerOf(Source::Id, id), &OpenScreenFromMainMenu) << id;
    }
    for (const int command : {int(Menu::About), int(Menu::PastYear), int(Menu::MyTickets), int(Menu::Back100), 0, -1}) {
        EXPECT_FALSE(IsHelpCommand(command)) << command;
        EXPECT_NE(HandlerOf(Source::Command, command), &ShowHelp) << command;
    }
}

// From the main menu by its button, or over its parent by the parent's
// Open button; and back the way it came. A sub-screen takes neither the
// Open nor the Exit of a screen of the main menu.
TEST(AnalysisRows, EveryScreenOpensTheWayItsRowSaysAndGoesBack) {
    for (const ScreenEntry& e : ScreenEntries()) {
        SCOPED_TRACE(e.render.name);
        Harness h;
        const Screen state = e.identity.state;
        const bool sub = e.parent != Screen::MainMenu;
        EXPECT_EQ(IsSubScreen(state), sub);
        if (sub) {
            h.Click(ScreenEntryOf(e.parent)->mainMenuButton.id);
            ASSERT_EQ(h.state.ScreenState, e.parent);
            h.Click(Button::OpenSubScreen);
        } else {
            h.Click(e.mainMenuButton.id);
        }
        ASSERT_EQ(h.state.ScreenState, state);
        EXPECT_EQ(h.Top().Caption(), e.identity.caption);
        if (sub) {
            h.Click(Button::OpenSubScreen);
            h.Click(Button::Exit);
            EXPECT_EQ(h.state.ScreenState, state);
            h.Click(Button::ExitSubScreen);
        } else {
            h.Click(Button::Exit);
        }
        EXPECT_EQ(h.state.ScreenState, e.parent);
        EXPECT_EQ(h.app->Frame().Stack().size(), sub ? 2u : 1u);
    }
    EXPECT_FALSE(IsSubScreen(Screen::MainMenu));
}

// A screen that offers `render` a number takes each number of the game the
// way its row says: a click where the row puts it, or the Number to Test menu.
TEST(AnalysisRows, AScreenOfferingANumberTakesItTheWayItsRowSays) {
    for (const GameId game : {GameId::Super7, GameId::Max}) {
        for (const ScreenEntry& e : ScreenEntries()) {
            if (!e.render.offers.number) continue;
            SCOPED_TRACE(std::string(e.render.name) + " of " + GameOf(game).name);
            Harness h(game);
            const int numbers = h.state.history.game.numbers;
            if (e.parent != Screen::MainMenu) {
                h.Click(ScreenEntryOf(e.parent)->mainMenuButton.id);
                h.Click(Button::OpenSubScreen);
            } else {
                h.Click(e.mainMenuButton.id);
            }
            ASSERT_EQ(h.state.ScreenState, e.identity.state);
            for (const int number : {numbers, 2, numbers / 2, 1}) {
                if (e.numberClick) {
                    const QPoint at = e.numberClick(numbers, number);
                    h.app->Mouse(h.Top(), MouseButton::Left, at.x(), at.y());
                } else {
                    h.Menu(Menu::TestedNumberBase + number);
                }
                h.Painted();  // a screen may take the click when it paints
                EXPECT_EQ(h.state.TestedNumber, number);
            }
        }
    }
}

// A game with no draws greys the buttons of the screens that need draws, as
// `render` refuses them, and no other.
TEST(AnalysisRows, AGameWithNoDrawsGreysTheButtonsOfTheScreensThatNeedDraws) {
    Harness h(GameId::Max, GameDraws::None);
    ASSERT_TRUE(h.state.history.DrawArchive.empty());
    const ScreenWindow& menu = h.app->MainMenu();
    int greyed = 0;
    for (const ScreenEntry* e : RowsWithAButton()) {
        SCOPED_TRACE(e->render.name);
        const bool refused = !RefusalForHistory(e->render, GameOf(GameId::Max), 0).empty();
        EXPECT_EQ(menu.Button(e->mainMenuButton.id)->isEnabled(), !refused);
        greyed += refused ? 1 : 0;
    }
    EXPECT_GT(greyed, 0);
    EXPECT_LT(greyed, static_cast<int>(RowsWithAButton().size()));
    EXPECT_TRUE(menu.Button(Button::ExitProgram)->isEnabled());
}

// A screen that shows an analysis names a row of the report table, no two
// screens the same one, and offers `render` what that row takes.
TEST(AnalysisRows, AnAnalysisScreenOffersRenderWhatItsReportTakes) {
    std::set<std::string> names, analyses;
    for (const ScreenEntry& e : ScreenEntries()) {
        SCOPED_TRACE(e.render.name);
        EXPECT_TRUE(names.insert(e.render.name).second) << "a render name twice";
        EXPECT_EQ(ScreenEntryNamed(e.render.name), &e);
        if (e.analysis == nullptr) continue;
        EXPECT_TRUE(analyses.insert(e.analysis).second) << "an analysis on two screens";
        const AnalysisInfo* report = FindAnalysis(e.analysis);
        ASSERT_NE(report, nullptr) << e.analysis;
        const RenderOptions& offers = e.render.offers;
        EXPECT_EQ(offers.bonus, report->offers.bonus);
        EXPECT_EQ(offers.periods, report->offers.periods);
        EXPECT_EQ(offers.number, report->offers.number);
        EXPECT_EQ(offers.withoutDraws, !report->needsDraws);
        EXPECT_EQ(offers.date != DateRange::None, report->offers.date != nullptr);
        EXPECT_FALSE(offers.seed);
    }
    EXPECT_FALSE(analyses.empty());
    EXPECT_STREQ(ScreenEntryNamed("frequency-chart")->analysis, "chart");
    EXPECT_EQ(ScreenEntryNamed("random")->analysis, nullptr);
}

// Every analysis of the report table is one name, found by it, and chosen
// by its name alone from a history with draws; one that needs none is also
// chosen for a game with none.
TEST(AnalysisRows, EveryReportIsReachedByItsNameAlone) {
    std::set<std::string> names;
    const DrawHistory history = InitialHistory();
    for (const AnalysisInfo& a : ReportAnalyses()) {
        SCOPED_TRACE(a.name);
        EXPECT_TRUE(names.insert(a.name).second) << "a report name twice";
        EXPECT_EQ(FindAnalysis(a.name), &a);
        const ReportChoice choice = ChooseReport({.analysis = a.name}, history.game, history.TotalDraws, GameId::Super7);
        EXPECT_EQ(choice.info, &a) << choice.error;
        EXPECT_EQ(MakeReport(history, a.name, choice.settings).analysis, a.name);
        if (!a.needsDraws) {
            const DrawHistory none = GameHistory(GameId::Max, {});
            EXPECT_EQ(ChooseReport({.analysis = a.name}, none.game, 0, GameId::Max).info, &a);
            EXPECT_EQ(MakeReport(none, a.name, {}).analysis, a.name);
        }
    }
    EXPECT_EQ(MakeReport(history, "nonesuch", {}).analysis, "");
}

}  // namespace
}  // namespace morvane
