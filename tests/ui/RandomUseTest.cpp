// Thousands of random button clicks, menu commands, mouse clicks, key
// presses and closes of the window, on whatever screens the program opens,
// on every game: Lotto Super 7 switching games by the Game menu, Lotto Max
// and Lotto 6/49 on their saved whole-life histories, and a game with no
// draws. After each step the screen state must name the screen shown and
// every selection must be in the shown game's range. A close that ends the
// program is followed by a restart that must read back exactly the history
// the program held, of the game it showed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>

#include "analyses/PatternGrid.h"
#include "app/GameCommands.h"
#include "app/GameSetting.h"
#include "app/MainMenuWindow.h"
#include "app/StartUp.h"
#include "entry/EntryRules.h"
#include "framework/LanguageDates.h"
#include "framework/MainFrame.h"
#include "framework/Translations.h"
#include "history/DateTexts.h"
#include "history/GameCalendar.h"
#include "history/HistoryDatabase.h"
#include "history/SaveDraw.h"
#include "resources/CommandIds.h"
#include "screens/analyses/ConjunctionAnalyzerScreen.h"
#include "screens/analyses/RandomSet.h"
#include "screens/entry/DrawEntryScreen.h"
#include "support/GameHistories.h"
#include "support/Harness.h"
#include "support/SuperSevenLayouts.h"
#include "text/FormatNumber.h"

