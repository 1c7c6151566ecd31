// "My tickets": a ticket typed and saved with Enter, numbers refused as they
// are typed, the grid, the record of the selected ticket; and the wins of
// saved tickets told once after an entered draw or a dropped import.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QUrl>
#include <fstream>

#include "app/StartUp.h"
#include "history/HistoryDatabase.h"
#include "history/IsoDates.h"
#include "history/TicketStore.h"
#include "player/TicketEditDialog.h"
#include "player/TicketTableModel.h"
#include "player/TicketsWindow.h"
#include "resources/CommandIds.h"
#include "support/Drops.h"
#include "support/EntryHelpers.h"
#include "support/Harness.h"
#include "support/TempDir.h"

namespace morvane {
namespace {

using testing::Harness;

TicketsWindow* OpenTickets(Harness& h) {
    h.Menu(Menu::MyTickets);
    // Looked up among the frame's children. A null result is reported here and still returned, so
    // callers assert on it before use.
    auto* window = h.app->Frame().findChild<TicketsWindow*>();
    EXPECT_NE(window, nullptr);
    return window;
}

std::vector<SavedTicket> SavedTickets() { return ReadHistoryDatabase(HistoryDatabasePath(), GameId::Super7).tickets; }

TEST(TicketsWindow, TypedNumbersAndEnterSaveTheTicketAndA48IsRefusedWhereItIsTyped) {
    Harness h;
    TicketsWindow* window = OpenTickets(h);
    ASSERT_NE(window, nullptr);
    window->AddTicket();
    TicketEditDialog* editor = window->Editor();
    ASSERT_NE(editor, nullptr);
    QLineEdit* numbers = editor->NumbersEdit();
    QTest::keyClicks(numbers, "3 9 17 25 33 41 4");
    QTest::keyClicks(numbers, "8");
    EXPECT_EQ(numbers->text(), "3 9 17 25 33 41 4") << "the 8 of 48 was taken";
    EXPECT_EQ(editor->Status()->text(), "Ready to save.");
    QTest::keyClick(numbers, Qt::Key_Backspace);
    QTest::keyClicks(numbers, "47");
    EXPECT_TRUE(editor->NumberButton(47)->isChecked());
    QTest::keyClick(numbers, Qt::Key_Return);
    Harness::Settle();

    const std::vector<SavedTicket> saved = SavedTickets();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].name, "Ticket 1");
    EXPECT_EQ(saved[0].numbers, (std::vector<int>{3, 9, 17, 25, 33, 41, 47}));
    // Lotto Super 7 is no longer drawn: a new ticket plays its draws from the first.
    EXPECT_EQ(saved[0].from, "1994-06-10");
    EXPECT_EQ(window->Model()->rowCount({}), 1);
    EXPECT_TRUE(h.dialogs.messages.empty());
}

TEST(TicketsWindow, NumbersClickedOnTheGridAndTheRecordOfTheSelectedTicket) {
    Harness h;
    TicketsWindow* window = OpenTickets(h);
    ASSERT_NE(window, nullptr);
    window->AddTicket();
    TicketEditDialog* editor = window->Editor();
    editor->findChild<QLineEdit*>("name")->setText("Draw one");
    // A new ticket starts from today, as the first test shows, so the date is set back to let draw
    // 1 count for it.
    editor->findChild<QLineEdit*>("from")->setText("1994-06-10");
    // The first draw's numbers, clicked; an eighth cannot be taken.
    for (int n : {12, 16, 34, 38, 41, 45}) QTest::mouseClick(editor->NumberButton(n), Qt::LeftButton);
    EXPECT_EQ(editor->NumbersEdit()->text(), "12 16 34 38 41 45");
    EXPECT_EQ(editor->Status()->text(), "1 more number");
    QTest::mouseClick(editor->NumberButton(46), Qt::LeftButton);
    // With seven numbers chosen the other buttons are disabled, while the chosen ones can still be
    // clicked to take them back.
    EXPECT_FALSE(editor->NumberButton(1)->isEnabled());
    // Takes 12 out and puts it in again. It returns to the front of the text, so the numbers are
    // kept in rising order and not in the order of clicks.
    QTest::mouseClick(editor->NumberButton(12), Qt::LeftButton);
    QTest::mouseClick(editor->NumberButton(12), Qt::LeftButton);
    EXPECT_EQ(editor->NumbersEdit()->text(), "12 16 34 38 41 45 46");
    QTest::mouseClick(editor->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    Harness::Settle();
    ASSERT_EQ(SavedTickets().size(), 1u);

    // Draw 1 was the jackpot, a published result; the stand-ins are left out.
    EXPECT_EQ(window->Categories()->item(0, 0)->text(), "1");
    ASSERT_GE(window->WonDraws()->count(), 1);
    EXPECT_EQ(window->WonDraws()->item(0)->text(), "1994-06-10  draw 1  7/7 jackpot");
    EXPECT_EQ(window->BestMatch()->text(), "Best match: 7 of 7 on 1994-06-10");
    bool toldStandIns = false;
    for (QLabel* l : window->findChildren<QLabel*>()) toldStandIns = toldStandIns || l->text().contains("135 stand-in");
    EXPECT_TRUE(toldStandIns);

    // Removed once confirmed.
    h.dialogs.confirmations = {true};
    // The answer to the question is laid ready first, because RemoveSelected asks while it runs.
    window->RemoveSelected();
    EXPECT_TRUE(SavedTickets().empty());
    EXPECT_EQ(window->Model()->rowCount({}), 0);
}

// The dialog asks the same rule of a name as the command line: a format
// character is refused, named, and an accented name is saved and shown as typed.
TEST(TicketsWindow, ANameWithAFormatCharacterCannotBeSavedAndAnAccentedOneIsKeptAsTyped) {
    Harness h;
    TicketsWindow* window = OpenTickets(h);
    ASSERT_NE(window, nullptr);
    window->AddTicket();
    TicketEditDialog* editor = window->Editor();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor->NumbersEdit(), "3 9 17 25 33 41 47");
    QLineEdit* name = editor->findChild<QLineEdit*>("name");
    QPushButton* ok = editor->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    const std::pair<const char*, const char*> refused[] = {
        {"Fam\xE2\x80\xAEily", "a ticket's name cannot hold U+202E RIGHT-TO-LEFT OVERRIDE, a format character"},
        {"Fam\xE2\x80\x8Bily", "a ticket's name cannot hold U+200B ZERO WIDTH SPACE, a format character"},
    };
    for (const auto& [typed, problem] : refused) {
        name->setText(QString::fromUtf8(typed));
        EXPECT_EQ(editor->Status()->text().toStdString(), problem);
        EXPECT_FALSE(ok->isEnabled());
    }
    const std::string accented = "E\xCC\x81T\xC3\x89";  // É with a combining acute, then a precomposed É
    name->setText(QString::fromStdString(accented));
    EXPECT_EQ(editor->Status()->text(), "Ready to save.");
    ASSERT_TRUE(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
    Harness::Settle();
    const std::vector<SavedTicket> saved = SavedTickets();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].name, accented);
    EXPECT_EQ(window->Model()->data(window->Model()->index(0, 0), Qt::DisplayRole).toString().toStdString(), accented);
}

