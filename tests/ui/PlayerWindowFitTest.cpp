// The player's window opens showing every column of its tables, fits the
// screen it is on, and comes back as the user left it; the numbers of the
// player's tables stand right-aligned.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QDoubleSpinBox>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <sys/stat.h>

#include <filesystem>

#include "player/ChanceView.h"
#include "player/OddsView.h"
#include "player/PlayerCommands.h"
#include "player/PlayerWindow.h"
#include "player/SortedTable.h"
#include "player/TicketTableModel.h"
#include "player/TicketsWindow.h"
#include "player/WheelsWindow.h"
#include "player/WindowFit.h"
#include "resources/CommandIds.h"
#include "history/HistoryDatabase.h"
#include "history/TicketStore.h"
#include "support/Harness.h"
#include "support/TempDir.h"

namespace morvane {
namespace {

using testing::Harness;

// The settings kept in a folder of the test's own, as XDG_CONFIG_HOME would
// put them, for the time of a test.
class KeptSettings : public ::testing::Test {
protected:
    // Runs before the test's body builds a Harness, which matters because QSettings::setPath has
    // no effect on QSettings objects that exist already.
    void SetUp() override { Use(QString::fromStdString(temp_.File("config"))); }
    // The paths are static in QSettings and would outlive the test, so they are pointed back for
    // the tests that follow.
    void TearDown() override { Use(qEnvironmentVariable("XDG_CONFIG_HOME")); }
    static void Use(const QString& home) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home);
    }
    // GoogleTest makes a new fixture object for each test, so two Harnesses in one test share this
    // folder while another test starts with its own.
    testing::TempDir temp_;
};

// Width and height are cut separately, each to the smaller of the wanted length and the available
// one less the frame: 1100 x 680 on 1024 x 1024 loses width and keeps its 680.
TEST(WindowFit, AWindowIsCutToTheScreenLessItsFrameAndNoMore) {
    const QSize frame = kWindowFrame;
    struct Case {
        QSize wanted, available, expected;
    } cases[] = {
        {{820, 680}, {1920, 1080}, {820, 680}},             // room enough
        {{1100, 680}, {1280, 1024}, {1100, 680}},           // a wide window on a 1,280 x 1,024 screen
        {{1100, 680}, {640, 512}, QSize(640, 512) - frame},  // the same screen at scale 2
        {{1100, 680}, {1024, 1024}, {1024 - frame.width(), 680}},   // too wide only
        {{820, 680}, {1920, 700}, {820, 700 - frame.height()}},     // too tall only
        {{820, 680}, QSize(820, 680) + frame, {820, 680}},          // just fits
    };
    for (const Case& c : cases) EXPECT_EQ(FitOnScreen(c.wanted, c.available), c.expected) << c.available.width();
    // At scale 2 every logical pixel is two: the window and its frame stay
    // within the 1,280 x 1,024 screen.
    const QSize atTwo = (FitOnScreen({1100, 680}, QSize(1280, 1024) / 2) + frame) * 2;
    // Half the screen is 640 x 512. The window is cut to that less the frame, and adding the frame
    // and doubling gives 1,280 x 1,024 again, so both bounds are met exactly.
    EXPECT_LE(atTwo.width(), 1280);
    EXPECT_LE(atTwo.height(), 1024);
}

// Whether every column of `table` shows whole within its viewport.
bool ColumnsShowWhole(const QTableView& table) {
    // The header's length is the sum of its columns' widths. The viewport leaves out a vertical
    // scroll bar, so a bar that appears counts against the columns.
    return table.horizontalHeader()->length() <= table.viewport()->width();
}

TEST_F(KeptSettings, ThePlayersWindowOpensShowingEveryColumnOfBothTables) {
    Harness h;
    h.Menu(Menu::IsItChance);
    PlayerWindow* w = FindPlayerWindow(*h.app);
    ASSERT_NE(w, nullptr);
    // One size has to serve both views, as the loop below resizes to it for each of them.
    const QSize whole = w->WholeTablesSize();
    EXPECT_GT(whole.width(), 820) << "the table of Is it chance? is wider than the old default";
    for (const PlayerView view : {PlayerView::Chance, PlayerView::Odds}) {
        w->Show(view);
        QTableView& table = view == PlayerView::Chance ? *w->Chance().Table() : *w->Odds().Table();
        // Set by hand, so the check is on WholeTablesSize itself, whatever size the window opened
        // at.
        w->resize(whole);
        Harness::Settle();
        EXPECT_TRUE(ColumnsShowWhole(table)) << table.horizontalHeader()->length() << " in " << table.viewport()->width();
        // The counterpart for the wider table: at 820 the same check must fail, which shows that
        // it can and that the extra width is needed.
        if (view == PlayerView::Chance) {
            w->resize(820, 680);
            Harness::Settle();
            EXPECT_FALSE(ColumnsShowWhole(table)) << "at 820 the last columns are cut";
        }
    }
}