namespace morvane {
namespace {

using testing::GameDraws;
using testing::Harness;

// Twice the length of each walk; the sanitizer build sets longer walks.
#ifndef RANDOM_USE_STEPS
#define RANDOM_USE_STEPS 6000
#endif
constexpr int kSteps = RANDOM_USE_STEPS;

constexpr std::array kGames{GameId::Super7, GameId::Max, GameId::Lotto649};

// The main menu's buttons of the screens that show the draws.
constexpr int kAnalysisButtons[] = {Button::OpenFrequencyAnalyzer,  Button::OpenRegressionAnalyzer,
                                    Button::OpenConjunctionAnalyzer, Button::OpenOverdueChart,
                                    Button::OpenFrequencyChartDate,  Button::OpenPatterns,
                                    Button::OpenSkippingHabit,       Button::OpenTrendGraphDate};

// The screens a game with no draws offers.
bool OpenWithoutDraws(Screen s) {
    return s == Screen::MainMenu || s == Screen::EntryDate || s == Screen::DrawEntry || s == Screen::RandomNumbers;
}

// The shape of the game as it is played now: its newest draw's era, or its
// last era before it has draws.
GameShape ShapeNow(const DrawHistory& h) {
    const Game& game = GameOf(h.gameId);
    return h.TotalDraws == 0 ? game.ShapeIn(game.eras.back()) : ShapeOfDraw(h, h.TotalDraws - 1);
}

// The draw's date as the window writes it in the language shown (a step may
// choose French in the Language menu), and with the draws counted.
std::string DateOfDraw(GameId game, int draw) {
    if (ShownLanguage() == Language::French) return LongDateText(DrawDate(game, draw)).toStdString();
    return DateText(DrawDate(game, draw));
}
std::string DateCountOfDraw(GameId game, int draw) {
    if (ShownLanguage() == Language::English) return DateCountText(DateOfDraw(game, draw), draw);
    const int draws = draw + 1;
    return QString::fromStdString(DateOfDraw(game, draw)).leftJustified(29).toStdString() + " (" +
           std::to_string(draws) + (draws == 1 ? " tirage)" : " tirages)");
}

void CheckInvariants(Harness& h, int step, int selectionUnderSubScreen) {
    SCOPED_TRACE("step " + std::to_string(step));
    const auto& stack = h.app->Frame().Stack();
    ASSERT_FALSE(stack.empty());
    EXPECT_EQ(h.state.ScreenState, stack.back()->ScreenNumber());
    EXPECT_EQ(stack.front()->ScreenNumber(), Screen::MainMenu);
    const DrawHistory& history = h.state.history;
    const GameId id = history.gameId;
    const GameShape& game = history.game;
    EXPECT_EQ(game, ShapeNow(history));
    EXPECT_TRUE(h.state.BonusMode == BonusMode::Excluded || h.state.BonusMode == BonusMode::Included);
    EXPECT_GE(h.state.PeriodChoice, 1);
    EXPECT_LE(h.state.PeriodChoice, 6);
    EXPECT_GE(h.state.TestedNumber, 1);
    EXPECT_LE(h.state.TestedNumber, game.numbers);
    const Screen s = h.state.ScreenState;
    EXPECT_TRUE(!history.DrawArchive.empty() || OpenWithoutDraws(s)) << "screen " << s << " without draws";
    if (s == Screen::FrequencyChartDate || s == Screen::TrendGraphDate ||
        s == Screen::FrequencyChart || s == Screen::TrendGraph) {
        EXPECT_GE(h.state.SelectedDraw, 0);
        EXPECT_LT(h.state.SelectedDraw, h.state.SelectionLimit);
    }
    if (s == Screen::FrequencyChartDate || s == Screen::TrendGraphDate) {
        EXPECT_EQ(h.state.SelectionLimit, history.TotalDraws);
    }
    // The date texts always describe the selected draw on the game's own
    // calendar, and a sub-screen sees the selection its date screen had.
    if (s == Screen::FrequencyChartDate || s == Screen::EntryDate || s == Screen::TrendGraphDate ||
        s >= Screen::FrequencyChart) {
        EXPECT_EQ(h.state.DateText, DateOfDraw(id, h.state.SelectedDraw));
        EXPECT_EQ(h.state.DateCountText, DateCountOfDraw(id, h.state.SelectedDraw));
    }
    if (s >= Screen::FrequencyChart) {
        EXPECT_EQ(h.state.SelectedDraw, selectionUnderSubScreen);
    }
    if (s == Screen::EntryDate || s == Screen::DrawEntry) {
        EXPECT_GE(h.state.EntryRow, 1);
        EXPECT_LE(h.state.EntryRow, 105);
        EXPECT_EQ(h.state.SelectedDraw, h.state.EntryTotal - 105 + h.state.EntryRow);
        EXPECT_GE(h.state.SelectedDraw, 0);
        EXPECT_LE(h.state.SelectedDraw, history.TotalDraws);
    }
    // The random set holds the game's count of distinct numbers of its range.
    const auto& set = RandomSetOf(h.state).set;
    for (int i = 0; i < int(set.size()); ++i) {
        if (i >= game.drawn) {
            EXPECT_EQ(set[i], 0) << i;
            continue;
        }
        EXPECT_GE(set[i], 1);
        EXPECT_LE(set[i], game.numbers);
        for (int k = 0; k < i; ++k) EXPECT_NE(set[i], set[k]);
    }
    if (s == Screen::DrawEntry) {  // the entry keeps its numbers distinct, ascending, the bonus apart
        const auto& screen = dynamic_cast<DrawEntryScreen&>(*stack.back());
        const GameShape shape = ShapeOfDraw(history, h.state.SelectedDraw);
        EXPECT_EQ(screen.Shape(), shape);
        const Draw& d = screen.Entry().EntryDraw;
        const int bonusAt = shape.drawn + 1;
        for (int p = 2; p <= shape.drawn; ++p) EXPECT_TRUE(d[p] == 0 ? d[p - 1] == 0 : d[p - 1] < d[p]) << p;
        for (int p = 1; p <= bonusAt; ++p) EXPECT_LE(d[p], shape.numbers) << p;
        for (int p = 1; p <= shape.drawn; ++p) EXPECT_TRUE(d[bonusAt] == 0 || d[p] != d[bonusAt]);
        for (int p = bonusAt + 1; p <= 8; ++p) EXPECT_EQ(d[p], 0) << p;
        EXPECT_EQ(screen.Entry().EntryInvalid, EntryIsInvalid(d, shape) ? 1 : 0);
    }
    EXPECT_EQ(CheckHistoryConsistent(history), "");
    EXPECT_EQ(ValidateHistory(GameOf(id), history.DrawArchive, history.ExtraDraws), "");
    // Menus of the main window are greyed exactly while a screen is open; its
    // analysis buttons exactly while the game has no draws; the Game menu
    // and the title say which game is shown.
    ScreenWindow& menu = h.app->MainMenu();
    EXPECT_EQ(menu.MenuItemEnabled(Menu::About), s == Screen::MainMenu);
    if (s == Screen::MainMenu) {
        for (const int button : kAnalysisButtons)
            EXPECT_EQ(menu.Button(button)->isEnabled(), !history.DrawArchive.empty()) << button;
    }
    for (const GameId g : kGames) EXPECT_EQ(menu.MenuItemChecked(GameMenuItem(g)), g == id);
    const std::string suffix = id == GameId::Super7 ? "" : " - " + std::string(GameOf(id).title);
    EXPECT_EQ(h.app->Frame().windowTitle().toStdString(), h.Top().Caption() + suffix);

    // A screen that shows the tested number shows the current one whenever it
    // has drawn since the last step.
    ScreenWindow& top = h.Top();
    if (s == Screen::ConjunctionAnalyzer) {
        const std::optional<int> pick = static_cast<ConjunctionAnalyzerScreen&>(top).PickX();
        const ConjunctionPicking bands = PickingFor(game.numbers);
        EXPECT_TRUE(!pick || (*pick >= bands.left && *pick <= bands.right)) << *pick;
    }
    const struct {
        Screen state;
        int x, y;
        std::string text;
    } shown[] = {{Screen::RegressionAnalyzer, 610, 3, FormatNumber(h.state.TestedNumber, 2)},
                 {Screen::ConjunctionAnalyzer, 480, 5, FormatNumber(h.state.TestedNumber, 2)},
                 {Screen::Patterns, 604, 5, IndicatedNumberText(h.state.TestedNumber)}};
    for (const auto& f : shown) {
        if (f.state != s) continue;
        if (const TextRecord* t = testing::LastTextAt(top.TextLog(), f.x, f.y)) {
            EXPECT_EQ(t->text, f.text);
        }
    }
    top.TextLog().clear();
}

// A shown and active program, so that keys reach it as a user's would. It
// shows the game shown last and reads what earlier runs saved of it.
std::unique_ptr<Harness> StartProgram() {
    auto h = std::make_unique<Harness>(RememberedGame(), GameDraws::Saved);
    h->app->Frame().show();
    QApplication::setActiveWindow(&h->app->Frame());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&h->app->Frame()));
    return h;
}

