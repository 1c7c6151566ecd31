// "Wheels": nine numbers picked with the keyboard, 3 if 5, the lines shown
// and proven, saved as one ticket of those lines; a long search stopped by
// Cancel within a second; numbers that make no wheel refused before a run.
#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <chrono>

#include "app/StartUp.h"
#include "history/HistoryDatabase.h"
#include "history/IsoDates.h"
#include "history/TicketRules.h"
#include "player/WheelsWindow.h"
#include "resources/CommandIds.h"
#include "support/Harness.h"
#include "wheels/WheelProof.h"

namespace morvane {
namespace {

using testing::Harness;
using Clock = std::chrono::steady_clock;

WheelsWindow* OpenWheels(Harness& h) {
    h.Menu(Menu::Wheels);
    auto* window = h.app->Frame().findChild<WheelsWindow*>();
    EXPECT_NE(window, nullptr);
    return window;
}

// Lets queued progress and the end of the search arrive, for at most `limit`.
bool WaitForEnd(WheelsWindow& w, std::chrono::milliseconds limit) {
    const auto end = Clock::now() + limit;
    while (Clock::now() < end) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!w.Running()) return true;
    }
    // False means the search still ran at the limit; the cancel test counts on that answer.
    return false;
}

void Pick(WheelsWindow& w, std::initializer_list<int> numbers) {
    for (const int n : numbers) {
        w.NumberButton(n)->setFocus();
        // Space toggles a button that has the focus, so picking the same number twice would take
        // it back.
        QTest::keyClick(w.NumberButton(n), Qt::Key_Space);
    }
}

TEST(WheelsWindow, NinePickedNumbersThreeIfFiveGiveProvenLinesThatSaveAsOneTicket) {
    Harness h;
    WheelsWindow* w = OpenWheels(h);
    ASSERT_NE(w, nullptr);
    const std::vector<int> picked{3, 5, 8, 13, 21, 34, 40, 44, 47};
    for (const int n : picked) {
        EXPECT_EQ(w->NumberButton(n)->focusPolicy() & Qt::TabFocus, Qt::TabFocus) << n << " is out of the keyboard's reach";
        w->NumberButton(n)->setFocus();
        QTest::keyClick(w->NumberButton(n), Qt::Key_Space);
    }
    EXPECT_TRUE(w->NumberButton(47)->isChecked());
    EXPECT_FALSE(w->NumberButton(46)->isChecked());
    w->Drawn()->setValue(5);
    w->Matches()->setValue(3);
    w->Seconds()->setValue(0.5);
    ASSERT_TRUE(w->Run()) << w->Status()->text().toStdString();
    EXPECT_FALSE(w->RunButton()->isEnabled());
    EXPECT_TRUE(w->CancelButton()->isEnabled());
    ASSERT_TRUE(WaitForEnd(*w, std::chrono::seconds(10)));
    QCoreApplication::processEvents();
    ASSERT_TRUE(w->Wheel().has_value()) << w->Status()->text().toStdString();

    const BuiltWheel& wheel = *w->Wheel();
    EXPECT_EQ(wheel.request.numbers, picked);
    EXPECT_EQ(wheel.request.shape.matches, 3);
    EXPECT_EQ(wheel.request.shape.drawn, 5);
    // The table shows the lines as they are, and they hold the guarantee.
    Lines shown;
    ASSERT_EQ(w->LinesTable()->rowCount(), static_cast<int>(wheel.search.lines.size()));
    for (int row = 0; row < w->LinesTable()->rowCount(); ++row) {
        Line line = 0;
        for (int c = 0; c < 7; ++c) {
            const int n = w->LinesTable()->item(row, c)->text().toInt();
            const auto place = std::find(picked.begin(), picked.end(), n);
            ASSERT_NE(place, picked.end()) << n << " was not picked";
            line |= Bit(static_cast<int>(place - picked.begin()));
        }
        shown.push_back(line);
    }
    EXPECT_TRUE(ProveWheel(wheel.request.shape, shown).Holds());
    EXPECT_EQ(w->Progress()->value(), w->Progress()->maximum());
    EXPECT_TRUE(w->SaveButton()->isEnabled());

    h.dialogs.texts = {std::string("Nine")};
    QTest::mouseClick(w->SaveButton(), Qt::LeftButton);
    const std::vector<SavedTicket> saved = ReadHistoryDatabase(HistoryDatabasePath(), GameId::Super7).tickets;
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].name, "Nine");
    EXPECT_EQ(saved[0].numbers, picked);
    ASSERT_EQ(saved[0].lines.size(), shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(saved[0].lines[i], NumbersOf(shown[i], picked));
    // The name is taken now: a second save is refused and says so.
    h.dialogs.texts = {std::string("Nine")};
    w->Save();
    EXPECT_EQ(ReadHistoryDatabase(HistoryDatabasePath(), GameId::Super7).tickets.size(), 1u);
    ASSERT_FALSE(h.dialogs.messages.empty());
    EXPECT_NE(h.dialogs.messages.back().find("'Nine' is saved already"), std::string::npos) << h.dialogs.messages.back();
    // A name holding a right-to-left override is refused by the rule the command line keeps.
    h.dialogs.texts = {std::string("Nine\xE2\x80\xAE")};
    w->Save();
    EXPECT_EQ(ReadHistoryDatabase(HistoryDatabasePath(), GameId::Super7).tickets.size(), 1u);
    EXPECT_EQ(h.dialogs.messages.back(),
              "Morvane: The wheel was not saved: a ticket's name cannot hold U+202E RIGHT-TO-LEFT OVERRIDE, a format character.");
}

