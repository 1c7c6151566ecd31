// The main menu's Game menu: which game the window shows, how it is chosen
// by menu and keyboard, what is remembered for the next start, the
// title, and a game with no draws until its results file is dropped.
#include <gtest/gtest.h>

#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameCommands.h"
#include "app/GameSetting.h"
#include "framework/MainFrame.h"
#include "history/Game.h"
#include "history/HistoryDatabase.h"
#include "resources/CommandIds.h"
#include "resources/MenuResource.h"
#include "screens/analyses/RandomSet.h"
#include "screens/entry/DrawEntryScreen.h"
#include "support/ActiveHarness.h"
#include "support/Drops.h"
#include "support/GameHistories.h"
#include "support/Harness.h"
#include "support/OfficialFiles.h"
#include "support/TempDir.h"

namespace morvane {
namespace {

using testing::GameDraws;
using testing::Harness;

// CheckedItems reports in this order and looks at no other items, so a game added to Games() needs
// its item here too, or its check mark would go unseen by these tests.
const int kGameItems[] = {GameMenuItem(GameId::Super7), GameMenuItem(GameId::Max), GameMenuItem(GameId::Lotto649)};

// The buttons greyed while the game shown has no draws, and those that stay.
constexpr int kAnalysisButtons[] = {Button::OpenFrequencyAnalyzer,  Button::OpenRegressionAnalyzer,
                                    Button::OpenConjunctionAnalyzer, Button::OpenOverdueChart,
                                    Button::OpenFrequencyChartDate,  Button::OpenPatterns,
                                    Button::OpenSkippingHabit,       Button::OpenTrendGraphDate};
// The order matters as well as the contents: a test compares this list with EnabledButtons, which
// follows the order of ButtonIds().
constexpr int kButtonsThatStay[] = {Button::OpenEntryDate, Button::OpenRandomNumbers, Button::ExitProgram};

// Every test starts with no game remembered and no saved history of any game.
class GameMenu : public ::testing::Test {
protected:
    void SetUp() override {
        // With the setting gone, RememberedGame falls back to Lotto Super 7, the game that a
        // Harness made without arguments then shows.
        QSettings().clear();
        for (const Game& game : Games()) testing::RemoveSavedHistory(game);
    }
    // The same cleaning runs after the test, so neither its remembered game nor its saved draws
    // reach a test of another suite.
    void TearDown() override { SetUp(); }
};

// Gives a list rather than one item, so that no check mark or two of them fail a comparison with a
// single expected item.
std::vector<int> CheckedItems(const ScreenWindow& menu) {
    std::vector<int> checked;
    for (const int item : kGameItems)
        if (menu.MenuItemChecked(item)) checked.push_back(item);
    return checked;
}

// Keeps the order of ButtonIds(). As the result is filtered from that list, equal sizes alone
// prove that no button is greyed.
std::vector<int> EnabledButtons(const ScreenWindow& menu) {
    std::vector<int> enabled;
    for (const int id : menu.ButtonIds())
        if (menu.Button(id)->isEnabled()) enabled.push_back(id);
    return enabled;
}

// The text of the line under the picture, as the main menu paints it now.
std::string Notice(Harness& h) {
    ScreenWindow& menu = h.app->MainMenu();
    // The log is emptied before the whole menu is painted again, so it holds one painting; text
    // left from an earlier one would be joined to the notice a second time.
    menu.TextLog().clear();
    menu.Invalidate(menu.rect());
    menu.FlushPaint();
    std::string notice;
    // Picks the line by its height on the screen and joins the pieces in the order they were
    // painted, with nothing between them. Text at exactly 204 or 228 is left out, so moving the
    // line in the layout means changing these bounds.
    for (const TextRecord& r : menu.TextLog())
        if (r.y > 204 && r.y < 228) notice += r.text;
    return notice;
}

// Saves `history` as the saved history of its game.
void Save(const DrawHistory& history) {
    const Game& game = GameOf(history.gameId);
    // A failed ASSERT returns from this helper alone, and the calling test runs on without the
    // saved history.
    ASSERT_EQ(ReplaceHistoryInDatabase(HistoryDatabasePath(game), StartingHistory(game.id), history).status,
              SaveResult::Status::Saved);
}

TEST_F(GameMenu, StandsBetweenAboutAndPlayerWithTheThreeGamesAsChoices) {
    Harness h;
    const QMenuBar* bar = h.app->MainMenu().MenuBar();
    std::vector<std::string> titles;
    QMenu* games = nullptr;
    for (QAction* a : bar->actions()) {
        // An entry of the bar that opens no menu has no title to compare, and is passed over.
        if (!a->menu()) continue;
        titles.push_back(a->text().toStdString());
        if (a->text() == QStringLiteral("&Game")) games = a->menu();
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"About", "&Game", "&Player", "&File", "&Language", "Help"}));
    ASSERT_NE(games, nullptr);
    std::vector<std::string> items;
    for (QAction* a : games->actions()) {
        items.push_back(a->text().toStdString());
        EXPECT_TRUE(a->isCheckable());
        ASSERT_NE(a->actionGroup(), nullptr);
        // Exclusivity works within one group. Items that each had a group of their own would pass
        // the next check and still all be checked at once.
        EXPECT_EQ(a->actionGroup(), games->actions().front()->actionGroup());
        EXPECT_EQ(a->actionGroup()->exclusionPolicy(), QActionGroup::ExclusionPolicy::Exclusive);
    }
    EXPECT_EQ(items, (std::vector<std::string>{"Lotto &Super 7", "Lotto &Max", "Lotto &6/49"}));
    // No other menu of the program has a choice of that kind but the Language menu.
    for (const char* name : {"menum", "menu0", "menu1", "menu2", "menu3", "menu4", "menu5", "menu6", "menu7",
                             "menu8", "menu9", "menu_1", "menu_2", "menu_3"}) {
        for (const MenuItem& popup : FindMenu(name, {47, GameTitles()})->popups) {
            // The views compare the characters; comparing the bare pointers would tell whether
            // both are the same string in memory, not whether they read alike.
            if (std::string_view(popup.text) == "&Game" || std::string_view(popup.text) == "&Language") continue;
            for (const MenuItem& item : popup.items) EXPECT_FALSE(item.radio) << name << " " << item.text;
        }
    }
}