QWidget* Focused(Harness& h) {
    QWidget* w = QApplication::focusWidget();
    return w ? w : &h.Top();
}

bool IsButtonOf(const ScreenWindow& screen, const QWidget* w) {
    for (const int id : screen.ButtonIds())
        if (screen.Button(id) == w) return true;
    return false;
}

// Whether keys reach the screen in use, rather than its menu bar or the frame.
bool ScreenHasKeyboard(Harness& h) {
    return Focused(h) == &h.Top() || IsButtonOf(h.Top(), Focused(h));
}

void Press(Harness& h, Qt::Key key) {
    QTest::keyClick(Focused(h), key);
    Harness::Settle();
}

// Backs out of open menus by Escape.
void CloseMenus() {
    for (int level = 0; QApplication::activePopupWidget() && level < 4; ++level)
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
}

// F10 opens the first menu of the screen in use; the walk then leaves it by
// Escape or runs one of its items from the keyboard, opening submenus on the
// way. Either way no menu stays open.
template <class Pick>
void UseMenuBarByKeys(Harness& h, Pick& pick) {
    const Screen before = h.state.ScreenState;
    QMenu* first = nullptr;
    for (QAction* a : h.Top().MenuBar()->actions())
        if (a->menu() && a->isVisible() && !first) first = a->menu();
    Press(h, Qt::Key_F10);
    auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    EXPECT_EQ(open, first);
    if (!open) return;
    const bool escaped = pick(2) == 0;
    if (escaped) {
        QTest::keyClick(open, Qt::Key_Escape);
    } else {
        for (int level = 0; open && level < 3; ++level) {
            for (int down = 1 + pick(4); down > 0; --down) QTest::keyClick(open, Qt::Key_Down);
            QTest::keyClick(open, Qt::Key_Return);
            open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        }
        CloseMenus();  // greyed items ran nothing
    }
    Harness::Settle();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    if (escaped) {
        EXPECT_EQ(h.state.ScreenState, before);
    }
}