// Runs a search of `t` if `m` on the numbers 1..numbers with ten minutes
// allowed, lets it work for `before`, and cancels it: it must stop within a
// second and show the wheel found by then, proven.
std::optional<BuiltWheel> CancelledWheel(Harness& h, int numbers, int t, int m, std::chrono::milliseconds before) {
    WheelsWindow* w = OpenWheels(h);
    EXPECT_NE(w, nullptr);
    for (int n = 1; n <= numbers; ++n) w->NumberButton(n)->setChecked(true);
    w->Drawn()->setValue(m);
    w->Matches()->setValue(t);
    w->Seconds()->setValue(600);
    EXPECT_TRUE(w->Run()) << w->Status()->text().toStdString();
    EXPECT_FALSE(WaitForEnd(*w, before)) << "the search ended before it was cancelled";
    const auto asked = Clock::now();
    QTest::mouseClick(w->CancelButton(), Qt::LeftButton);
    EXPECT_TRUE(WaitForEnd(*w, std::chrono::seconds(5)));
    // Under the sanitizers the clock measures the sanitizers; the plain build holds the second.
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(Clock::now() - asked, std::chrono::seconds(1));
#endif
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->RunButton()->isEnabled());
    EXPECT_TRUE(w->Wheel().has_value());
    if (!w->Wheel()) return std::nullopt;
    EXPECT_TRUE(w->Wheel()->search.cancelled);
    EXPECT_TRUE(w->Wheel()->proof.Holds());
    return w->Wheel();
}

TEST(WheelsWindow, CancelStopsALongSearchWithinASecond) {
    Harness h;
    CancelledWheel(h, 20, 5, 5, std::chrono::milliseconds(300));
}

TEST(WheelsWindow, CancelStopsTheGreedyStartOfThirtyNumbersWithinASecond) {
    // 3 if 7 on 30 numbers: the greedy start alone takes over a second.
    Harness h;
    const std::optional<BuiltWheel> wheel = CancelledWheel(h, 30, 3, 7, std::chrono::milliseconds(100));
    ASSERT_TRUE(wheel.has_value());
    EXPECT_EQ(wheel->search.rounds, 0);
    EXPECT_EQ(wheel->proof.drawnSets, 2035800u);
}

