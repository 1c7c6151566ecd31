// The player's window: opened from the main menu's "Player" menu, its two
// views worked out from the history and the game table, sorted by value,
// reached by the keyboard, and its texts translatable.
#include <gtest/gtest.h>

#include <QAreaSeries>
#include <QBarSet>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTranslator>

#include "history/Game.h"
#include "player/ChanceView.h"
#include "player/CountsChart.h"
#include "player/OddsView.h"
#include "player/PlayerCommands.h"
#include "player/PlayerWindow.h"
#include "player/SortedTable.h"
#include "resources/MenuResource.h"
#include "support/ActiveHarness.h"
#include "support/DrawFixtures.h"

namespace morvane {
namespace {

using testing::ActiveHarness;
using testing::Harness;

// Rows count in the model's present order, which sorting the table changes. The item is
// dereferenced unchecked, so the row and column must exist; the tests assert the row count first
// where they rely on fixed rows.
QString Cell(const QStandardItemModel& m, int row, int column) {
    return m.item(row, column)->text();
}

// Looks a column up by its header text, so that the tests keep working when columns are moved.
int HeaderColumn(const QStandardItemModel& m, const QString& name) {
    for (int c = 0; c < m.columnCount(); ++c)
        if (m.horizontalHeaderItem(c)->text() == name) return c;
    // This failure does not stop the test: the caller goes on with column 0, and later mismatches
    // may only be consequences of the missing name.
    ADD_FAILURE() << "no column " << name.toStdString();
    return 0;
}

TEST(PlayerMenu, BesideAboutAndHelpOnTheMainMenuOnly) {
    const MenuResource* menu = FindMenu("menum", {47, GameTitles()});
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->popups.size(), 5u);
    EXPECT_STREQ(menu->popups[0].text, "About");
    EXPECT_STREQ(menu->popups[1].text, "&Game");
    EXPECT_STREQ(menu->popups[2].text, "&Player");
    EXPECT_STREQ(menu->popups[3].text, "&Language");
    EXPECT_STREQ(menu->popups[4].text, "Help");
    // After the saved tickets and the wheels, the two views of the player's window.
    const std::vector<MenuItem>& player = menu->popups[2].items;
    ASSERT_EQ(player.size(), 4u);
    EXPECT_EQ(player[0].command, Menu::MyTickets);
    EXPECT_EQ(player[1].command, Menu::Wheels);
    EXPECT_STREQ(player[2].text, "&Is it chance?");
    EXPECT_EQ(player[2].command, Menu::IsItChance);
    EXPECT_STREQ(player[3].text, "&Odds");
    EXPECT_EQ(player[3].command, Menu::Odds);
    Harness h;
    h.Click(Button::OpenFrequencyAnalyzer);
    EXPECT_FALSE(h.Top().HasMenuItem(Menu::IsItChance));
    h.Menu(Menu::IsItChance);  // not on the screen's menu: nothing opens
    EXPECT_EQ(FindPlayerWindow(*h.app), nullptr);
}

TEST(PlayerWindow, OneWindowOpenedOnTheViewItsItemNames) {
    ActiveHarness h;
    h.Menu(Menu::IsItChance);
    PlayerWindow* w = FindPlayerWindow(*h.app);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Shown(), PlayerView::Chance);
    EXPECT_EQ(h.state.ScreenState, Screen::MainMenu) << "the painted screens are left as they are";
    h.Menu(Menu::Odds);
    // The second command must switch the view of the existing window, not make another one.
    EXPECT_EQ(FindPlayerWindow(*h.app), w);
    EXPECT_EQ(w->Shown(), PlayerView::Odds);
    // Resizable, unlike the painted screens.
    EXPECT_LT(w->minimumWidth(), w->maximumWidth());
    w->resize(700, 600);
    EXPECT_EQ(w->size(), QSize(700, 600));
    w->resize(1200, 900);
    EXPECT_EQ(w->size(), QSize(1200, 900));
    // It goes with the program.
    h.app->Frame().close();
    // The pointer is used after the close, so the test relies on the window being hidden, not
    // destroyed, when the main frame closes.
    EXPECT_FALSE(w->isVisible());
}