// The Game menu is made from the games' table: one item for each row, its
// title, in the table's order, each command naming its own game; a longer
// list of games gives as many items, and a command past the last game is none.
TEST_F(GameMenu, ItsItemsAndTheirCommandsFollowTheGamesTable) {
    // The Game menu stands second, after About, so its index is 1; the check of its text below
    // catches a change of that order.
    const MenuItem& popup = FindMenu("menum", {47, GameTitles()})->popups.at(1);
    ASSERT_STREQ(popup.text, "&Game");
    ASSERT_EQ(popup.items.size(), Games().size());
    for (std::size_t g = 0; g < Games().size(); ++g) {
        const Game& game = Games()[g];
        SCOPED_TRACE(game.name);
        // Qt derives iconText from the action's text by dropping the mnemonic mark, so "Lotto
        // &Max" is compared as "Lotto Max" with the plain title of the table.
        EXPECT_EQ(QAction(QString::fromLatin1(popup.items[g].text)).iconText(), QString::fromLatin1(game.title));
        EXPECT_EQ(popup.items[g].command, GameMenuItem(game.id));
        EXPECT_EQ(GameOfMenuItem(popup.items[g].command), game.id);
    }
    EXPECT_EQ(LastGameMenuItem(), popup.items.back().command);
    // One past the last game and one before the first are both refused by an exception, so a wrong
    // command can't pass for a game.
    EXPECT_THROW(GameOfMenuItem(LastGameMenuItem() + 1), std::logic_error);
    EXPECT_THROW(GameOfMenuItem(Menu::FirstGame - 1), std::logic_error);

    // A title that the games' table lacks shows that the menu is built from the list handed in,
    // not from a fixed count of three.
    const char* const four[] = {"Lotto Super 7", "Lotto Max", "Lotto 6/49", "A fourth game"};
    const MenuItem& longer = FindMenu("menum", {47, four})->popups.at(1);
    ASSERT_EQ(longer.items.size(), 4u);
    // Four games share no first word: each takes the first letter no other took.
    EXPECT_STREQ(longer.items[0].text, "&Lotto Super 7");
    // The L of "Lotto" went to the item before, so the mark moves on to the M of the next word.
    EXPECT_STREQ(longer.items[1].text, "Lotto &Max");
    EXPECT_STREQ(longer.items[3].text, "&A fourth game");
    // The commands run on without a gap, which lets a game be found from its command.
    EXPECT_EQ(longer.items[3].command, longer.items[2].command + 1);
    EXPECT_TRUE(longer.items[3].radio);
}