// A saved ticket that the next draw makes a winner, and one that it does not.
void SaveTickets() {
    // Stored straight in the database, without the window. The start date lies before the draws
    // the tests add, so these count for both tickets.
    for (const SavedTicket& t :
         {SavedTicket{"Lotto Super 7", "Family", {1, 2, 3, 4, 5, 6, 7}, "1997-03-01", "", ""},
          SavedTicket{"Lotto Super 7", "Other", {30, 31, 32, 33, 34, 35, 36}, "1997-03-01", "", ""}})
        ASSERT_EQ(AddTicket(HistoryDatabasePath(), LottoSuper7Game(), t).status, TicketSave::Status::Saved);
}

TEST(TicketWinsInTheWindow, AnEnteredDrawTellsTheWinningTicketsOnce) {
    Harness h;
    SaveTickets();
    testing::OpenEntry(h, 105);
    testing::EnterDraw(h, Draw{{1, 2, 3, 4, 5, 6, 7, 8}});
    h.Click(Button::SaveNewData);
    // Good news: an information box, not a warning.
    EXPECT_TRUE(h.dialogs.messages.empty());
    ASSERT_EQ(h.dialogs.informed.size(), 1u);
    EXPECT_EQ(h.dialogs.informed[0],
              "Morvane: Your saved tickets won once on the new draws:\n\n'Family', line 1: 7/7 jackpot on Friday 1997-03-07");
    // Saving the same draw again brings nothing new to tell.
    h.Click(Button::OpenSubScreen);
    h.Click(Button::SaveNewData);
    EXPECT_EQ(h.dialogs.informed.size(), 1u);
    EXPECT_TRUE(h.dialogs.messages.empty());
}

TEST(TicketWinsInTheWindow, ADroppedImportTellsTheWinningTicketsOnce) {
    Harness h;
    SaveTickets();
    const testing::TempDir dir;
    std::string text = "draw,date,n1,n2,n3,n4,n5,n6,n7,bonus\n";
    for (int i = 0; i < 143; ++i) {
        text += std::to_string(i) + "," + IsoDateOfDraw(i);
        for (int p = 1; p <= 8; ++p) text += "," + std::to_string(h.state.history.DrawArchive[i][p]);
        text += "\n";
    }
    text += "143,1997-03-07,30,31,32,33,1,2,40,41\n144,1997-03-14,1,2,3,4,5,6,7,8\n";
    const std::string file = dir.File("results.csv");
    std::ofstream(file) << text;
    for (int round = 0; round < 2; ++round) {
        h.dialogs.confirmations = {true};
        ASSERT_TRUE(testing::Drop(h, {QUrl::fromLocalFile(QString::fromStdString(file))}));
    }
    EXPECT_EQ(h.dialogs.questions.size(), 2u);
    EXPECT_TRUE(h.dialogs.messages.empty());
    ASSERT_EQ(h.dialogs.informed.size(), 1u) << "the second drop brings nothing new";
    EXPECT_EQ(h.dialogs.informed[0], "Morvane: Your saved tickets won 2 times on the new draws:\n\n"
                                     "'Family', line 1: 7/7 jackpot on Friday 1997-03-14\n"
                                     "'Other', line 1: 4/7 on Friday 1997-03-07");
}

}  // namespace
}  // namespace morvane