TEST(ChanceView, TheHistoryAgainstAFairDraw) {
    Harness h;
    ChanceView view(h.state.history);
    QStandardItemModel& m = *view.Model();
    ASSERT_EQ(m.rowCount(), 47);
    EXPECT_EQ(view.Result().draws, 143);
    EXPECT_EQ(view.Verdict()->text().toStdString(), view.Result().verdict);
    EXPECT_TRUE(view.Verdict()->text().startsWith(QStringLiteral("These 143 draws")));
    const int drawn = HeaderColumn(m, QStringLiteral("Drawn"));
    const int expected = HeaderColumn(m, QStringLiteral("Expected"));
    const int range = HeaderColumn(m, QStringLiteral("Fair range (95%)"));
    for (int r = 0; r < m.rowCount(); ++r) {
        // Row r matches entry r of the result because the table has not been sorted by another
        // column yet.
        const NumberChance& c = view.Result().numbers[static_cast<std::size_t>(r)];
        EXPECT_EQ(Cell(m, r, 0).toInt(), c.number);
        EXPECT_EQ(Cell(m, r, drawn).toInt(), c.count);
        // Seven numbers are drawn from 47, so each is expected 143 * 7 / 47 = 21.298 times, shown
        // with one decimal. It is the same for every number.
        EXPECT_EQ(Cell(m, r, expected), QStringLiteral("21.3"));
        EXPECT_EQ(Cell(m, r, range), QStringLiteral("%1 to %2").arg(c.low).arg(c.high));
    }
    // The period and the bonus are chosen; the test follows.
    view.PeriodBox()->setCurrentIndex(view.PeriodBox()->findData(2));
    EXPECT_EQ(view.Result().draws, 52);
    view.BonusBox()->setChecked(true);
    // With the bonus counted, each draw gives eight numbers: 52 * 8 / 47 = 8.85, shown as 8.9. Row
    // 0 will do, as the value does not depend on the number.
    EXPECT_EQ(Cell(m, 0, expected), QString::number(52 * 8 / 47.0, 'f', 1));
    EXPECT_TRUE(view.Verdict()->text().contains(QStringLiteral("52 draws")));
}

// Sorting goes by the value: 9 before 10, p-values as numbers.
TEST(ChanceView, SortsByValue) {
    Harness h;
    ChanceView view(h.state.history);
    QStandardItemModel& m = *view.Model();
    const int drawn = HeaderColumn(m, QStringLiteral("Drawn"));
    view.Table()->sortByColumn(drawn, Qt::DescendingOrder);
    int most = 0;
    for (const NumberChance& c : view.Result().numbers) most = std::max(most, c.count);
    // The maximum is taken from the result itself, so a table that is ordered but lacks the top
    // count would still fail.
    EXPECT_EQ(Cell(m, 0, drawn).toInt(), most);
    for (int r = 1; r < m.rowCount(); ++r)
        EXPECT_GE(Cell(m, r - 1, drawn).toInt(), Cell(m, r, drawn).toInt());
    view.Table()->sortByColumn(0, Qt::AscendingOrder);
    // Row 8 is the ninth row. Sorted as text, the numbers would run 1, 10, 11 and so on, and this
    // row would hold 17.
    EXPECT_EQ(Cell(m, 8, 0), QStringLiteral("9"));
    EXPECT_EQ(Cell(m, 9, 0), QStringLiteral("10"));
    const int p = HeaderColumn(m, QStringLiteral("p"));
    view.Table()->sortByColumn(p, Qt::AscendingOrder);
    for (int r = 1; r < m.rowCount(); ++r)
        EXPECT_LE(m.item(r - 1, p)->data(kSortRole).toDouble(),
                  m.item(r, p)->data(kSortRole).toDouble());
    // A new result keeps the order chosen.
    view.BonusBox()->setChecked(true);
    for (int r = 1; r < m.rowCount(); ++r)
        EXPECT_LE(m.item(r - 1, p)->data(kSortRole).toDouble(),
                  m.item(r, p)->data(kSortRole).toDouble());
}