// Escape or the window's close. The answer `answer` is scripted first; the
// program must take it exactly when the entry screen holds an entry other
// than the one it opened with, and then do what the answer says. Returns
// whether it was taken.
bool LeaveByKeyOrClose(Harness& h, SaveChoice answer, bool close, const Draw& entryAtOpen) {
    const bool onEntry = h.state.ScreenState == Screen::DrawEntry;
    const Draw entry = onEntry ? dynamic_cast<DrawEntryScreen&>(h.Top()).Entry().EntryDraw : Draw{};
    const bool asks = onEntry && entry != entryAtOpen;
    // After F10 the menu bar keeps the keyboard until Escape gives it back.
    const bool toScreen = close || ScreenHasKeyboard(h);
    const bool menuBarHadKeyboard = Focused(h) == h.Top().MenuBar();
    const std::size_t depth = h.app->Frame().Stack().size();
    const int index = h.state.SelectedDraw;
    const std::vector<Draw> archive = h.state.history.DrawArchive;
    h.dialogs.answers = {answer};
    h.dialogs.questions.clear();

    if (close) {
        const bool closed = h.app->Frame().close();
        Harness::Settle();
        EXPECT_EQ(closed, !h.app->Frame().isVisible());
    } else {
        Press(h, Qt::Key_Escape);
    }
    const bool asked = toScreen && asks;
    EXPECT_EQ(h.dialogs.answers.size(), asked ? 0u : 1u) << (close ? "close" : "Escape");
    EXPECT_EQ(h.dialogs.questions.size(), asked ? 1u : 0u);
    h.dialogs.answers.clear();
    if (!toScreen) {
        if (menuBarHadKeyboard) {
            EXPECT_TRUE(ScreenHasKeyboard(h));
        }
        return false;
    }

    const bool saves = asked && answer == SaveChoice::Save &&
                       !EntryIsInvalid(entry, ShapeOfDraw(h.state.history, index)) &&
                       CanSaveDraw(h.state.history, index);
    const bool stays =
        asked && (answer == SaveChoice::Cancel || (answer == SaveChoice::Save && !saves));
    const bool left =
        close ? !h.app->Frame().isVisible() : h.app->Frame().Stack().size() == depth - 1;
    if (stays) {
        EXPECT_TRUE(h.app->Frame().isVisible());
        EXPECT_EQ(h.state.ScreenState, Screen::DrawEntry);
        if (h.state.ScreenState == Screen::DrawEntry) {
            EXPECT_EQ(dynamic_cast<DrawEntryScreen&>(h.Top()).Entry().EntryDraw, entry);
        }
    } else if (close || depth > 1) {
        EXPECT_TRUE(left) << "screen " << h.state.ScreenState;
    }
    if (!saves) {
        EXPECT_EQ(h.state.history.DrawArchive, archive);
    } else if (index < int(h.state.history.DrawArchive.size())) {
        EXPECT_EQ(h.state.history.DrawArchive[index], entry);
    } else {
        ADD_FAILURE() << "draw " << index << " was not saved";
    }
    return asked;
}

enum class Step {
    Button,
    CoveredButton,
    MenuCommand,
    GridClick,
    Click,
    Tab,
    PressKey,
    MenuBarKeys,
    Escape,
    Close
};
// How often each step comes, and what the entry screen adds: grid clicks
// enough to fill a new draw before it is left, and leaves, to see its
// question answered every way; elsewhere a close mostly just ends the program.
constexpr std::array<double, 10> kStepWeights{21, 6, 9, 6, 8, 3, 3, 1, 2, 1};
constexpr std::array<double, 10> kEntryStepWeights{21, 6, 9, 6 + 120, 8, 3, 3, 1, 2 + 18, 1 + 12};

constexpr std::array kAnswers{SaveChoice::Save, SaveChoice::Discard, SaveChoice::Cancel};

Step NextStep(bool onEntry, std::mt19937& rng) {
    static std::discrete_distribution<int> usual(kStepWeights.begin(), kStepWeights.end());
    static std::discrete_distribution<int> entry(kEntryStepWeights.begin(),
                                                 kEntryStepWeights.end());
    return Step((onEntry ? entry : usual)(rng));
}

// One walk: the game it starts on, which games' files hold their whole
// life before the first start, whether the Game menu may switch games, and
// its share of the steps.
struct Walk {
    const char* name;
    GameId start;
    std::vector<GameId> savedWholeLife;
    bool switchesGames;
    int steps;
    std::uint32_t seed;
};
void PrintTo(const Walk& walk, std::ostream* out) { *out << walk.name; }

// Lotto Super 7 switches games now and then, Lotto Max's saved whole life
// has numbers of 1..49 and of 1..50, Lotto 6/49 draws six, and a game with
// no draws gets its first ones by entry.
const Walk kWalks[] = {
    {"LottoSuper7SwitchingGames", GameId::Super7, {GameId::Max}, true, kSteps / 2, 20261221},
    {"LottoMaxWholeLife", GameId::Max, {GameId::Max}, false, kSteps / 2, 20261222},
    {"Lotto649WholeLife", GameId::Lotto649, {GameId::Lotto649}, false, kSteps / 2, 20261223},
    {"LottoMaxWithoutDraws", GameId::Max, {}, false, kSteps / 2, 20261224},
};