TEST(WheelsWindow, PicksThatMakeNoWheelAreRefusedBeforeARun) {
    Harness h;
    WheelsWindow* w = OpenWheels(h);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->Run());
    EXPECT_NE(w->Status()->text().indexOf("8 to 30"), -1) << w->Status()->text().toStdString();
    // Seven is one below the least of 8, and the message must name the count that was picked.
    Pick(*w, {1, 2, 3, 4, 5, 6, 7});
    EXPECT_FALSE(w->Run());
    EXPECT_NE(w->Status()->text().indexOf("not 7"), -1) << w->Status()->text().toStdString();
    EXPECT_FALSE(w->Running());
    // M caps T: T if M never promises more matches than drawn numbers.
    w->Drawn()->setValue(4);
    // Drawn was set to 4 first, and that lowers the most that Matches takes; the 6 is then cut to
    // 4.
    w->Matches()->setValue(6);
    EXPECT_EQ(w->Matches()->value(), 4);
}

// Wheels opens on the game the main menu shows, names it, and makes lines
// of its count from its current range.
TEST(WheelsWindow, OpensOnTheGameShownAndNamesIt) {
    for (const Game& game : Games()) {
        SCOPED_TRACE(game.name);
        Harness h(game.id);
        ASSERT_TRUE(h.app->MainMenu().MenuItemEnabled(Menu::Wheels));
        WheelsWindow* w = OpenWheels(h);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Wheels: ") + QString::fromLatin1(game.title));
        EXPECT_EQ(w->LinesTable()->columnCount(), game.drawn);
        EXPECT_EQ(w->Drawn()->maximum(), game.drawn);
        EXPECT_TRUE(w->NumberButton(game.MostNumbers())->isEnabled());
        // Every game's wheel is over 8 to 30 numbers, as `morvane wheel` takes them.
        EXPECT_FALSE(w->Run());
        EXPECT_NE(w->Status()->text().indexOf("Pick 8 to 30 numbers"), -1) << w->Status()->text().toStdString();
        EXPECT_EQ(w->findChildren<QPushButton*>(QString(), Qt::FindChildrenRecursively).size() -
                      w->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly).size(),
                  game.MostNumbers())
            << "one button a number of the game";
        w->close();
        Harness::Settle();
    }
}

// Lotto 6/49's wheel: lines of six, saved as a ticket of that game.
TEST(WheelsWindow, ALotto649WheelIsOfLinesOfSixAndSavedInItsOwnFile) {
    for (const Game& game : Games()) testing::RemoveSavedHistory(game);
    Harness h(GameId::Lotto649);
    h.Menu(Menu::Wheels);
    auto* w = h.app->Frame().findChild<WheelsWindow*>();
    ASSERT_NE(w, nullptr);
    for (const int n : {2, 7, 11, 19, 23, 30, 38, 44, 49}) QTest::mouseClick(w->NumberButton(n), Qt::LeftButton);
    w->Drawn()->setValue(4);
    w->Matches()->setValue(3);
    w->Seconds()->setValue(0.3);
    ASSERT_TRUE(w->Run()) << w->Status()->text().toStdString();
    ASSERT_TRUE(WaitForEnd(*w, std::chrono::seconds(10)));
    QCoreApplication::processEvents();
    ASSERT_TRUE(w->Wheel().has_value()) << w->Status()->text().toStdString();
    const int lines = w->LinesTable()->rowCount();
    ASSERT_GT(lines, 1);
    for (int row = 0; row < lines; ++row) {
        ASSERT_NE(w->LinesTable()->item(row, 5), nullptr) << row;
        EXPECT_FALSE(w->LinesTable()->item(row, 5)->text().isEmpty());
    }
    h.dialogs.texts = {std::string("Nine")};
    w->Save();
    EXPECT_TRUE(h.dialogs.messages.empty()) << h.dialogs.messages.front();
    const std::vector<SavedTicket> saved = ReadHistoryDatabase(HistoryDatabasePath(GameOf(GameId::Lotto649)), GameId::Lotto649).tickets;
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].game, "Lotto 6/49");
    EXPECT_EQ(saved[0].from, DefaultFirstDate(*TicketGameFor(GameId::Lotto649), IsoDateToday()));
    ASSERT_EQ(static_cast<int>(saved[0].lines.size()), lines);
    for (const std::vector<int>& line : saved[0].lines) EXPECT_EQ(line.size(), 6u);
    EXPECT_TRUE(ReadHistoryDatabase(HistoryDatabasePath(), GameId::Super7).tickets.empty());
}

}  // namespace
}  // namespace morvane