TEST(CountsChart, BarsWithinTheFairBand) {
    Harness h;
    ChanceView view(h.state.history);
    QChart* chart = view.Chart()->chart();
    QStackedBarSeries* bars = nullptr;
    QAreaSeries* band = nullptr;
    for (QAbstractSeries* s : chart->series()) {
        // The series are recognised by type, so the order in which the chart adds them does not
        // matter.
        if (auto* b = dynamic_cast<QStackedBarSeries*>(s)) bars = b;
        if (auto* a = dynamic_cast<QAreaSeries*>(s)) band = a;
    }
    ASSERT_NE(bars, nullptr);
    ASSERT_NE(band, nullptr);
    ASSERT_EQ(bars->barSets().size(), 2);
    const ChanceResult& r = view.Result();
    for (int i = 0; i < 47; ++i) {
        const NumberChance& c = r.numbers[static_cast<std::size_t>(i)];
        // Each count is split over two stacked sets: the second holds it when the number stands
        // out, the first otherwise. The unused one must be 0, so that the bar's full height is
        // still the count. Sets are indexed by the number itself, not by i.
        EXPECT_EQ(bars->barSets()[0]->at(c.number) + bars->barSets()[1]->at(c.number), c.count)
            << i;
        EXPECT_EQ(bars->barSets()[1]->at(c.number), c.standsOut ? c.count : 0) << i;
        // The band takes two points for each number, the first half a unit left of it: number 1
        // starts at point 0 with x = 0.5, number 2 at point 2 with x = 1.5. This puts the fair
        // range under the whole width of the bar.
        EXPECT_EQ(band->upperSeries()->at(2 * i).x(), c.number - 0.5);
        EXPECT_EQ(band->upperSeries()->at(2 * i).y(), c.high);
        EXPECT_EQ(band->lowerSeries()->at(2 * i).y(), c.low);
    }
    // Shown again, the chart holds one set of series, not two.
    view.BonusBox()->setChecked(true);
    // The bars and the band are two of the three series; adding without clearing first would give
    // six.
    EXPECT_EQ(chart->series().size(), 3);
}

// A draw saved while the window is open is counted when it is active again.
TEST(ChanceView, FollowsTheHistory) {
    ActiveHarness h;
    h.Menu(Menu::IsItChance);
    PlayerWindow* w = FindPlayerWindow(*h.app);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Chance().Result().draws, 143);
    std::vector<Draw> archive = h.state.history.DrawArchive;
    archive.push_back(testing::MakeDraw({1, 2, 3, 4, 5, 6, 7}, 8));
    // The history is assigned over in place, so the open window must read the new draws from the
    // same object. The test calls Refresh itself instead of activating the window again.
    h.state.history = HistoryFromArchive(archive);
    w->Chance().Refresh();
    EXPECT_EQ(w->Chance().Result().draws, 144);
}

