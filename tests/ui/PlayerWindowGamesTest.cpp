// The player's window follows the game the program shows: "Is it chance?"
// names its periods by the game's calendar, the Odds open on the game, and
// the title names it, also when the game changes while the window is open.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QStandardItemModel>

#include "app/GameCommands.h"
#include "player/ChanceView.h"
#include "player/OddsView.h"
#include "player/PlayerCommands.h"
#include "player/PlayerWindow.h"
#include "resources/CommandIds.h"
#include "support/DrawFixtures.h"
#include "support/Harness.h"

namespace morvane {
namespace {

using testing::Harness;

std::vector<std::string> PeriodTexts(const ChanceView& view) {
    std::vector<std::string> texts;
    for (int i = 0; i < view.PeriodBox()->count(); ++i)
        texts.push_back(view.PeriodBox()->itemText(i).toStdString());
    return texts;
}

// Lotto Super 7 draws once a week, so its periods are 104, 52, 26, 13 and 6
// draws; Lotto Max draws twice a week since 2019-05-14 and Lotto 6/49 since
// 1985, so theirs are twice as many, and 12 in six weeks.
TEST(ChanceViewPeriods, NamedByTheGamesCalendar) {
    const struct {
        GameId game;
        std::vector<std::string> periods;  // after "Every draw"
        int twoYears;
    } cases[] = {
        {GameId::Super7,
         {"Past 2 Years - 104 Draws", "Past Year - 52 Draws", "Past 6 Months - 26 Draws",
          "Past 3 Months - 13 Draws", "Past 6 Weeks - 6 Draws"},
         104},
        {GameId::Max,
         {"Past 2 Years - 208 Draws", "Past Year - 104 Draws", "Past 6 Months - 52 Draws",
          "Past 3 Months - 26 Draws", "Past 6 Weeks - 12 Draws"},
         208},
        {GameId::Lotto649,
         {"Past 2 Years - 208 Draws", "Past Year - 104 Draws", "Past 6 Months - 52 Draws",
          "Past 3 Months - 26 Draws", "Past 6 Weeks - 12 Draws"},
         208},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(GameOf(c.game).name);
        Harness h(c.game);
        ChanceView view(h.state.history);
        const std::size_t total = h.state.history.DrawArchive.size();
        std::vector<std::string> expected{"Every draw - " + std::to_string(total) + " Draws"};
        expected.insert(expected.end(), c.periods.begin(), c.periods.end());
        EXPECT_EQ(PeriodTexts(view), expected);
        // The two years tested are the draws the label counts, and the verdict says so.
        view.PeriodBox()->setCurrentIndex(view.PeriodBox()->findData(1));
        EXPECT_EQ(view.Result().draws, c.twoYears);
        EXPECT_TRUE(view.Verdict()->text().startsWith(
            QStringLiteral("These %1 draws").arg(c.twoYears)))
            << view.Verdict()->text().toStdString();
    }
}

// A history shorter than a period gives it the draws it has, as on the
// painted screens; a draw added is counted in the labels.
TEST(ChanceViewPeriods, FollowTheDrawsTheHistoryHolds) {
    Harness h(GameId::Max, testing::GameDraws::None);
    ChanceView view(h.state.history);
    EXPECT_EQ(PeriodTexts(view)[1], "Past 2 Years - 0 Draws");
    EXPECT_EQ(view.Result().verdict, "There are no draws to test.");
    h.state.history = testing::WholeLifeHistory(GameId::Max, "2009-11-06");  // seven Fridays
    view.Refresh();
    EXPECT_EQ(PeriodTexts(view)[0], "Every draw - 7 Draws");
    EXPECT_EQ(PeriodTexts(view)[1], "Past 2 Years - 7 Draws");
    EXPECT_EQ(PeriodTexts(view)[5], "Past 6 Weeks - 6 Draws");
    EXPECT_EQ(view.Result().draws, 7);
}

int HeaderColumn(const QStandardItemModel& m, const QString& name) {
    for (int c = 0; c < m.columnCount(); ++c)
        if (m.horizontalHeaderItem(c)->text() == name) return c;
    ADD_FAILURE() << "no column " << name.toStdString();
    return 0;
}

// The gap's raw chance is labelled raw; the chance of so long a gap is the
// adjusted one, and a gap that stands out says so. The note says what p is.
TEST(ChanceViewGaps, TheRawChanceBesideTheAdjustedOne) {
    std::vector<Draw> archive = testing::CyclicArchive(705);
    for (int i = 0; i < 60; ++i) {  // 47 left out of the last 60 draws
        auto n = [i](int k) { return (7 * i + k) % 46 + 1; };
        Draw d = testing::MakeDraw({n(0), n(1), n(2), n(3), n(4), n(5), n(6)}, (7 * i + 7) % 46 + 1);
        std::sort(d.values.begin(), d.values.begin() + 7);
        archive.push_back(d);
    }
    Harness h;
    h.UseHistory(HistoryFromArchive(archive));
    ChanceView view(h.state.history);
    const QStandardItemModel& m = *view.Model();
    const int raw = HeaderColumn(m, QStringLiteral("Raw gap chance"));
    const int adjusted = HeaderColumn(m, QStringLiteral("Chance of so long a gap"));
    const int standsOut = HeaderColumn(m, QStringLiteral("Stands out"));
    for (int r = 0; r < m.rowCount(); ++r) {
        const NumberChance& c = view.Result().numbers[static_cast<std::size_t>(r)];
        EXPECT_EQ(m.item(r, raw)->text().toStdString(), PValueText(c.gapChance)) << c.number;
        EXPECT_EQ(m.item(r, adjusted)->text().toStdString(), PValueText(c.gapAdjusted)) << c.number;
        EXPECT_EQ(m.item(r, standsOut)->text(), c.number == 47 ? QStringLiteral("long absent") : QString())
            << c.number;
    }
    EXPECT_EQ(m.item(46, raw)->text(), QStringLiteral("< 0.0001"));
    EXPECT_EQ(m.item(46, adjusted)->text(), QStringLiteral("0.003"));
    EXPECT_NE(view.Verdict()->text().indexOf(QStringLiteral("47, absent from the last 60 draws")), -1);
    bool defined = false;
    for (const QLabel* label : view.findChildren<QLabel*>())
        defined = defined || label->text().contains(QStringLiteral("the doubled smaller tail, capped at 1"));
    EXPECT_TRUE(defined);
}

// The window opens on the game the main menu shows: its odds, and its name
// in the title as the screens' captions carry it.
TEST(PlayerWindowGame, OpensOnTheGameShown) {
    const struct {
        GameId game;
        const char *title, *odds;
        int draws;
    } cases[] = {{GameId::Super7, "Morvane - Player", "Lotto Super 7", 143},
                 {GameId::Max, "Morvane - Player - Lotto Max", "Lotto Max", -1},
                 {GameId::Lotto649, "Morvane - Player - Lotto 6/49", "Lotto 6/49", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        auto h = c.game == GameId::Super7 ? std::make_unique<Harness>() : std::make_unique<Harness>(c.game);
        h->Menu(Menu::Odds);
        PlayerWindow* w = FindPlayerWindow(*h->app);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Shown(), PlayerView::Odds);
        EXPECT_EQ(w->windowTitle().toStdString(), c.title);
        EXPECT_EQ(w->Odds().GameBox()->currentText().toStdString(), c.odds);
        EXPECT_EQ(w->Odds().EraBox()->currentIndex(), w->Odds().EraBox()->count() - 1) << "its latest era";
        const int draws = c.draws < 0 ? static_cast<int>(h->state.history.DrawArchive.size()) : c.draws;
        EXPECT_EQ(w->Chance().Result().draws, draws);
        EXPECT_EQ(w->Chance().Result().numbers.size(), static_cast<std::size_t>(GameOf(c.game).MostNumbers()));
    }
}

// Open while the game changes, the window follows it; a choice of another
// game's odds made in the window is kept while the game stays the same,
// and the window opened again shows the game's own.
TEST(PlayerWindowGame, FollowsTheGameChosenWhileOpen) {
    Harness h;
    h.Menu(Menu::IsItChance);
    PlayerWindow* w = FindPlayerWindow(*h.app);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Morvane - Player"));
    EXPECT_EQ(w->Chance().Result().draws, 143);

    h.Menu(GameMenuItem(GameId::Lotto649));
    ASSERT_EQ(h.state.history.gameId, GameId::Lotto649);
    EXPECT_EQ(FindPlayerWindow(*h.app), w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Morvane - Player - Lotto 6/49"));
    EXPECT_EQ(w->Odds().GameBox()->currentText(), QStringLiteral("Lotto 6/49"));
    EXPECT_EQ(w->Chance().Result().draws, static_cast<int>(h.state.history.DrawArchive.size()));
    EXPECT_EQ(w->Chance().Result().numbers.size(), 49u);

    w->Odds().GameBox()->setCurrentIndex(w->Odds().GameBox()->findText(QStringLiteral("Lotto Max")));
    h.Menu(Menu::Odds);
    EXPECT_EQ(w->Odds().GameBox()->currentText(), QStringLiteral("Lotto Max")) << "the window's choice kept";
    w->close();
    h.Menu(Menu::Odds);
    EXPECT_EQ(w->Odds().GameBox()->currentText(), QStringLiteral("Lotto 6/49")) << "opened again on the game";

    h.Menu(GameMenuItem(GameId::Super7));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Morvane - Player"));
    EXPECT_EQ(w->Odds().GameBox()->currentText(), QStringLiteral("Lotto Super 7"));
    EXPECT_EQ(w->Chance().Result().draws, 143);
    EXPECT_EQ(w->Chance().Result().numbers.size(), 47u);
    EXPECT_EQ(PeriodTexts(w->Chance())[1], "Past 2 Years - 104 Draws");
}

}  // namespace
}  // namespace morvane
