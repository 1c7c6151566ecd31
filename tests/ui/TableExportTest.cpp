// A Player window's tables copied, saved and printed: the selected cells as
// tab-separated text, the whole table as CSV in the order shown, and the
// table as a printed document.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextDocument>

#include "player/ChanceView.h"
#include "player/OddsView.h"
#include "player/PlayerCommands.h"
#include "player/PlayerWindow.h"
#include "player/TableExport.h"
#include "player/TicketsWindow.h"
#include "player/WheelsWindow.h"
#include "resources/CommandIds.h"
#include "support/ActiveHarness.h"
#include "support/PdfPages.h"
#include "support/TempDir.h"

namespace morvane {
namespace {

using testing::ActiveHarness;
using testing::TempDir;

// A small table: three columns, three rows, texts that CSV must quote.
struct Fixture {
    // Declared before the view, so it is destroyed after it: the view only points to the model and
    // does not own it.
    QStandardItemModel model{0, 3};
    QTableView view;
    Fixture() {
        model.setHorizontalHeaderLabels({"Number", "Range, 95%", "Note"});
        const QStringList rows[] = {{"9", "3 to 15", "plain"},
                                    {"10", "4 to 16", "say \"fair\""},
                                    {"11", "5 to 17", " padded"}};
        for (const QStringList& row : rows) {
            QList<QStandardItem*> items;
            for (const QString& text : row) items << new QStandardItem(text);
            // appendRow hands the items over to the model, which deletes them; nothing here may
            // free them.
            model.appendRow(items);
        }
        view.setModel(&model);
    }
    // The Select flag adds to what is already selected, so several calls build up one selection.
    void Select(int row, int column) {
        view.selectionModel()->select(model.index(row, column), QItemSelectionModel::Select);
    }
};

TEST(TableExport, CsvQuotesWhatItMustAndFollowsTheOrderShown) {
    Fixture t;
    t.view.verticalHeader()->hide();
    // A comma, a quote or a leading space puts a field in quotes, and quotes inside it are
    // doubled; the inner spaces of "3 to 15" do not. Each row, the last included, ends in CRLF.
    EXPECT_EQ(TableCsv(t.view).toStdString(),
              "Number,\"Range, 95%\",Note\r\n"
              "9,3 to 15,plain\r\n"
              "10,4 to 16,\"say \"\"fair\"\"\"\r\n"
              "11,5 to 17,\" padded\"\r\n");
    // Columns moved and hidden, rows sorted: the file is the table as it looks.
    t.view.horizontalHeader()->moveSection(2, 0);
    // Takes the model's column number, which the move above does not change: 1 is still "Range,
    // 95%". Of the shown order Note, Number, Range this leaves Note and Number.
    t.view.setColumnHidden(1, true);
    t.model.sort(0, Qt::DescendingOrder);  // by text: "9" after "11" and "10"
    EXPECT_EQ(TableCsv(t.view).toStdString(),
              "Note,Number\r\n"
              "plain,9\r\n"
              "\" padded\",11\r\n"
              "\"say \"\"fair\"\"\",10\r\n");
    // Rows with headers shown keep them first, under an empty heading.
    t.model.setVerticalHeaderLabels({"7/7", "6/7 + bonus", "3/7, free"});
    // The labels were set after the sort and belong to row positions, so "7/7" stands beside the 9
    // that is now on top. They are quoted by the same rule as the cells.
    t.view.verticalHeader()->show();
    EXPECT_EQ(TableCsv(t.view).toStdString(),
              ",Note,Number\r\n"
              "7/7,plain,9\r\n"
              "6/7 + bonus,\" padded\",11\r\n"
              "\"3/7, free\",\"say \"\"fair\"\"\",10\r\n");
}

TEST(TableExport, SelectedCellsAreTabSeparatedRowsWithGapsLeftEmpty) {
    struct Case {
        std::vector<std::pair<int, int>> cells;
        QString text;
    };
    // Only rows and columns that hold a selected cell count. In the third case row 1 and column 1
    // drop out, which leaves a 2 by 2 grid with two empty places: "9", tab, newline, tab, "
    // padded". Unlike in CSV, the leading space brings no quotes.
    const Case cases[] = {
        {{{0, 0}}, "9"},
        {{{0, 0}, {0, 1}, {1, 0}, {1, 1}}, "9\t3 to 15\n10\t4 to 16"},
        {{{0, 0}, {2, 2}}, "9\t\n\t padded"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        // A new table for each case, because Select would add to the selection of the case before.
        Fixture t;
        for (const auto& [row, column] : c.cells) t.Select(row, column);
        EXPECT_EQ(SelectedCellsText(t.view), c.text) << c.text.toStdString();
    }
}

TEST(TableExport, TheDocumentHoldsTheTitleHeadersAndCells) {
    Fixture t;
    QTextDocument document;
    // The angle brackets in the title must come out as text. Taken for markup, "<Lotto Max>" would
    // vanish from the document.
    FillTableDocument(document, t.view, QStringLiteral("Is it chance? <Lotto Max>"));
    const QString text = document.toPlainText();
    for (const char* expected : {"Is it chance? <Lotto Max>", "Range, 95%", "4 to 16", "say \"fair\"", "11"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << " not in " << text.toStdString();
    t.model.setVerticalHeaderLabels({"7/7", "6/7 + bonus", "3/7"});
    t.view.setColumnHidden(2, true);
    // Fills the document that already holds the first table. The check for "plain" fails if the
    // old contents stay, so filling must replace them as well as skip the hidden column.
    FillTableDocument(document, t.view, QStringLiteral("Odds"));
    EXPECT_TRUE(document.toPlainText().contains(QLatin1String("6/7 + bonus"))) << "the rows' headers were left out";
    EXPECT_FALSE(document.toPlainText().contains(QLatin1String("plain"))) << "a hidden column was printed";
}

// The keys in the Player window's table itself, as a user presses them.
struct PlayerTable : ::testing::Test {
    ActiveHarness h;
    PlayerWindow* window = nullptr;
    QTableView* table = nullptr;
    void SetUp() override {
        h.Menu(Menu::IsItChance);
        window = FindPlayerWindow(*h.app);
        ASSERT_NE(window, nullptr);
        QApplication::setActiveWindow(window);
        // Focus, and with it the shortcuts, needs an active window. A fatal failure in SetUp keeps
        // the test body from running, so the tests can use `window` and `table` without checking
        // them.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        table = window->Chance().Table();
        ASSERT_GT(table->model()->rowCount(), 40);
        table->setFocus();
    }
    // Sends the first key combination the platform binds to this standard key, always to the
    // table. A test that needs the focus elsewhere has to send its keys itself.
    void Press(QKeySequence::StandardKey key) {
        const QKeySequence keys(key);
        QTest::keyClick(table, Qt::Key(keys[0].key()), keys[0].keyboardModifiers());
    }
};

TEST_F(PlayerTable, CtrlCCopiesTheSelectedCells) {
    const QAbstractItemModel& m = *table->model();
    table->clearSelection();
    // The two corners span four cells, rows 2 and 3 by columns 0 and 1. The earlier clearSelection
    // keeps any cell selected on opening out of the copy.
    table->selectionModel()->select(QItemSelection(m.index(2, 0), m.index(3, 1)), QItemSelectionModel::Select);
    // Emptied first, so that text from an earlier copy cannot pass for this one.
    QApplication::clipboard()->clear();
    Press(QKeySequence::Copy);
    const QString expected = m.index(2, 0).data().toString() + "\t" + m.index(2, 1).data().toString() + "\n" +
                             m.index(3, 0).data().toString() + "\t" + m.index(3, 1).data().toString();
    EXPECT_EQ(QApplication::clipboard()->text(), expected);
    // Row 2 is the third row and must hold the number 3. This ties the comparison above to known
    // contents, as two empty texts would also be equal.
    EXPECT_EQ(m.index(2, 0).data().toString(), "3");
}

// Away from the tables the keys act on the open tab's table.
TEST_F(PlayerTable, ElsewhereInTheWindowTheKeysTakeTheTableShown) {
    const TempDir dir;
    struct Case {
        int tab;
        QWidget* focus;
        QTableView* table;
    };
    const Case cases[] = {{0, window->Chance().PeriodBox(), window->Chance().Table()},
                          {1, window->Odds().GameBox(), window->Odds().Table()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        // The tab has to be brought up before the focus is set, since a widget on a hidden page
        // cannot hold it.
        window->findChild<QTabWidget*>()->setCurrentIndex(c.tab);
        c.focus->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), c.focus);
        const std::string csv = dir.File("tab" + std::to_string(c.tab) + ".csv");
        // Queues the name that the save dialog will answer with. The key press must use it up, so
        // an empty list afterwards shows that a file was asked for.
        h.dialogs.saveFiles = {csv};
        QTest::keyClick(c.focus, Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(h.dialogs.saveFiles.empty()) << "Ctrl+S asked for no file";
        QFile file(QString::fromStdString(csv));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(file.readAll()), TableCsv(*c.table));
    }
    // Were the two tables the same, the loop could pass while saving one of them both times.
    EXPECT_NE(TableCsv(*window->Chance().Table()), TableCsv(*window->Odds().Table()));
}

TEST_F(PlayerTable, CtrlSSavesTheTableAsCsvAndCtrlPPrintsIt) {
    const TempDir dir;
    const std::string csv = dir.File("chance.csv");
    h.dialogs.saveFiles = {csv};
    Press(QKeySequence::Save);
    EXPECT_TRUE(h.dialogs.saveFiles.empty()) << "Ctrl+S asked for no file";
    QFile file(QString::fromStdString(csv));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString saved = QString::fromUtf8(file.readAll());
    EXPECT_EQ(saved, TableCsv(*table));
    // One line end for each row and one for the headings, which also means that no cell brings a
    // CRLF of its own.
    EXPECT_EQ(saved.count("\r\n"), table->model()->rowCount() + 1);
    EXPECT_TRUE(saved.startsWith("Number,")) << saved.left(80).toStdString();

    const std::string pdf = dir.File("chance.pdf");
    h.dialogs.printFiles = {pdf};
    Press(QKeySequence::Print);
    EXPECT_TRUE(h.dialogs.printFiles.empty()) << "Ctrl+P asked for no printer";
    QFile printed(QString::fromStdString(pdf));
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    const QByteArray bytes = printed.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    // The leading bytes only show that it is a PDF; the page count shows that something was laid
    // out in it.
    EXPECT_GE(testing::PdfPageCount(bytes), 1);
}

// Every table of the Player windows, My tickets and Wheels included.
TEST_F(PlayerTable, ARightClickOffersTheSameThree) {
    h.Menu(Menu::MyTickets);
    h.Menu(Menu::Wheels);
    std::vector<QTableView*> tables{window->Chance().Table(), window->Odds().Table()};
    // The windows declare no meta-object of their own, so findChild would
    // take either for the other: each is told by its C++ type.
    const auto open = [&](auto* typed) -> QWidget* {
        // The argument is a null pointer that is never read and serves only to carry the type:
        // decltype(typed) turns the cast into a test for TicketsWindow or WheelsWindow. The first
        // match among all the frame's descendants is taken, or null.
        for (QWidget* child : h.app->Frame().findChildren<QWidget*>())
            if (dynamic_cast<decltype(typed)>(child)) return child;
        return nullptr;
    };
    for (QWidget* w : {open(static_cast<TicketsWindow*>(nullptr)), open(static_cast<WheelsWindow*>(nullptr))}) {
        ASSERT_NE(w, nullptr);
        const QList<QTableView*> own = w->findChildren<QTableView*>();
        ASSERT_FALSE(own.isEmpty());
        tables.insert(tables.end(), own.begin(), own.end());
    }
    for (QTableView* t : tables) {
        SCOPED_TRACE(t->window()->windowTitle().toStdString());
        // Under this policy Qt builds the right-click menu from the widget's own actions, so
        // checking actions() below checks what the menu offers.
        EXPECT_EQ(t->contextMenuPolicy(), Qt::ActionsContextMenu);
        std::vector<QKeySequence> keys;
        for (const QAction* a : t->actions()) keys.push_back(a->shortcut());
        // Comparing whole lists fixes the order too: copy, save, print, and no fourth action.
        EXPECT_EQ(keys, (std::vector<QKeySequence>{QKeySequence::Copy, QKeySequence::Save, QKeySequence::Print}));
    }
}

}  // namespace
}  // namespace morvane