TEST(OddsView, EachGameAndEra) {
    OddsView view;
    QStandardItemModel& m = *view.Model();
    EXPECT_EQ(view.GameBox()->count(), 3);
    EXPECT_EQ(view.GameBox()->currentText(), QStringLiteral("Lotto Super 7"));
    ASSERT_EQ(m.rowCount(), 7);
    EXPECT_EQ(Cell(m, 0, 0), QStringLiteral("7/7"));
    EXPECT_EQ(Cell(m, 0, 3), QStringLiteral("1 in 62,891,499"));
    EXPECT_EQ(Cell(m, 6, 3), QStringLiteral("1 in 21.85"));
    EXPECT_TRUE(view.Summary()->text().contains(QStringLiteral("1 in 17.66 a line")));
    view.GameBox()->setCurrentIndex(1);  // Lotto Max: its latest era first
    EXPECT_EQ(view.EraBox()->count(), 2);
    EXPECT_EQ(view.EraBox()->currentIndex(), 1);
    ASSERT_EQ(m.rowCount(), 9);
    EXPECT_EQ(Cell(m, 0, 4), QStringLiteral("1 in 33,294,800"));
    view.EraBox()->setCurrentIndex(0);
    ASSERT_EQ(m.rowCount(), 7);
    EXPECT_EQ(Cell(m, 0, 4), QStringLiteral("1 in 28,633,528"));
    view.GameBox()->setCurrentIndex(2);  // Lotto 6/49: three prize tables, the latest first
    EXPECT_EQ(view.EraBox()->count(), 3);
    ASSERT_EQ(m.rowCount(), 7);
    EXPECT_EQ(Cell(m, 1, 0), QStringLiteral("5/6 + bonus"));
    EXPECT_EQ(Cell(m, 1, 3), QStringLiteral("1 in 2,330,636"));
    EXPECT_EQ(Cell(m, 6, 0), QStringLiteral("2/6"));
    view.EraBox()->setCurrentIndex(0);
    ASSERT_EQ(m.rowCount(), 5);
    // By chance, rarest first.
    view.Table()->sortByColumn(2, Qt::AscendingOrder);
    EXPECT_EQ(Cell(m, 0, 0), QStringLiteral("6/6"));
    EXPECT_EQ(Cell(m, 4, 0), QStringLiteral("3/6"));
}

// A play of three lines: the summary gives its prizes on average and its
// chance of a prize, named so, and the table a column of each; a play of
// one line (Lotto 6/49) has neither apart from the line's figures.
TEST(OddsView, APlaysPrizesOnAverageAndItsChanceOfAPrize) {
    OddsView view;
    QStandardItemModel& m = *view.Model();
    const auto header = [&](int column) { return m.headerData(column, Qt::Horizontal).toString(); };
    const struct {
        int game, era;
        const char *line, *average, *chance;
        int rows;
    } cases[] = {{0, 0, "1 in 17.66", "1 in 5.89", "1 in 6.23", 7},
                 {1, 0, "1 in 19.80", "1 in 6.60", "1 in 6.95", 7},
                 {1, 1, "1 in 20.94", "1 in 6.98", "1 in 7.32", 9}};
    for (const auto& c : cases) {
        view.GameBox()->setCurrentIndex(c.game);
        view.EraBox()->setCurrentIndex(c.era);
        const QString summary = view.Summary()->text();
        EXPECT_TRUE(summary.contains(QStringLiteral("A play is 3 different lines. Any prize: %1 a line.")
                                         .arg(QLatin1String(c.line))))
            << summary.toStdString();
        EXPECT_TRUE(summary.contains(QStringLiteral("Prizes per play, on average: %1.").arg(QLatin1String(c.average))))
            << summary.toStdString();
        EXPECT_TRUE(
            summary.contains(QStringLiteral("Chance that a play wins a prize: %1.").arg(QLatin1String(c.chance))))
            << summary.toStdString();
        EXPECT_EQ(header(4), QStringLiteral("Per play, on average"));
        EXPECT_EQ(header(5), QStringLiteral("Chance, one play"));
        EXPECT_FALSE(view.Table()->isColumnHidden(5));
        ASSERT_EQ(m.rowCount(), c.rows);
        // The jackpot: no two lines of a play both win it, its chance is its
        // average; the last category, which two lines can both win, is rarer
        // than its average.
        EXPECT_EQ(Cell(m, 0, 5), Cell(m, 0, 4));
        EXPECT_LT(m.item(c.rows - 1, 5)->data(kSortRole).toDouble(), m.item(c.rows - 1, 4)->data(kSortRole).toDouble());
    }
    EXPECT_EQ(Cell(m, 8, 4), QStringLiteral("1 in 8.50"));  // Lotto Max 1..50, 3/7
    EXPECT_EQ(Cell(m, 8, 5), QStringLiteral("1 in 8.84"));
    view.GameBox()->setCurrentIndex(2);
    const QString summary = view.Summary()->text();
    EXPECT_TRUE(summary.contains(QStringLiteral("A play is one line.")));
    EXPECT_FALSE(summary.contains(QStringLiteral("per play")));
    EXPECT_FALSE(summary.contains(QStringLiteral("Chance that a play")));
    EXPECT_EQ(header(4), QStringLiteral("Odds, one play"));
    EXPECT_TRUE(view.Table()->isColumnHidden(5));
    // Back on a game of three lines, the column shows again.
    view.GameBox()->setCurrentIndex(0);
    EXPECT_FALSE(view.Table()->isColumnHidden(5));
}