TEST_F(KeptSettings, TheWindowsSizeSplitAndColumnsComeBackTheNextTime) {
    QSize size;
    QList<int> split;
    int gapWidth = 0;
    {
        Harness h;
        h.Menu(Menu::IsItChance);
        PlayerWindow* w = FindPlayerWindow(*h.app);
        ASSERT_NE(w, nullptr);
        Harness::Settle();
        w->resize(700, 500);
        Harness::Settle();
        QSplitter& s = *w->Chance().Split();
        const int both = s.sizes()[0] + s.sizes()[1];
        // A quarter and the rest, so that the total stays the same under integer division: 401
        // would give 100 and 301.
        s.setSizes({both / 4, both - both / 4});
        // Read back rather than computed, because QSplitter may adjust the sizes it is asked for,
        // to respect minimum sizes for one.
        split = s.sizes();
        w->Chance().Table()->horizontalHeader()->resizeSection(7, 150);
        gapWidth = 150;
        size = w->size();
        w->close();
    }
    const std::filesystem::path file = QSettings().fileName().toStdString();
    ASSERT_TRUE(std::filesystem::exists(file));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The mask drops the file type from st_mode and keeps the permission bits: only the owner may
    // read or write.
    EXPECT_EQ(st.st_mode & 07777, 0600u) << "kept through the private settings";

    Harness h;
    h.Menu(Menu::IsItChance);
    PlayerWindow* w = FindPlayerWindow(*h.app);
    ASSERT_NE(w, nullptr);
    Harness::Settle();
    EXPECT_EQ(w->size(), size);
    // Compared in pixels, so it also depends on the window having its old height or width back.
    EXPECT_EQ(w->Chance().Split()->sizes(), split);
    EXPECT_EQ(w->Chance().Table()->horizontalHeader()->sectionSize(7), gapWidth);
}

TEST(ColumnWidths, ASettingOfAnotherTableOrNotOfWidthsIsLeftAside) {
    QStandardItemModel model;
    QTableView table;
    SetUpSortedTable(table, model, {"a", "b", "c"});
    table.horizontalHeader()->resizeSection(0, 41);
    table.horizontalHeader()->resizeSection(1, 42);
    table.horizontalHeader()->resizeSection(2, 43);
    EXPECT_EQ(ColumnWidths(table), "41,42,43");
    // Too few, too many, not a number, empty and negative. A refusal is of the whole text:
    // "50,x,70" must not leave the first column at 50.
    for (const char* refused : {"50,60", "50,60,70,80", "50,x,70", "", "50,-1,70"}) {
        SetColumnWidths(table, refused);
        EXPECT_EQ(ColumnWidths(table), "41,42,43") << refused;
    }
    // A well-formed setting is taken, so the refusals above are not just a function that does
    // nothing.
    SetColumnWidths(table, "50,60,70");
    EXPECT_EQ(ColumnWidths(table), "50,60,70");
}

// A cell that shows a number alone: "17", "2.5", "1,234".
bool ShowsANumber(const QString& text) {
    // The anchors demand a number and nothing else, so "3 9 17", "< 0.0001" and "1997-03-01" do
    // not count. Commas are allowed without checking their places.
    static const QRegularExpression number(QStringLiteral("^-?[0-9][0-9,]*(\\.[0-9]+)?$"));
    return number.match(text).hasMatch();
}

// The cells of `model` that show a number and are not right-aligned.
QStringList LeftNumbers(const QAbstractItemModel& model) {
    QStringList left;
    for (int r = 0; r < model.rowCount(); ++r)
        for (int c = 0; c < model.columnCount(); ++c) {
            const QModelIndex i = model.index(r, c);
            if (!ShowsANumber(i.data().toString())) continue;
            // A cell that sets no alignment gives an invalid QVariant, whose toInt() is 0; it
            // lacks AlignRight and is therefore listed.
            const auto align = Qt::Alignment(i.data(Qt::TextAlignmentRole).toInt());
            if (!(align & Qt::AlignRight)) left.push_back(i.data().toString());
        }
    return left;
}

