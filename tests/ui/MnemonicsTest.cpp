// The Alt key's letters: the main menu's Game and Player menus and every
// control of the player's windows have one, no two alike in one menu or one
// window; Alt+G opens the Game menu; and Tab leaves every table of those
// windows at once.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>
#include <QSet>
#include <algorithm>
#include <functional>
#include <map>

#include "framework/MainFrame.h"
#include "player/ChanceView.h"
#include "player/OddsView.h"
#include "player/PlayerCommands.h"
#include "player/PlayerWindow.h"
#include "player/TicketEditDialog.h"
#include "player/TicketsWindow.h"
#include "player/WheelsWindow.h"
#include "resources/CommandIds.h"
#include "support/ActiveHarness.h"

namespace morvane {
namespace {

using testing::ActiveHarness;

// The Alt key's letter a text marks, as Qt reads it; empty when none.
QKeySequence Letter(const QString& text) { return QKeySequence::mnemonic(text); }

// The texts of `texts` whose letter another of them marks too.
QStringList SharedLetters(const QStringList& texts) {
    std::map<QString, QStringList> by;
    for (const QString& t : texts)
        if (!Letter(t).isEmpty()) by[Letter(t).toString()].push_back(t);
    QStringList shared;
    for (const auto& [letter, holders] : by)
        if (holders.size() > 1) shared += holders;
    return shared;
}

TEST(Mnemonics, TwoTextsMarkingOneLetterAreFoundWhateverTheirCase) {
    EXPECT_TRUE(SharedLetters({"&Add", "&Remove", "C&lose"}).isEmpty());
    EXPECT_EQ(SharedLetters({"&Add", "&all", "&Remove"}), (QStringList{"&Add", "&all"}));
    EXPECT_TRUE(SharedLetters({"Add", "All"}).isEmpty()) << "no letter marked, none shared";
    EXPECT_TRUE(Letter("Fish && chips").isEmpty()) << "a doubled & marks nothing";
}

// What a window's controls mark: each button, each tab, each group's title
// and each label that names a control, of this window and not of one it opened.
struct WindowLetters {
    QStringList texts;
    QStringList unmarked;  // buttons and labels of a control showing words but no letter
};

WindowLetters LettersOf(QWidget& window) {
    WindowLetters w;
    const auto take = [&](const QString& text, bool mustMark) {
        if (text.isEmpty()) return;
        w.texts.push_back(text);
        if (mustMark && Letter(text).isEmpty()) w.unmarked.push_back(text);
    };
    const auto hasWords = [](const QString& t) {
        return std::any_of(t.begin(), t.end(), [](QChar c) { return c.isLetter(); });
    };
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (child->window() != &window) continue;
        if (auto* b = qobject_cast<QAbstractButton*>(child)) take(b->text(), hasWords(b->text()));
        if (auto* l = qobject_cast<QLabel*>(child); l && l->buddy()) take(l->text(), true);
        if (auto* g = qobject_cast<QGroupBox*>(child)) take(g->title(), false);
        if (auto* tabs = qobject_cast<QTabBar*>(child))
            for (int i = 0; i < tabs->count(); ++i) take(tabs->tabText(i), true);
    }
    return w;
}

// The controls of `window` that take typing or a choice and that no label
// names, so that no Alt key reaches them.
QStringList Unnamed(QWidget& window) {
    QSet<QWidget*> named;
    for (QLabel* l : window.findChildren<QLabel*>())
        if (l->buddy()) named.insert(l->buddy());
    QStringList unnamed;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (child->window() != &window) continue;
        const bool input = qobject_cast<QComboBox*>(child) || qobject_cast<QAbstractSpinBox*>(child) ||
                           qobject_cast<QLineEdit*>(child) || qobject_cast<QListWidget*>(child);
        if (input && !qobject_cast<QComboBox*>(child->parentWidget()) && !qobject_cast<QAbstractSpinBox*>(child->parentWidget()) &&
            !named.contains(child))
            unnamed.push_back(QString::fromLatin1(child->metaObject()->className()));
    }
    return unnamed;
}

// Each of the player's windows, opened as the main menu opens it.
struct PlayerWindowCase {
    const char* name;
    std::function<QWidget*(ActiveHarness&)> open;
};

const PlayerWindowCase kWindows[] = {
    {"Is it chance? and Odds",
     [](ActiveHarness& h) -> QWidget* {
         h.Menu(Menu::IsItChance);
         return FindPlayerWindow(*h.app);
     }},
    {"My tickets",
     [](ActiveHarness& h) -> QWidget* {
         h.Menu(Menu::MyTickets);
         return h.app->Frame().findChild<TicketsWindow*>();
     }},
    {"A ticket's dialog",
     [](ActiveHarness& h) -> QWidget* {
         h.Menu(Menu::MyTickets);
         auto* tickets = h.app->Frame().findChild<TicketsWindow*>();
         if (!tickets) return nullptr;
         tickets->AddTicket();
         return tickets->Editor();
     }},
    {"Wheels",
     [](ActiveHarness& h) -> QWidget* {
         h.Menu(Menu::Wheels);
         return h.app->Frame().findChild<WheelsWindow*>();
     }},
};