// Tab goes round the choices and the table; the tabs have their keys;
// Escape closes the window.
TEST(PlayerWindow, KeyboardReachesEveryControl) {
    ActiveHarness h;
    h.Menu(Menu::IsItChance);
    PlayerWindow* w = FindPlayerWindow(*h.app);
    ASSERT_NE(w, nullptr);
    QApplication::setActiveWindow(w);
    // Keys are sent to the focus widget, which exists only while a window of the program is
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    ChanceView& chance = w->Chance();
    std::vector<QWidget*> reached;
    // Only the widgets reached are recorded, not their order, so controls can be rearranged
    // without breaking the test as long as twelve steps still reach all three.
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.push_back(QApplication::focusWidget());
    }
    auto reaches = [&](QWidget* widget) {
        return std::find(reached.begin(), reached.end(), widget) != reached.end();
    };
    EXPECT_TRUE(reaches(chance.PeriodBox()));
    EXPECT_TRUE(reaches(chance.BonusBox()));
    EXPECT_TRUE(reaches(chance.Table()));
    // Alt+B ticks the bonus box, as its mnemonic says (a button's click
    // shows for a moment before it acts).
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return chance.BonusBox()->isChecked(); }));
    // The result holds the unrounded value, so it is compared with the full quotient and not with
    // the cell's one decimal.
    EXPECT_EQ(chance.Result().numbers[0].expected, 143 * 8 / 47.0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(w->Shown(), PlayerView::Odds);
    // The mnemonic must move the focus into the game box, since the Down key below goes to
    // whatever has the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), w->Odds().GameBox());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(w->Odds().GameBox()->currentIndex(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

// Every text of the window is looked up through the translator.
class MarkingTranslator : public QTranslator {
public:
    // Puts the context before the source text, so "Odds" looked up in PlayerWindow becomes
    // "[PlayerWindow] Odds". A text that skips the lookup keeps no such mark and fails the prefix
    // checks.
    QString translate(const char* context, const char* source, const char*, int) const override {
        return QStringLiteral("[%1] %2").arg(QLatin1String(context), QLatin1String(source));
    }
    // No translation file is loaded, so the base class would call itself empty, which
    // installTranslator looks at.
    bool isEmpty() const override { return false; }
};

TEST(PlayerWindow, TextsGoThroughTheTranslator) {
    MarkingTranslator marking;
    // Installed before the window is built, because the texts are looked up during its
    // construction.
    QCoreApplication::installTranslator(&marking);
    Harness h;
    {
        PlayerWindow w(h.state.history, nullptr);
        EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral("[PlayerWindow]")));
        EXPECT_TRUE(w.Chance().Model()->horizontalHeaderItem(0)->text().startsWith(
            QStringLiteral("[ChanceView]")));
        EXPECT_TRUE(w.Chance().BonusBox()->text().startsWith(QStringLiteral("[ChanceView]")));
        EXPECT_TRUE(w.Odds().Model()->horizontalHeaderItem(0)->text().startsWith(
            QStringLiteral("[OddsView]")));
        EXPECT_TRUE(
            w.Chance().Chart()->chart()->title().startsWith(QStringLiteral("[CountsChart]")));
    }
    // Other tests compare the plain English texts, so the marking must not outlast this one. The
    // checks above are EXPECTs, which lets the test get here even when one fails.
    QCoreApplication::removeTranslator(&marking);
}

}  // namespace
}  // namespace morvane
