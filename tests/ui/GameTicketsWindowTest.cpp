// My tickets, its dialog and the wins notice on every game: My tickets
// opens on the game the main menu shows and names it, a draw entered that a
// saved ticket wins is told in an information box with each winning line,
// and the add dialog starts a ticket on the game's next draw.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QUrl>
#include <fstream>
#include <string>
#include <vector>

#include "history/GameCalendar.h"
#include "history/HistoryDatabase.h"
#include "history/IsoDates.h"
#include "history/TicketStore.h"
#include "player/TicketEditDialog.h"
#include "player/TicketTableModel.h"
#include "player/TicketsWindow.h"
#include "resources/CommandIds.h"
#include "screens/entry/DrawEntryScreen.h"
#include "screens/entry/TicketWinsNotice.h"
#include "support/GameHistories.h"
#include "support/Drops.h"
#include "support/Harness.h"
#include "support/OfficialFiles.h"
#include "support/TempDir.h"

namespace morvane {
namespace {

using testing::GameDraw;
using testing::GameDraws;
using testing::Harness;

// Every test starts with no game remembered and no saved history of any game.
class GameTickets : public ::testing::Test {
protected:
    void SetUp() override {
        QSettings().clear();
        for (const Game& game : Games()) testing::RemoveSavedHistory(game);
    }
    void TearDown() override { SetUp(); }
};

void SaveHistory(const DrawHistory& history) {
    const Game& game = GameOf(history.gameId);
    ASSERT_EQ(ReplaceHistoryInDatabase(HistoryDatabasePath(game), StartingHistory(game.id), history).status,
              SaveResult::Status::Saved);
}

std::vector<SavedTicket> SavedTickets(GameId id) {
    return ReadHistoryDatabase(HistoryDatabasePath(GameOf(id)), id).tickets;
}

// Opens the entry on the draw after the newest, clicks its numbers and its
// bonus on the entry's own grid, and saves.
void EnterAndSave(Harness& h, const std::vector<int>& regular, int bonus) {
    h.Click(Button::OpenEntryDate);  // on the newest draw
    h.Click(Button::DrawAhead);
    h.Click(Button::OpenSubScreen);
    ASSERT_EQ(h.state.ScreenState, Screen::DrawEntry);
    const auto& entry = dynamic_cast<DrawEntryScreen&>(h.Top());
    const auto click = [&](int n, MouseButton button) {
        const Box b = entry.Grid().NumberBox(n);
        h.app->Mouse(h.Top(), button, (b.left + b.right) / 2, (b.top + b.bottom) / 2);
    };
    for (const int n : regular) click(n, MouseButton::Left);
    click(bonus, MouseButton::Right);
    h.Click(Button::SaveNewData);
}

// My tickets, opened from the Player menu.
TicketsWindow* OpenTickets(Harness& h) {
    h.Menu(Menu::MyTickets);
    auto* tickets = h.app->Frame().findChild<TicketsWindow*>();
    EXPECT_NE(tickets, nullptr);
    return tickets;
}

// Its add dialog; nullptr when either does not open.
TicketEditDialog* OpenAddDialog(TicketsWindow* tickets) {
    if (tickets == nullptr) return nullptr;
    tickets->AddTicket();
    EXPECT_NE(tickets->Editor(), nullptr);
    return tickets->Editor();
}

struct WinsCase {
    GameId game;
    const char* lastDay;  // the newest draw saved; the draw entered is the next
    std::vector<int> filler;
    std::vector<SavedTicket> tickets;
    std::vector<int> entered;
    int bonus;
    const char* told;
    std::vector<int> wonByNone;  // a draw after it that no ticket wins, its bonus last
};

TEST_F(GameTickets, AnEnteredDrawThatASavedTicketWinsIsToldOnceInAnInformationBox) {
    const WinsCase cases[] = {
        // A play of three lines: line 2 is the draw, line 3 holds four of it.
        // "Past" held the same line but its span ended with the draw before.
        {GameId::Max, "2025-10-31", {1, 2, 3, 4, 5, 6, 7},
         {SavedTicket{"Lotto Max", "Family", {3, 4, 10, 11, 12, 13, 14, 15, 16, 24, 26, 28, 32, 33, 40, 41, 42}, "2025-11-04", "", "",
                      {{10, 11, 12, 13, 14, 15, 16}, {3, 4, 24, 26, 28, 32, 33}, {3, 4, 24, 26, 40, 41, 42}}},
          SavedTicket{"Lotto Max", "Past", {3, 4, 24, 26, 28, 32, 33}, "2025-10-01", "2025-10-31", ""},
          SavedTicket{"Lotto Max", "Other", {40, 41, 43, 44, 46, 47, 49}, "2025-11-04", "", ""}},
         {3, 4, 24, 26, 28, 32, 33}, 45,
         "Morvane: Your saved tickets won 2 times on the new draws:\n\n"
         "'Family', line 2: 7/7 jackpot on Tuesday 2025-11-04\n"
         "'Family', line 3: 4/7 on Tuesday 2025-11-04",
         {17, 18, 19, 20, 21, 22, 23, 25}},
        {GameId::Lotto649, "2025-10-29", {1, 2, 3, 4, 5, 6},
         {SavedTicket{"Lotto 6/49", "Saturday", {5, 11, 19, 30, 41, 49}, "2025-11-01", "", ""},
          SavedTicket{"Lotto 6/49", "Two", {5, 11, 20, 21, 22, 23}, "2025-11-01", "", ""},
          SavedTicket{"Lotto 6/49", "Nothing", {1, 2, 3, 4, 40, 42}, "2025-11-01", "", ""}},
         {5, 11, 19, 30, 41, 48}, 49,
         "Morvane: Your saved tickets won 2 times on the new draws:\n\n"
         "'Saturday', line 1: 5/6 + bonus on Saturday 2025-11-01\n"
         "'Two', line 1: 2/6 free play on Saturday 2025-11-01",
         {24, 25, 26, 27, 28, 29, 31}},
    };
    for (const WinsCase& c : cases) {
        SCOPED_TRACE(GameOf(c.game).name);
        SetUp();
        const Game& game = GameOf(c.game);
        SaveHistory(testing::FilledHistory(c.game, c.lastDay, GameDraw(game, c.filler, game.drawn + 1), {}));
        for (const SavedTicket& t : c.tickets)
            ASSERT_EQ(AddTicket(HistoryDatabasePath(game), *TicketGameFor(c.game), t).status, TicketSave::Status::Saved)
                << t.name;
        Harness h(c.game, GameDraws::Saved);
        const int before = h.state.history.TotalDraws;
        EnterAndSave(h, c.entered, c.bonus);
        ASSERT_EQ(h.state.history.TotalDraws, before + 1);
        EXPECT_TRUE(h.dialogs.messages.empty()) << h.dialogs.messages.front();
        ASSERT_EQ(h.dialogs.informed.size(), 1u);
        EXPECT_EQ(h.dialogs.informed[0], c.told);
        // The same draw saved again is nothing new to tell.
        h.Click(Button::OpenSubScreen);
        h.Click(Button::SaveNewData);
        EXPECT_EQ(h.dialogs.informed.size(), 1u);
        // A draw that no ticket wins tells nothing.
        EnterAndSave(h, std::vector<int>(c.wonByNone.begin(), c.wonByNone.end() - 1), c.wonByNone.back());
        EXPECT_EQ(h.state.history.TotalDraws, before + 2);
        EXPECT_EQ(h.dialogs.informed.size(), 1u);
        EXPECT_TRUE(h.dialogs.messages.empty());
    }
}

// A Lotto Max results file dropped that brings a date with MAXMILLIONS
// draws: the line that is one of them is told apart from the main draw's
// win, and a line of six of another's seven numbers wins nothing.
TEST_F(GameTickets, ADroppedLottoMaxFileTellsAMaxmillionsWinApart) {
    const Game& max = GameOf(GameId::Max);
    for (const SavedTicket& t :
         {SavedTicket{"Lotto Max", "Family", {1, 2, 5, 9, 10, 11, 12, 13, 14, 15, 16, 17, 21, 22, 31, 38, 47, 50}, "2025-11-04", "", "",
                      {{10, 11, 12, 13, 14, 15, 16}, {2, 9, 15, 22, 31, 38, 47}, {1, 5, 9, 13, 17, 21, 50}}},
          SavedTicket{"Lotto Max", "Sevens", {3, 4, 24, 26, 28, 32, 33}, "2025-11-04", "", ""}})
        ASSERT_EQ(AddTicket(HistoryDatabasePath(max), *TicketGameFor(GameId::Max), t).status, TicketSave::Status::Saved);
    testing::OfficialFile file = testing::WholeLifeFile(max, "2025-10-31");
    const int newest = file.draws;  // Tuesday 2025-11-04
    file.text += testing::OfficialRow(max, newest, 0, {3, 4, 24, 26, 28, 32, 33, 45});
    file.text += testing::OfficialRow(max, newest, 1, {6, 7, 8, 11, 12, 14, 18});
    file.text += testing::OfficialRow(max, newest, 2, {2, 9, 15, 22, 31, 38, 47});
    file.text += testing::OfficialRow(max, newest, 3, {1, 5, 9, 13, 17, 21, 25});
    const testing::TempDir dir;
    const std::string path = dir.File("results.csv");
    std::ofstream(path, std::ios::binary) << file.text;

    Harness h(GameId::Max, GameDraws::Saved);
    for (int round = 0; round < 2; ++round) {
        h.dialogs.confirmations = {true};
        testing::Drop(h, {QUrl::fromLocalFile(QString::fromStdString(path))});
    }
    ASSERT_EQ(h.state.history.TotalDraws, newest + 1);
    EXPECT_TRUE(h.dialogs.messages.empty()) << h.dialogs.messages.front();
    ASSERT_EQ(h.dialogs.informed.size(), 1u) << "the second drop brings nothing new";
    EXPECT_EQ(h.dialogs.informed[0],
              "Morvane: Your saved tickets won once on the new draws:\n\n"
              "'Sevens', line 1: 7/7 jackpot on Tuesday 2025-11-04\n\n"
              "And a MAXMILLIONS prize:\n\n"
              "'Family', line 2: MAXMILLIONS draw 2 on Tuesday 2025-11-04");

    // The record keeps the win, beside the MAXMILLIONS draws it was checked on.
    TicketsWindow* tickets = OpenTickets(h);
    ASSERT_NE(tickets, nullptr);
    tickets->Table()->setCurrentIndex(tickets->Model()->index(0, 0));
    ASSERT_EQ(tickets->WonDraws()->count(), 1);
    EXPECT_EQ(tickets->WonDraws()->item(0)->text().toStdString(),
              "2025-11-04  draw " + std::to_string(newest + 1) + "  MAXMILLIONS draw 2, all 7 numbers, line 2");
    EXPECT_EQ(tickets->ExtraDraws()->text(), "MAXMILLIONS draws checked: 3; best match 7 of 7 on 2025-11-04, draw 2.");
    tickets->Table()->setCurrentIndex(tickets->Model()->index(1, 0));
    EXPECT_EQ(tickets->WonDraws()->count(), 1);
    EXPECT_EQ(tickets->BestMatch()->text(), "Best match: 7 of 7 on 2025-11-04") << tickets->WonDraws()->item(0)->text().toStdString();
}

// A file of another game than the one shown goes into that game's history,
// and its tickets' wins are told then, the only time its draws are new.
TEST_F(GameTickets, AFileOfAnotherGameDroppedTellsThatGamesWins) {
    const Game& lotto649 = GameOf(GameId::Lotto649);
    ASSERT_EQ(AddTicket(HistoryDatabasePath(lotto649), *TicketGameFor(GameId::Lotto649),
                        SavedTicket{"Lotto 6/49", "Saturday", {5, 11, 19, 30, 41, 49}, "2025-11-01", "", ""})
                  .status,
              TicketSave::Status::Saved);
    testing::OfficialFile file = testing::WholeLifeFile(lotto649, "2025-10-29");
    file.text += testing::OfficialRow(lotto649, file.draws, 0, {5, 11, 19, 30, 41, 49, 2});
    const testing::TempDir dir;
    const std::string path = dir.File("results.csv");
    std::ofstream(path, std::ios::binary) << file.text;

    Harness h;  // Lotto Super 7 shown
    for (int round = 0; round < 2; ++round) {
        h.dialogs.confirmations = {true};
        testing::Drop(h, {QUrl::fromLocalFile(QString::fromStdString(path))});
    }
    EXPECT_EQ(h.state.history.gameId, GameId::Super7);
    ASSERT_EQ(h.dialogs.messages.size(), 2u);
    EXPECT_NE(h.dialogs.messages[0].find("The draws of Lotto 6/49 have been imported"), std::string::npos);
    ASSERT_EQ(h.dialogs.informed.size(), 1u) << "the second drop brings nothing new";
    EXPECT_EQ(h.dialogs.informed[0],
              "Morvane: Your saved tickets won once on the new draws:\n\n'Saturday', line 1: 6/6 jackpot on Saturday 2025-11-01");
}

// My tickets' Numbers column: a line, a play's few lines whole, a wheel's
// many lines by the numbers they are made of.
TEST(TicketTableModel, ShowsAPlaysLinesWholeAndAWheelByItsNumbers) {
    const std::vector<std::vector<int>> play{{1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11, 12, 13, 14}, {1, 3, 5, 7, 9, 11, 13}};
    std::vector<std::vector<int>> wheel = play;
    wheel.push_back({2, 4, 6, 8, 10, 12, 14});
    const std::vector<int> numbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    const std::pair<SavedTicket, const char*> cases[] = {
        {SavedTicket{"Lotto Max", "One", {3, 4, 24, 26, 28, 32, 33}, "2025-11-04", "", ""}, "3 4 24 26 28 32 33"},
        {SavedTicket{"Lotto Max", "Play", numbers, "2025-11-04", "", "", play},
         "1 2 3 4 5 6 7, 8 9 10 11 12 13 14, 1 3 5 7 9 11 13"},
        {SavedTicket{"Lotto Max", "Wheel", numbers, "2025-11-04", "", "", wheel},
         "4 lines of 1 2 3 4 5 6 7 8 9 10 11 12 13 14"},
    };
    for (const auto& [ticket, shown] : cases) EXPECT_EQ(TicketTableModel::NumbersCell(ticket).toStdString(), shown) << ticket.name;
}

// The notice's text: the wins on the main draws first, each with its line,
// category and date, then the MAXMILLIONS wins apart, whatever their order.
TEST(TicketWinsText, ListsEachWinAndTellsTheMaxmillionsWinsApart) {
    const TicketWin four{"Family", 0, 4, false, "4/7", 0, "1997-03-14"};
    const TicketWin jackpot{"Play", 0, 7, false, "7/7 jackpot", 3, "2025-09-05"};
    const TicketWin extra2{"Play", 0, 7, false, "", 2, "2025-09-05", 3};
    const TicketWin extra1{"Other", 0, 7, false, "", 0, "2025-09-09", 1};
    struct TextCase {
        GameId game;
        std::vector<TicketWin> wins;
        const char* text;
    };
    const TextCase cases[] = {
        {GameId::Super7, {four}, "Your saved tickets won once on the new draws:\n\n'Family', line 1: 4/7 on Friday 1997-03-14"},
        {GameId::Max, {extra2},
         "Your saved tickets won a MAXMILLIONS prize on the new draws:\n\n'Play', line 2: MAXMILLIONS draw 3 on Friday 2025-09-05"},
        {GameId::Max, {extra2, extra1},
         "Your saved tickets won 2 MAXMILLIONS prizes on the new draws:\n\n"
         "'Play', line 2: MAXMILLIONS draw 3 on Friday 2025-09-05\n'Other', line 1: MAXMILLIONS draw 1 on Tuesday 2025-09-09"},
        {GameId::Max, {extra2, jackpot, extra1},
         "Your saved tickets won once on the new draws:\n\n'Play', line 3: 7/7 jackpot on Friday 2025-09-05\n\n"
         "And 2 MAXMILLIONS prizes:\n\n"
         "'Play', line 2: MAXMILLIONS draw 3 on Friday 2025-09-05\n'Other', line 1: MAXMILLIONS draw 1 on Tuesday 2025-09-09"},
        {GameId::Max, {jackpot, extra1},
         "Your saved tickets won once on the new draws:\n\n'Play', line 3: 7/7 jackpot on Friday 2025-09-05\n\n"
         "And a MAXMILLIONS prize:\n\n'Other', line 1: MAXMILLIONS draw 1 on Tuesday 2025-09-09"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TicketWinsText(c.game, c.wins).toStdString(), c.text);
    }
}

// The first draw day of `id` on or after today, found day by day.
std::string NextDrawDay(GameId id) {
    const GameCalendar& calendar = GameCalendar::Of(id);
    int day = *ReadDayNumber(IsoDateToday());
    while (!calendar.IsDrawDay(day)) ++day;
    return IsoDateOfDayNumber(day);
}

TEST_F(GameTickets, MyTicketsOpensOnTheGameShownAndNamesIt) {
    for (const Game& game : Games()) {
        SCOPED_TRACE(game.name);
        Harness h(game.id);
        const QString title = QString::fromLatin1(game.title);
        ASSERT_TRUE(h.app->MainMenu().MenuItemEnabled(Menu::MyTickets));
        TicketsWindow* tickets = OpenTickets(h);
        ASSERT_NE(tickets, nullptr);
        EXPECT_EQ(tickets->windowTitle(), "My tickets: " + title);
        // The record counts the game's own categories.
        ASSERT_EQ(tickets->Categories()->rowCount(), static_cast<int>(game.categories.size()));
        for (int c = 0; c < tickets->Categories()->rowCount(); ++c)
            EXPECT_EQ(tickets->Categories()->verticalHeaderItem(c)->text(), QString::fromLatin1(game.categories[c].name));
        ASSERT_NE(OpenAddDialog(tickets), nullptr);
        // Its grid holds the game's widest range, and not one number more.
        EXPECT_NE(tickets->Editor()->NumberButton(game.MostNumbers()), nullptr);
        EXPECT_EQ(tickets->Editor()->NumberButton(game.MostNumbers() + 1), nullptr);
        tickets->Editor()->close();
        tickets->close();
        Harness::Settle();
    }
}

// A game still drawn starts a new ticket on its next draw day, and the
// dialog says so; Lotto Super 7, no longer drawn, on its first draw.
TEST_F(GameTickets, TheAddDialogStartsOnTheNextDrawOfAGameStillDrawnAndOnLottoSuper7sFirst) {
    const std::pair<GameId, std::string> cases[] = {
        {GameId::Max, NextDrawDay(GameId::Max)},
        {GameId::Lotto649, NextDrawDay(GameId::Lotto649)},
        {GameId::Super7, "1994-06-10"},
    };
    for (const auto& [id, first] : cases) {
        SCOPED_TRACE(GameOf(id).name);
        Harness h(id);
        TicketEditDialog* editor = OpenAddDialog(OpenTickets(h));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->findChild<QLineEdit*>("from")->text().toStdString(), first);
        const std::string weekday = DayNames[static_cast<std::size_t>(WeekdayOfDayNumber(*ReadDayNumber(first)))];
        const std::string said = editor->Span()->text().toStdString();
        const std::string standing = id == GameId::Super7 ? ": the first draw" : ": the next draw";
        EXPECT_NE(said.find("from " + weekday + " " + first + standing), std::string::npos) << said;
    }
}

// A Lotto Max play of three lines is one ticket: typed line by line, saved
// whole, shown with its lines; a 50 is refused as typed for a ticket of 2019-05-10.
TEST_F(GameTickets, AThreeLineLottoMaxPlayIsSavedAsOneTicket) {
    Harness h(GameId::Max);
    TicketsWindow* tickets = OpenTickets(h);
    TicketEditDialog* editor = OpenAddDialog(tickets);
    ASSERT_NE(editor, nullptr);
    editor->findChild<QLineEdit*>("name")->setText("Play");
    QLineEdit* from = editor->findChild<QLineEdit*>("from");
    from->setText("2019-05-10");
    QTest::keyClicks(editor->NumbersEdit(), "1 2 3 4 5 6 50");
    EXPECT_EQ(editor->NumbersEdit()->text(), "1 2 3 4 5 6 5") << "50 is not drawn on 2019-05-10: its 0 was refused";
    EXPECT_EQ(editor->Status()->text(), "5 stands twice");
    from->setText("2019-05-14");
    QTest::keyClicks(editor->NumbersEdit(), "0");
    EXPECT_EQ(editor->Status()->text(), "Ready to save.");
    QTest::mouseClick(editor->AddLineButton(), Qt::LeftButton);
    EXPECT_EQ(editor->NumbersEdit()->text(), "");
    EXPECT_EQ(editor->Status()->text(), "line 2: 7 more numbers");
    for (const int n : {8, 9, 10, 11, 12, 13, 14}) QTest::mouseClick(editor->NumberButton(n), Qt::LeftButton);
    EXPECT_FALSE(editor->NumberButton(1)->isChecked()) << "the grid shows the chosen line";
    QTest::mouseClick(editor->AddLineButton(), Qt::LeftButton);
    QTest::keyClicks(editor->NumbersEdit(), "44 45 46 47 48 49 50");
    // A line removed and typed again.
    QTest::mouseClick(editor->AddLineButton(), Qt::LeftButton);
    QTest::keyClicks(editor->NumbersEdit(), "1 2");
    EXPECT_EQ(editor->Status()->text(), "line 4: 5 more numbers");
    QTest::mouseClick(editor->RemoveLineButton(), Qt::LeftButton);
    EXPECT_EQ(editor->Lines()->count(), 3);
    EXPECT_EQ(editor->Status()->text(), "Ready to save: a ticket of 3 lines.");
    editor->Lines()->setCurrentRow(0);
    EXPECT_EQ(editor->NumbersEdit()->text(), "1 2 3 4 5 6 50");
    EXPECT_TRUE(editor->NumberButton(50)->isChecked());
    QTest::mouseClick(editor->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    Harness::Settle();

    const std::vector<SavedTicket> saved = SavedTickets(GameId::Max);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].game, "Lotto Max");
    EXPECT_EQ(saved[0].from, "2019-05-14");
    EXPECT_EQ(saved[0].lines, (std::vector<std::vector<int>>{
                                  {1, 2, 3, 4, 5, 6, 50}, {8, 9, 10, 11, 12, 13, 14}, {44, 45, 46, 47, 48, 49, 50}}));
    EXPECT_TRUE(SavedTickets(GameId::Super7).empty()) << "nothing went into another game's file";
    ASSERT_EQ(tickets->Model()->rowCount({}), 1);
    EXPECT_EQ(tickets->Model()->data(tickets->Model()->index(0, TicketTableModel::Numbers), Qt::DisplayRole).toString(),
              "1 2 3 4 5 6 50, 8 9 10 11 12 13 14, 44 45 46 47 48 49 50");
}

}  // namespace
}  // namespace morvane