TEST_F(GameMenu, ChoosingAGameShowsItsSavedDrawsChecksItsItemAndRemembersIt) {
    // Saved before the window exists, so that choosing Lotto Max finds these draws in its file.
    const DrawHistory max = testing::WholeLifeHistory(GameId::Max, "2010-06-30");
    Save(max);
    struct Case {
        int item;
        GameId shown;
        int draws;
        const char* remembered;
    };
    // The steps go from a game with saved draws to one with none, then to Lotto Super 7, which has
    // 143 draws though its saved history was removed, and back to Lotto Max, to show that its
    // draws return after other games were shown.
    const Case cases[] = {
        {GameMenuItem(GameId::Max), GameId::Max, max.TotalDraws, "max"},
        {GameMenuItem(GameId::Lotto649), GameId::Lotto649, 0, "649"},
        {GameMenuItem(GameId::Super7), GameId::Super7, 143, "super7"},
        {GameMenuItem(GameId::Max), GameId::Max, max.TotalDraws, "max"},
    };
    Harness h;
    EXPECT_EQ(CheckedItems(h.app->MainMenu()), std::vector<int>{GameMenuItem(GameId::Super7)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remembered);
        h.Menu(c.item);
        EXPECT_EQ(h.state.history.gameId, c.shown);
        EXPECT_EQ(h.state.history.TotalDraws, c.draws);
        // The history and the path of its file have to change together, or the draws of one game
        // would stand beside the file of another.
        EXPECT_EQ(h.state.HistoryFile, HistoryDatabasePath(GameOf(c.shown)));
        EXPECT_EQ(CheckedItems(h.app->MainMenu()), std::vector<int>{c.item});
        // The stored word is checked as well as what RememberedGame makes of it: a change of
        // spelling made in both writing and reading would pass the second check but lose the
        // choice users already have stored.
        EXPECT_EQ(QSettings().value("game").toString().toStdString(), c.remembered);
        EXPECT_EQ(RememberedGame(), c.shown);
    }
    // The last step left Lotto Max shown, so the draws themselves can be compared here; the loop
    // compared just their number.
    EXPECT_EQ(h.state.history.DrawArchive, max.DrawArchive);
    // Lotto 6/49 had no saved file when it was chosen. That is an ordinary empty game and brings
    // no message, unlike a file that can't be used.
    EXPECT_TRUE(h.dialogs.messages.empty());
}

// Every game keeps tickets and wheels: nothing of them is greyed.
TEST_F(GameMenu, TicketsAndWheelsAreOnEveryGame) {
    Harness h;
    for (const int item : kGameItems) {
        h.Menu(item);
        for (const int player : {Menu::MyTickets, Menu::Wheels}) {
            EXPECT_TRUE(h.app->MainMenu().MenuItemEnabled(player)) << item << " " << player;
            h.Menu(player);
            const QList<QDialog*> dialogs = h.app->Frame().findChildren<QDialog*>();
            // The search also returns dialogs that exist but are hidden, so the visible ones are
            // counted, and exactly one must be open.
            EXPECT_EQ(std::count_if(dialogs.begin(), dialogs.end(), [](QDialog* d) { return d->isVisible(); }), 1)
                << item << " " << player;
            // Closed before the next item is opened, because a dialog still visible would bring
            // the next count to 2.
            for (QDialog* d : dialogs) d->close();
            Harness::Settle();
        }
    }
}