TEST(RightAligned, TheNumbersOfIsItChanceAndTheOddsStandRight) {
    Harness h;
    h.Menu(Menu::IsItChance);
    PlayerWindow* w = FindPlayerWindow(*h.app);
    ASSERT_NE(w, nullptr);
    for (const QAbstractItemModel* model : {w->Chance().Table()->model(), w->Odds().Table()->model()}) {
        // An empty model has no left-aligned numbers either, so without rows the next check would
        // prove nothing.
        ASSERT_GT(model->rowCount(), 0);
        EXPECT_EQ(LeftNumbers(*model), QStringList{});
    }
    QStandardItemModel plain;
    plain.appendRow(new QStandardItem(QStringLiteral("17")));
    EXPECT_EQ(LeftNumbers(plain), QStringList{"17"}) << "a number left as Qt puts it is found";
}

// A saved ticket of seven numbers, and a wheel's lines, for My tickets and Wheels.
void SaveATicket() {
    const SavedTicket t{"Lotto Super 7", "Family", {3, 9, 17, 25, 33, 41, 47}, "1997-03-01", "", ""};
    // A failed ASSERT here returns from this helper only, not from the calling test; there the
    // count of one row in the table stops it.
    ASSERT_EQ(AddTicket(HistoryDatabasePath(), LottoSuper7Game(), t).status, TicketSave::Status::Saved);
}

TEST_F(KeptSettings, MyTicketsShowsATicketsNumbersOnOneLineAndEveryCategoryWithoutAScrollBar) {
    Harness h;
    // Saved before the menu opens the window, which is then expected to list it.
    SaveATicket();
    h.Menu(Menu::MyTickets);
    auto* w = h.app->Frame().findChild<TicketsWindow*>();
    ASSERT_NE(w, nullptr);
    Harness::Settle();
    QTableView& tickets = *w->Table();
    ASSERT_EQ(tickets.model()->rowCount(), 1);
    const QString numbers = tickets.model()->index(0, TicketTableModel::Numbers).data().toString();
    EXPECT_EQ(numbers, QStringLiteral("3 9 17 25 33 41 47"));
    EXPECT_GE(tickets.columnWidth(TicketTableModel::Numbers), tickets.fontMetrics().horizontalAdvance(numbers))
        << "the column holds the numbers whole";
    EXPECT_FALSE(tickets.wordWrap());

    QTableWidget& categories = *w->Categories();
    EXPECT_EQ(categories.rowCount(), 7);
    // A maximum of 0 means there is nothing to scroll; the next line checks the same from the last
    // row's place.
    EXPECT_EQ(categories.verticalScrollBar()->maximum(), 0) << "every category shows";
    EXPECT_LE(categories.visualRect(categories.model()->index(6, 0)).bottom(), categories.viewport()->height());
    EXPECT_EQ(LeftNumbers(*categories.model()), QStringList{});
    EXPECT_EQ(LeftNumbers(*tickets.model()), QStringList{});
    // Its size comes back the next time it opens.
    w->resize(700, 560);
    // QPointer turns null when the window is destroyed. Without that check findChild could return
    // the old window, still 700 x 560, and the size would say nothing about the settings.
    const QPointer<TicketsWindow> closed = w;
    w->reject();
    Harness::Settle();
    ASSERT_TRUE(closed.isNull()) << "the window went when it closed";
    h.Menu(Menu::MyTickets);
    auto* again = h.app->Frame().findChild<TicketsWindow*>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->size(), QSize(700, 560));
}

TEST_F(KeptSettings, AWheelsLinesStandRightAndItsSizeComesBack) {
    Harness h;
    h.Menu(Menu::Wheels);
    auto* w = h.app->Frame().findChild<WheelsWindow*>();
    ASSERT_NE(w, nullptr);
    for (int n = 1; n <= 9; ++n) w->NumberButton(n)->setChecked(true);
    w->Seconds()->setValue(0.5);
    ASSERT_TRUE(w->Run());
    // Waits at most about ten seconds, 1000 times 10 ms. qWait keeps the event loop running, so
    // the window can go on working, and the loop ends early once the run is over.
    for (int i = 0; i < 1000 && w->Running(); ++i) QTest::qWait(10);
    ASSERT_FALSE(w->Running());
    ASSERT_GT(w->LinesTable()->rowCount(), 0);
    EXPECT_EQ(LeftNumbers(*w->LinesTable()->model()), QStringList{});
    // A size set by the test, read back below from the window the menu opens after this one is
    // rejected.
    w->resize(600, 650);
    w->reject();
    Harness::Settle();
    h.Menu(Menu::Wheels);
    auto* again = h.app->Frame().findChild<WheelsWindow*>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->size(), QSize(600, 650));
}

}  // namespace
}  // namespace morvane