TEST(Mnemonics, EveryPlayerWindowMarksALetterOnEachControlNoTwoAlike) {
    for (const PlayerWindowCase& c : kWindows) {
        SCOPED_TRACE(c.name);
        ActiveHarness h;
        QWidget* window = c.open(h);
        ASSERT_NE(window, nullptr);
        const WindowLetters w = LettersOf(*window);
        EXPECT_GE(w.texts.size(), 4) << "the window's controls were found";
        EXPECT_EQ(SharedLetters(w.texts), QStringList{}) << w.texts.join(", ").toStdString();
        EXPECT_EQ(w.unmarked, QStringList{});
        EXPECT_EQ(Unnamed(*window), QStringList{});
    }
}

// The menus of the main menu's bar: in each, the letters marked are its own;
// Game, Player, File and Language, the program's own menus, mark one on every
// item. About and Help keep their texts as they were.
TEST(Mnemonics, EachMenuOfTheMainMenusBarMarksLettersOfItsOwn) {
    ActiveHarness h;
    const QMenuBar* bar = h.app->MainMenu().MenuBar();
    QStringList titles;
    int ours = 0;
    for (QAction* a : bar->actions()) {
        if (!a->menu()) continue;
        titles.push_back(a->text());
        SCOPED_TRACE(a->text().toStdString());
        QStringList items;
        for (QAction* item : a->menu()->actions())
            if (!item->isSeparator()) items.push_back(item->text());
        ASSERT_FALSE(items.isEmpty());
        EXPECT_EQ(SharedLetters(items), QStringList{});
        if (Letter(a->text()).isEmpty()) continue;
        ++ours;
        for (const QString& item : items) EXPECT_FALSE(Letter(item).isEmpty()) << item.toStdString();
    }
    EXPECT_EQ(titles, (QStringList{"About", "&Game", "&Player", "&File", "&Language", "Help"}));
    EXPECT_EQ(SharedLetters(titles), QStringList{});
    EXPECT_EQ(ours, 4);
}

TEST(Mnemonics, AltGOpensTheGameMenuAndAltPThePlayerMenu) {
    for (const auto& [key, title] : {std::pair{Qt::Key_G, "&Game"}, std::pair{Qt::Key_P, "&Player"}}) {
        ActiveHarness h;
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        QTest::keyClick(h.Focused(), key, Qt::AltModifier);
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(open, nullptr) << title;
        EXPECT_EQ(open->title(), QString::fromLatin1(title));
        open->close();
    }
}

// Tab from inside each table of a window goes on to another control at the
// first press, the table's cells left to the arrow keys; while it has the
// focus, the table shows it.
TEST(TabKey, LeavesEveryTableOfThePlayersWindowsAtOnePress) {
    int tables = 0;
    for (const PlayerWindowCase& c : kWindows) {
        SCOPED_TRACE(c.name);
        ActiveHarness h;
        QWidget* window = c.open(h);
        ASSERT_NE(window, nullptr);
        window->show();
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        auto* player = dynamic_cast<PlayerWindow*>(window);
        for (const PlayerView view : {PlayerView::Chance, PlayerView::Odds}) {
            if (player) player->Show(view);
            for (QAbstractItemView* table : window->findChildren<QAbstractItemView*>()) {
                if (!table->isVisible() || table->window() != window || qobject_cast<QHeaderView*>(table)) continue;
                ++tables;
                table->setFocus(Qt::OtherFocusReason);
                ASSERT_TRUE(table->hasFocus());
                if (table->model()->rowCount() > 0) table->setCurrentIndex(table->model()->index(0, 0));
                const QImage focused = table->grab().toImage();
                QTest::keyClick(table, Qt::Key_Tab);
                QWidget* now = QApplication::focusWidget();
                EXPECT_NE(now, table) << table->metaObject()->className();
                EXPECT_FALSE(now && table->isAncestorOf(now));
                // The focus showed as a frame round the table, gone with it.
                const QImage left = table->grab().toImage();
                const QPoint edge(0, focused.height() / 2);
                EXPECT_NE(focused.pixel(edge), left.pixel(edge)) << table->metaObject()->className();
            }
            if (!player) break;
        }
    }
    // Is it chance? and Odds; My tickets' tickets, categories and won draws; a ticket's lines; the wheel's lines.
    EXPECT_EQ(tables, 7);
}

// Each view of the player's window opens with the focus on its first choice,
// where the keyboard starts.
TEST(TabKey, EachViewOpensOnItsFirstChoice) {
    ActiveHarness h;
    h.Menu(Menu::IsItChance);
    PlayerWindow* w = FindPlayerWindow(*h.app);
    ASSERT_NE(w, nullptr);
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->Show(PlayerView::Odds);
    EXPECT_EQ(QApplication::focusWidget(), w->Odds().GameBox());
    w->Show(PlayerView::Chance);
    EXPECT_EQ(QApplication::focusWidget(), w->Chance().PeriodBox());
}

}  // namespace
}  // namespace morvane