TEST_F(GameMenu, AGameWithNoDrawsGreysItsAnalysesAndSaysHowToBringThemIn) {
    Harness h;
    // SetUp removed any saved draws, so this choice gives a game with none.
    h.Menu(GameMenuItem(GameId::Lotto649));
    ScreenWindow& menu = h.app->MainMenu();
    EXPECT_EQ(EnabledButtons(menu), std::vector<int>(std::begin(kButtonsThatStay), std::end(kButtonsThatStay)));
    EXPECT_EQ(Notice(h),
              "No draws of Lotto 6/49 yet: drop its official results file here, or run: morvane import FILE");
    for (const int id : kAnalysisButtons) {
        h.Click(menu, id);  // a greyed button's id does nothing
        // A click that got through would have left the main menu for the analysis screen.
        EXPECT_EQ(h.state.ScreenState, Screen::MainMenu) << id;
    }
    h.Click(menu, Button::OpenRandomNumbers);
    EXPECT_EQ(h.state.ScreenState, Screen::RandomNumbers);
    // Back to the main menu, whose buttons and line are read again after the next choice of game.
    h.Click(Button::Exit);

    h.Menu(GameMenuItem(GameId::Super7));
    EXPECT_EQ(EnabledButtons(menu).size(), menu.ButtonIds().size());
    // The two numbers leave 143 - 135 = 8 real draws among those Lotto Super 7 starts with.
    EXPECT_EQ(Notice(h), "135 of 143 draws are stand-ins, not the real results: drop the official results file here.");
}

TEST_F(GameMenu, AGameWhoseSavedFileCannotBeUsedIsToldAsAtStartUp) {
    // An output stream creates no directories. Without this step the write could fail silently,
    // and the test would meet a missing file instead of a damaged one.
    std::filesystem::create_directories(std::filesystem::path(HistoryDatabasePath(GameOf(GameId::Max))).parent_path());
    // The unnamed stream is closed at the end of the statement, so the text is on disk before the
    // window starts.
    std::ofstream(HistoryDatabasePath(GameOf(GameId::Max))) << "not a history";
    // Starts on Lotto Super 7, so the damaged file is met when the menu item is chosen and not at
    // start-up.
    Harness h;
    h.Menu(GameMenuItem(GameId::Max));
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_NE(h.dialogs.messages[0].find("could not be used"), std::string::npos) << h.dialogs.messages[0];
    EXPECT_NE(h.dialogs.messages[0].find("The program starts with no draws of Lotto Max."), std::string::npos);
    // The choice still takes effect after the message: the window shows Lotto Max, empty and
    // checked, rather than staying on the game before.
    EXPECT_EQ(h.state.history.gameId, GameId::Max);
    EXPECT_EQ(h.state.history.TotalDraws, 0);
    EXPECT_EQ(CheckedItems(h.app->MainMenu()), std::vector<int>{GameMenuItem(GameId::Max)});
}

TEST_F(GameMenu, F10AndTheArrowKeysChooseAGame) {
    testing::ActiveHarness h;
    QTest::keyClick(h.Focused(), Qt::Key_F10);
    auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->title(), QStringLiteral("About"));
    QTest::keyClick(open, Qt::Key_Right);
    // Another menu is another popup widget, so the pointer to About can't be used for the Game
    // menu and is fetched again. The cast gives null when no menu is open.
    open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(open, nullptr);
    ASSERT_EQ(open->title(), QStringLiteral("&Game"));
    // Down from the top reaches the second game; Enter chooses it.
    while (open->activeAction() == nullptr || open->activeAction()->text() != QStringLiteral("Lotto &Max")) {
        const QAction* before = open->activeAction();
        QTest::keyClick(open, Qt::Key_Down);
        // Without this check, a Down key that moves nothing would keep the loop running for ever.
        ASSERT_NE(open->activeAction(), before) << "Down moves no further";
    }
    QTest::keyClick(open, Qt::Key_Return);
    Harness::Settle();
    EXPECT_EQ(h.state.history.gameId, GameId::Max);
    EXPECT_EQ(CheckedItems(h.app->MainMenu()), std::vector<int>{GameMenuItem(GameId::Max)});
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(GameMenu, TheTitleNamesEveryGameButLottoSuper7OnEveryScreen) {
    struct Case {
        GameId game;
        const char *mainMenu, *screen;
    };
    const Case cases[] = {
        {GameId::Super7, "Morvane", "Frequency Analyzer"},
        {GameId::Max, "Morvane - Lotto Max", "Frequency Analyzer - Lotto Max"},
        {GameId::Lotto649, "Morvane - Lotto 6/49", "Frequency Analyzer - Lotto 6/49"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mainMenu);
        // A new window for each game, started on it directly; the choice by menu is tried after
        // the loop.
        Harness h(c.game);
        EXPECT_EQ(h.app->Frame().windowTitle().toStdString(), c.mainMenu);
        h.Click(Button::OpenFrequencyAnalyzer);
        EXPECT_EQ(h.app->Frame().windowTitle().toStdString(), c.screen);
        h.Click(Button::Exit);
        EXPECT_EQ(h.app->Frame().windowTitle().toStdString(), c.mainMenu);
    }
    // A sub-screen, and a game chosen in the menu.
    Harness max(GameId::Max);
    // Two steps in, from the entry's date to the entry itself: the sub-screen's own name replaces
    // that of the screen before it, and the game's name still follows.
    max.Click(Button::OpenEntryDate);
    max.Click(Button::OpenSubScreen);
    EXPECT_EQ(max.app->Frame().windowTitle().toStdString(), "Enter New Data - Lotto Max");
    Harness h;
    h.Menu(GameMenuItem(GameId::Lotto649));
    EXPECT_EQ(h.app->Frame().windowTitle().toStdString(), "Morvane - Lotto 6/49");
    h.Click(Button::OpenRandomNumbers);
    EXPECT_EQ(h.app->Frame().windowTitle().toStdString(), "Random Numbers Generator - Lotto 6/49");
    h.Click(Button::Exit);
    // Returning to Lotto Super 7 must take the added name off again, not leave that of the game
    // before.
    h.Menu(GameMenuItem(GameId::Super7));
    EXPECT_EQ(h.app->Frame().windowTitle().toStdString(), "Morvane");
}

TEST_F(GameMenu, TheRememberedGameIsOneThatExistsOrLottoSuper7) {
    // Nothing is stored yet after SetUp, so this is the answer for a missing setting; the last
    // check below is for a stored name that no game has.
    EXPECT_EQ(RememberedGame(), GameId::Super7);
    for (const Game& game : Games()) {
        RememberGame(game);
        EXPECT_EQ(RememberedGame(), game.id) << game.name;
    }
    QSettings().setValue("game", "euromillions");
    EXPECT_EQ(RememberedGame(), GameId::Super7);
}

// The file lies in `dir`, which must outlive the use of the path. Binary mode keeps the line ends
// as they stand in the text, and the unnamed stream is closed before the path is returned.
std::string WriteOfficialFile(const testing::TempDir& dir, const testing::OfficialFile& file) {
    const std::string path = dir.File("results.csv");
    std::ofstream(path, std::ios::binary) << file.text;
    return path;
}

// Whether the random set's numbers are distinct and inside 1..numbers.
bool RandomSetIn(SharedState& s, int numbers) {
    const NumberSet& set = RandomSetOf(s).set;
    std::set<int> seen;
    // Looks at as many places as the game draws: 7 for Lotto Max, while for Lotto 6/49 the seventh
    // place is ignored. A failed insert means the number was seen before.
    for (int i = 0; i < s.history.game.drawn; ++i)
        if (set[i] < 1 || set[i] > numbers || !seen.insert(set[i]).second) return false;
    return true;
}

// A random set drawn while Lotto Max had no draws, from 1..50.
constexpr NumberSet kSetWithFifty{44, 45, 46, 47, 48, 49, 50};

TEST_F(GameMenu, DroppingTheOfficialFileOnAnEmptyGameBringsItsAnalysesToLife) {
    Harness h(GameId::Max, GameDraws::None);
    ASSERT_EQ(EnabledButtons(h.app->MainMenu()).size(), std::size(kButtonsThatStay));
    // The 50 in this set makes the later check against 1..49 fail unless the set is drawn again.
    RandomSetOf(h.state).set = kSetWithFifty;
    const testing::TempDir dir;
    const testing::OfficialFile file = testing::WholeLifeFile(GameOf(GameId::Max), "2012-12-31");
    // One yes for the one question that the import is expected to ask.
    h.dialogs.confirmations = {true};
    ASSERT_TRUE(testing::Drop(h, {QUrl::fromLocalFile(QString::fromStdString(WriteOfficialFile(dir, file)))}));

    ASSERT_EQ(h.dialogs.questions.size(), 1u);
    EXPECT_NE(h.dialogs.questions[0].find("Lotto Max"), std::string::npos) << h.dialogs.questions[0];
    // The text after << is evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(h.dialogs.messages.empty()) << h.dialogs.messages.front();
    EXPECT_EQ(h.state.history.TotalDraws, file.draws);
    EXPECT_TRUE(RandomSetIn(h.state, 49));  // the file ends before Lotto Max's 1..50
    EXPECT_EQ(EnabledButtons(h.app->MainMenu()).size(), h.app->MainMenu().ButtonIds().size());
    // The line under the picture shows the newest draw of the file, 2012-12-28, and its MAXMILLIONS draws.
    const Draw& newest = h.state.history.DrawArchive.back();
    std::string drawn;
    // A draw's numbers stand at 1 to 7 and its bonus at 8, so counting starts at 1 here, unlike in
    // a random set, which starts at 0.
    for (int p = 1; p <= 7; ++p) drawn += std::to_string(newest[p]) + (p < 7 ? " " : "");
    // Extra draws name their main draw by an index from 0, so the newest of file.draws draws is
    // file.draws - 1.
    const auto extras = std::count_if(h.state.history.ExtraDraws.begin(), h.state.history.ExtraDraws.end(),
                                      [&](const ExtraDraw& e) { return e.draw == file.draws - 1; });
    // More than one is needed for the plural "draws" in the expected line.
    ASSERT_GT(extras, 1);
    EXPECT_EQ(Notice(h), "Friday December 28, 2012: " + drawn + ", bonus " + std::to_string(newest[8]) + ", " +
                             std::to_string(extras) + " MAXMILLIONS draws");
    // Read back from disk, since the draws in memory would look right even if the import had saved
    // nothing.
    const LoadedHistory saved = ReadHistoryDatabase(HistoryDatabasePath(GameOf(GameId::Max)), GameId::Max);
    ASSERT_EQ(saved.status, LoadedHistory::Status::Loaded);
    EXPECT_EQ(saved.history.DrawArchive, h.state.history.DrawArchive);
    // The path asked for without a game is a different file from the one just read, and the import
    // must not have created it.
    EXPECT_FALSE(std::filesystem::exists(HistoryDatabasePath()));
    h.Click(Button::OpenFrequencyAnalyzer);
    EXPECT_EQ(h.state.ScreenState, Screen::FrequencyAnalyzer);
}

// Opens the entry on the next draw, picks 1..drawn and the next number as
// the bonus, and saves.
void EnterAndSaveTheNextDraw(Harness& h) {
    h.Click(Button::OpenEntryDate);
    h.Click(Button::OpenSubScreen);
    ASSERT_EQ(h.state.ScreenState, Screen::DrawEntry);
    // A cast to a reference throws when the top screen is of another type, so a wrong screen ends
    // the test instead of giving a null pointer.
    const auto& entry = dynamic_cast<DrawEntryScreen&>(h.Top());
    const int drawn = entry.Shape().drawn;
    // One number more than are drawn: for Lotto Max 1 to 7 get the left button and 8 the right,
    // which marks the bonus; for Lotto 6/49 the bonus is 7.
    for (int n = 1; n <= drawn + 1; ++n) {
        const Box b = entry.Grid().NumberBox(n);
        h.app->Mouse(h.Top(), n > drawn ? MouseButton::Right : MouseButton::Left, (b.left + b.right) / 2,
                     (b.top + b.bottom) / 2);
    }
    h.Click(Button::SaveNewData);
}

// The first draw entered by hand does what a dropped file does, once the
// entry screens are left for the main menu; Lotto Max's first draw, of
// 1..49, takes the random set back to that range.
TEST_F(GameMenu, EnteringTheFirstDrawOfAnEmptyGameBringsItsAnalysesToLife) {
    // The main menu's line then shows that draw, the newest.
    const std::pair<GameId, const char*> games[] = {
        {GameId::Max, "Friday September 25, 2009: 1 2 3 4 5 6 7, bonus 8, no MAXMILLIONS draws"},
        {GameId::Lotto649, "Saturday June 12, 1982: 1 2 3 4 5 6, bonus 7"}};
    for (const auto& [id, newest] : games) {
        SCOPED_TRACE(GameOf(id).name);
        Harness h(id, GameDraws::None);
        // Lotto 6/49 keeps the random set it started with, as a 50 is outside its numbers anyway.
        if (id == GameId::Max) RandomSetOf(h.state).set = kSetWithFifty;
        EnterAndSaveTheNextDraw(h);
        ASSERT_EQ(h.state.history.TotalDraws, 1);
        EXPECT_TRUE(RandomSetIn(h.state, 49));
        // Saving goes back to the date screen, so one more Exit leads to the main menu, where the
        // buttons are read.
        ASSERT_EQ(h.state.ScreenState, Screen::EntryDate);
        h.Click(Button::Exit);
        ASSERT_EQ(h.state.ScreenState, Screen::MainMenu);
        EXPECT_EQ(EnabledButtons(h.app->MainMenu()).size(), h.app->MainMenu().ButtonIds().size());
        EXPECT_EQ(Notice(h), newest);
        h.Click(Button::OpenFrequencyAnalyzer);
        EXPECT_EQ(h.state.ScreenState, Screen::FrequencyAnalyzer);
    }
}

// Another copy imported draws up to 2012 since this one read the empty
// file: the save is refused, the history read again, and the random set
// drawn again from 1..49.
TEST_F(GameMenu, AnEmptyGameReadAgainTakesTheRangeOfTheDrawsFound) {
    Harness h(GameId::Max, GameDraws::None);
    RandomSetOf(h.state).set = kSetWithFifty;
    const DrawHistory imported = testing::WholeLifeHistory(GameId::Max, "2012-12-31");
    // Has to come after the Harness is made: the window then holds the empty history while the
    // file already holds draws. Saved earlier, the two could not differ.
    Save(imported);
    EnterAndSaveTheNextDraw(h);
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_NE(h.dialogs.messages[0].find("changed outside this window"), std::string::npos);
    // Equal to the imported draws, so the refused draw was not added to them.
    EXPECT_EQ(h.state.history.DrawArchive, imported.DrawArchive);
    EXPECT_TRUE(RandomSetIn(h.state, 49));
}

TEST_F(GameMenu, AnotherGamesFileDroppedGoesIntoThatGamesHistory) {
    Harness h;
    const testing::TempDir dir;
    const testing::OfficialFile file = testing::WholeLifeFile(GameOf(GameId::Max), "2012-12-31");
    h.dialogs.confirmations = {true};
    // A copy, not a reference, since the comparison after the drop would otherwise hold the
    // history against itself.
    const DrawHistory shown = h.state.history;
    EXPECT_TRUE(testing::Drop(h, {QUrl::fromLocalFile(QString::fromStdString(WriteOfficialFile(dir, file)))}));

    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(h.dialogs.messages[0],
              "Morvane: The draws of Lotto Max have been imported. Choose Lotto Max in the Game menu to see them.");
    // The window stays on the game it showed, with the same draws; the message is what tells where
    // the imported ones went.
    EXPECT_EQ(h.state.history.gameId, GameId::Super7);
    EXPECT_EQ(h.state.history.DrawArchive, shown.DrawArchive);
    EXPECT_FALSE(std::filesystem::exists(HistoryDatabasePath()));
    // Choosing the game now shows as many draws as the file held, which proves that the import
    // reached Lotto Max's own history.
    h.Menu(GameMenuItem(GameId::Max));
    EXPECT_EQ(h.state.history.TotalDraws, file.draws);
    EXPECT_EQ(EnabledButtons(h.app->MainMenu()).size(), h.app->MainMenu().ButtonIds().size());
}

}  // namespace
}  // namespace morvane