// Every walk starts with no saved file of any game but those it saves, and
// with its game the one shown last.
class RandomUse : public ::testing::TestWithParam<Walk> {
protected:
    void SetUp() override {
        Clean();
        for (const GameId id : kGames) {
            const bool saved = std::ranges::find(GetParam().savedWholeLife, id) != GetParam().savedWholeLife.end();
            const DrawHistory history = saved ? testing::WholeLifeHistory(id) : StartingHistory(id);
            if (saved) {
                ASSERT_EQ(ReplaceHistoryInDatabase(HistoryDatabasePath(GameOf(id)), StartingHistory(id), history)
                              .status,
                          SaveResult::Status::Saved);
            }
            held_[id] = history.DrawArchive;
        }
        RememberGame(GameOf(GetParam().start));
    }
    void TearDown() override { Clean(); }
    static void Clean() {
        QSettings().clear();
        for (const GameId id : kGames) testing::RemoveSavedHistory(GameOf(id));
    }

    // The draws of each game as the program last held them.
    std::map<GameId, std::vector<Draw>> held_;
};

TEST_P(RandomUse, EveryStepLeavesAConsistentProgram) {
    const Walk& walk = GetParam();
    std::unique_ptr<Harness> program = StartProgram();
    ASSERT_EQ(program->state.history.gameId, walk.start);
    std::mt19937 rng(walk.seed);
    auto pick = [&rng](auto n) {
        return std::uniform_int_distribution<decltype(n)>(0, n - 1)(rng);
    };
    std::array<int, 12> opened{};
    std::array<int, 14> visited{};
    std::set<GameId> shownGames{walk.start};
    int selectionUnderSubScreen = -1;
    Screen previousState = Screen::MainMenu;
    GameId previousGame = walk.start;
    Draw entryAtOpen{};
    int restarts = 0, savedDraws = 0;
    std::size_t questions = 0;
    std::array<int, 3> answered{};  // by SaveChoice
    for (int step = 0; step < walk.steps; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        Harness& h = *program;
        const auto& stack = h.app->Frame().Stack();
        ScreenWindow& top = *stack.back();
        const Step kind = NextStep(top.ScreenNumber() == Screen::DrawEntry, rng);
        switch (kind) {
        case Step::Button: {  // a button of the screen in use
            const auto ids = top.ButtonIds();
            if (!ids.empty()) h.Click(top, ids[pick(ids.size())]);
            break;
        }
        case Step::CoveredButton: {  // a button of a covered window: it must change nothing visible
            ScreenWindow& covered = *stack[pick(stack.size())];
            const auto ids = covered.ButtonIds();
            if (!ids.empty()) h.Click(covered, ids[pick(ids.size())]);
            break;
        }
        case Step::MenuCommand: {  // a menu command of the screen in use
            std::vector<int> commands = top.MenuCommands();
            if (!walk.switchesGames)
                std::erase_if(commands, [](int c) { return c >= Menu::FirstGame && c <= LastGameMenuItem(); });
            if (!commands.empty()) h.Menu(commands[pick(commands.size())]);
            break;
        }
        case Step::GridClick: {  // a click on or just around the entry grid, where most clicks change something
            const auto button = pick(4) == 0 ? MouseButton::Right : MouseButton::Left;
            const Box area = top.ScreenNumber() == Screen::DrawEntry
                                 ? dynamic_cast<DrawEntryScreen&>(top).Grid().area
                                 : kEntryGrid.area;
            h.app->Mouse(top, button, area.left - 1 + pick(area.right - area.left + 3),
                         area.top - 1 + pick(area.bottom - area.top + 3));
            break;
        }
        case Step::Click: {  // a mouse click anywhere in the client area
            const auto button = pick(4) == 0 ? MouseButton::Right : MouseButton::Left;
            h.app->Mouse(top, button, pick(ScreenWindow::kWidth), pick(ScreenWindow::kHeight));
            break;
        }
        case Step::Tab: {  // the keyboard moves to a button of the screen in use
            const bool toScreen = ScreenHasKeyboard(h);
            Press(h, Qt::Key_Tab);
            if (toScreen && !top.ButtonIds().empty()) {
                EXPECT_TRUE(IsButtonOf(top, Focused(h)));
            }
            break;
        }
        case Step::PressKey: {  // Space or Enter presses the button or menu with the keyboard
            const bool onMenuBar = Focused(h) == top.MenuBar();
            Press(h, std::array{Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}[pick(3)]);
            if (onMenuBar) {
                auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                EXPECT_TRUE(open && open->menuAction() == top.MenuBar()->activeAction());
                CloseMenus();
            }
            break;
        }
        case Step::MenuBarKeys: UseMenuBarByKeys(h, pick); break;
        case Step::Escape:
        case Step::Close:
            // The answers take turns, so that a few questions see each of them.
            if (const SaveChoice a = kAnswers[questions % kAnswers.size()];
                LeaveByKeyOrClose(h, a, kind == Step::Close, entryAtOpen)) {
                ++answered[int(a)];
                ++questions;
            }
            break;
        }
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu stayed open";
        // "My tickets" opens over the window; the walk closes it as a user would.
        for (QDialog* d : h.app->Frame().findChildren<QDialog*>())
            if (d->isVisible()) QTest::keyClick(d, Qt::Key_Escape);
        Harness::Settle();
        if (::testing::Test::HasFailure()) return;
        if (!h.app->Frame().isVisible()) {  // the program ended: nothing it held may be lost
            const DrawHistory held = h.state.history;
            const std::string file = h.state.HistoryFile;
            program.reset();
            program = StartProgram();
            ++restarts;
            EXPECT_EQ(program->state.history.gameId, held.gameId);
            EXPECT_EQ(program->state.HistoryFile, file);
            EXPECT_EQ(program->state.history.DrawArchive, held.DrawArchive);
            EXPECT_EQ(program->state.history.ExtraDraws, held.ExtraDraws);
            EXPECT_EQ(program->state.history.TotalDraws, held.TotalDraws);
            EXPECT_TRUE(program->dialogs.messages.empty());
        }
        Harness& now = *program;
        // A game shown again holds exactly what it held when it was left.
        const GameId game = now.state.history.gameId;
        if (game != previousGame) {
            EXPECT_EQ(now.state.history.DrawArchive, held_[game]) << GameOf(game).name;
            EXPECT_EQ(now.state.HistoryFile, HistoryDatabasePath(GameOf(game)));
            shownGames.insert(game);
        } else if (now.state.history.DrawArchive != held_[game]) {
            ++savedDraws;
        }
        held_[game] = now.state.history.DrawArchive;
        previousGame = game;
        now.Top().FlushPaint();
        if (now.state.ScreenState < Screen::FrequencyChart) selectionUnderSubScreen = now.state.SelectedDraw;
        if (now.state.ScreenState == Screen::DrawEntry && previousState != Screen::DrawEntry)
            entryAtOpen = dynamic_cast<DrawEntryScreen&>(now.Top()).Entry().EntryDraw;
        previousState = now.state.ScreenState;
        CheckInvariants(now, step, selectionUnderSubScreen);
        ++visited[static_cast<int>(now.state.ScreenState)];
        if (::testing::Test::HasFailure()) return;
        ++opened[std::min<std::size_t>(now.app->Frame().Stack().size(), 11)];
    }
    Harness& h = *program;
    // The walk really left the main menu, ended the program now and then,
    // saved draws and saw every screen, those that need draws once it had some.
    EXPECT_GT(opened[2], 0);
    EXPECT_GT(restarts, 0);
    EXPECT_GT(savedDraws, 0);
    for (const int n : answered) EXPECT_GT(n, 0);
    for (int screen = 1; screen <= 13; ++screen)
        EXPECT_GT(visited[screen], 0) << "screen " << screen;
    if (walk.switchesGames) {
        EXPECT_EQ(shownGames.size(), kGames.size());
    }
    // The data folder holds what memory holds; only a game that still holds
    // what it starts from may have no file.
    const LoadedHistory file = ReadHistoryDatabase(h.state.HistoryFile, h.state.history.gameId);
    if (file.status == LoadedHistory::Status::None) {
        EXPECT_EQ(h.state.history.DrawArchive, StartingHistory(h.state.history.gameId).DrawArchive);
        return;
    }
    ASSERT_EQ(file.status, LoadedHistory::Status::Loaded);
    EXPECT_EQ(file.history.DrawArchive, h.state.history.DrawArchive);
}

INSTANTIATE_TEST_SUITE_P(EveryGame, RandomUse, ::testing::ValuesIn(kWalks),
                         [](const ::testing::TestParamInfo<Walk>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvane
