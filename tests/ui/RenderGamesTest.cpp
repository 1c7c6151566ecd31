/*
 * Checks render's --game option on Lotto Max and Lotto 6/49 by comparing its PNG files with the
 * window of a Harness holding the same draws. SavedGame puts a history where the command reads it
 * and takes it away again; ExpectRendersEqualTheWindow renders a table of cases while that file
 * exists, then replays the user's steps and compares. Rendering has to come before the first
 * Harness, which starts without the saved file. The later tests cover --all, a history shorter
 * than the 104 draws the entry screens reach, and a game with no draws.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "analyses/RandomNumbers.h"
#include "app/ScreenRegistry.h"
#include "cli/CommandLine.h"
#include "exchange/HistoryStatus.h"
#include "history/HistoryDatabase.h"
#include "resources/CommandIds.h"
#include "screens/analyses/ConjunctionAnalyzerScreen.h"
#include "screens/analyses/PatternsScreen.h"
#include "screens/analyses/RandomSet.h"
#include "support/Harness.h"
#include "support/RenderSteps.h"
#include "support/TempDir.h"

namespace morvane {
namespace {

using testing::Click;
using testing::Harness;
using testing::Menu;
using testing::MouseAt;
using testing::Png;
using testing::Render;
using testing::Repeat;
using testing::RepeatMenu;
using testing::TempDir;
using testing::WindowPicture;

// The game's made-up whole-life history saved as its history file, which
// render reads, while the window of a Harness holds the same draws in memory.
class SavedGame {
public:
    // Any file left from before is removed first, so the history is saved over a clean start. The
    // check is an EXPECT because an ASSERT returns from its function and cannot be used in a
    // constructor.
    SavedGame(GameId id, DrawHistory history) : game_(GameOf(id)) {
        testing::RemoveSavedHistory(game_);
        EXPECT_EQ(ReplaceHistoryInDatabase(HistoryDatabasePath(game_), StartingHistory(id), history).status,
                  SaveResult::Status::Saved);
    }
    // Removal in the destructor also happens when an ASSERT leaves the scope early, so a failed
    // render does not pass its draws on to the next test.
    ~SavedGame() { testing::RemoveSavedHistory(game_); }
    // The game's name in the form the --game argument takes.
    QString Name() const { return QString::fromLatin1(game_.name); }

private:
    // Refers to the Game that GameOf hands out and does not copy it.
    const Game& game_;
};

// Unlike a table that lists the opening buttons, this one leaves them to the screen registry,
// which knows a screen's parent and its main menu button.
struct Case {
    const char* screen;
    QStringList settings;
    // What a user does from the main menu to reach the same state, by other
    // steps than render takes where the screen offers any.
    std::function<void(Harness&)> steps;
};

// Renders each case of `game` from its saved file and compares it with the
// window of the same draws after the user's steps, and with the screen as it
// opens, which the settings must change.
void ExpectRendersEqualTheWindow(GameId game, const std::vector<Case>& cases) {
    // Outlives both loops: the files written in the first are read back in the second.
    const TempDir dir;
    // The file is named after the screen alone, so a screen may appear only once in `cases`; a
    // second one would overwrite the first one's picture.
    const auto file = [&dir](const Case& c) { return dir.File(std::string(c.screen) + ".png"); };
    {
        // A Harness starts without the saved file: every render comes first.
        const SavedGame saved(game, testing::WholeLifeHistory(game));
        // A failed ASSERT returns from this function and skips the comparisons, since the pictures
        // they need would be missing.
        for (const Case& c : cases)
            ASSERT_EQ(Render(QStringList{c.screen, "--game", saved.Name(), "-o", QString::fromStdString(file(c))} +
                             c.settings),
                      ExitOk)
                << c.screen;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.settings.join(' ').toStdString());
        // The window is built for the game, with its whole-life draws in memory and no file behind
        // them.
        Harness h(game);
        c.steps(h);
        const QImage expected = WindowPicture(h);
        // The lookup result is dereferenced at once, so a case must name a screen the registry
        // holds.
        const ScreenEntry& entry = *ScreenEntryNamed(c.screen);
        Harness opened(game);
        // A sub-screen has no way in from the main menu: its parent is opened first, then the
        // sub-screen button pressed. For "trend" that is the graph date screen and then
        // OpenSubScreen.
        if (entry.parent != Screen::MainMenu) Click(opened, ScreenEntryOf(entry.parent)->mainMenuButton.id);
        Click(opened, entry.parent != Screen::MainMenu ? Button::OpenSubScreen : entry.mainMenuButton.id);
        // Guards against a case whose settings match the opening state, which would pass even if
        // render ignored them.
        EXPECT_NE(expected, WindowPicture(opened)) << "the settings change nothing";
        EXPECT_EQ(Png(file(c)), expected);
    }
}

// Constants at namespace scope, so the steps below can use them without a capture.
const int chartDate = Button::OpenFrequencyChartDate, graphDate = Button::OpenTrendGraphDate,
          entryDate = Button::OpenEntryDate, sub = Button::OpenSubScreen;

// Lotto Max: 1,291 draws, 503 of them on Fridays up to 2019-05-10, then on
// Tuesdays and Fridays up to 2026-11-27 (draw 1290).
TEST(RenderGames, LottoMaxScreensAreTheWindowsAfterTheSameSteps) {
    // Positions count back from the newest draw, 1290. In the entry-date case 13 * 8 = 104 steps
    // would reach 1186, but the screen goes no further than the oldest of its 104 draws, 1290 -
    // 103 = 1187, so the last press moves 7 draws instead of 8.
    ExpectRendersEqualTheWindow(
        GameId::Max,
        {
            {"frequency",
             {"--bonus", "excluded", "--period", "1y"},
             [](Harness& h) {
                 Click(h, Button::OpenFrequencyAnalyzer), Click(h, Button::BonusExcluded), Menu(h, Menu::PastYear);
             }},
            // Number Down from 1 wraps to the game's last number, 50.
            {"regression",
             {"--number", "46"},
             [](Harness& h) { Click(h, Button::OpenRegressionAnalyzer), Repeat(h, 5, Button::NumberDown); }},
            {"conjunction",
             {"--number", "12", "--period", "3m"},
             [](Harness& h) {
                 Click(h, Button::OpenConjunctionAnalyzer), Menu(h, Menu::PastThreeMonths);
                 // The band's place depends on how many numbers the game has, so it is asked for
                 // with 50 instead of written as a pixel.
                 MouseAt(h, PickingFor(50).BandCentre(12), 40);
             }},
            {"overdue",
             {"--bonus", "excluded"},
             [](Harness& h) { Click(h, Button::OpenOverdueChart), Click(h, Button::BonusExcluded); }},
            {"patterns",
             {"--number", "30", "--bonus", "excluded"},
             [](Harness& h) {
                 Click(h, Button::OpenPatterns), Click(h, Button::BonusExcluded);
                 // As with the bands, the row's height on the screen comes from the grid for 50
                 // numbers.
                 MouseAt(h, 100, PatternsGridFor(50).BandCentre(30));
             }},
            {"skipping",
             {"--period", "all", "--number", "5"},
             [](Harness& h) {
                 // Four presses take the number from 1 to 5.
                 Click(h, Button::OpenSkippingHabit), Menu(h, Menu::SinceDayOne), Repeat(h, 4, Button::NumberUp);
             }},
            // The first draw of two a week, draw 503, from the newest.
            {"chart-date",
             {"--date", "2019-05-14"},
             [](Harness& h) {
                 // 1290 - 500 - 200 = 590.
                 Click(h, chartDate), Menu(h, Menu::Back500), Menu(h, Menu::Back200);
                 // 590 - 80 - 7 = 503.
                 Repeat(h, 10, Button::EightBack), Repeat(h, 7, Button::DrawBack);
             }},
            // The graph date screen opens on the first draw.
            {"graph-date",
             {"--date", "2026-11-27"},
             [](Harness& h) { Click(h, graphDate), Click(h, Button::LastDraw); }},
            // The oldest of the last 104, draw 1187: row 1.
            {"entry-date",
             {"--date", "2025-12-02"},
             [](Harness& h) { Click(h, entryDate), Repeat(h, 13, Button::EightBack); }},
            // The last draw on 1..49, draw 502.
            {"frequency-chart",
             {"--date", "2019-05-10", "--bonus", "excluded"},
             [](Harness& h) {
                 Click(h, chartDate), Menu(h, Menu::Back500), Menu(h, Menu::Back200);
                 // From 590 again, 11 * 8 = 88 back is 502, one draw before the second draw day
                 // began.
                 Repeat(h, 11, Button::EightBack), Click(h, sub), Click(h, Button::BonusExcluded);
             }},
            // Draw 712, a Friday on 1..50.
            {"trend",
             {"--date", "2021-05-14", "--number", "9"},
             [](Harness& h) {
                 // The graph date screen opens on draw 0, so LastDraw comes first: 1290 - 500 =
                 // 790.
                 Click(h, graphDate), Click(h, Button::LastDraw), Menu(h, Menu::Back500);
                 // 790 - 72 = 718.
                 Repeat(h, 9, Button::EightBack);
                 // 718 - 6 = 712, and eight presses take the number from 1 to 9.
                 Repeat(h, 6, Button::DrawBack), Click(h, sub), Repeat(h, 8, Button::NumberUp);
             }},
            {"entry",
             {"--date", "2026-11-20"},
             [](Harness& h) { Click(h, entryDate), Repeat(h, 2, Button::DrawBack), Click(h, sub); }},
            {"random",
             {"--seed", "42"},
             [](Harness& h) {
                 // Generated for the game held by the window's own history, and set before the
                 // screen opens.
                 RandomSetOf(h.state).set = RandomSetGenerator(42).GenerateRandomSet(h.state.history.game);
                 Click(h, Button::OpenRandomNumbers);
             }},
        });
}

// Lotto 6/49: 4,471 draws, 170 of them on Saturdays up to 1985-09-07, then on
// Wednesdays and Saturdays up to 2026-11-25 (draw 4470).
TEST(RenderGames, Lotto649ScreensAreTheWindowsAfterTheSameSteps) {
    // The newest draw here is 4470. In the frequency-chart case four steps of 1000 leave draw 470,
    // and the fifth stops at draw 0, the first draw on 1982-06-12, instead of going below it.
    ExpectRendersEqualTheWindow(
        GameId::Lotto649,
        {
            {"frequency",
             {"--period", "6w"},
             [](Harness& h) { Click(h, Button::OpenFrequencyAnalyzer), Menu(h, Menu::PastSixWeeks); }},
            // Number Down from 1 wraps to 49.
            {"regression",
             {"--number", "45", "--bonus", "excluded"},
             [](Harness& h) {
                 // Five presses pass 49, 48, 47, 46 and end on 45.
                 Click(h, Button::OpenRegressionAnalyzer), Repeat(h, 5, Button::NumberDown);
                 Click(h, Button::BonusExcluded);
             }},
            {"conjunction",
             {"--number", "40"},
             [](Harness& h) {
                 // The height of 300 differs from the 40 used for Lotto Max: a band is picked by
                 // its horizontal place.
                 Click(h, Button::OpenConjunctionAnalyzer), MouseAt(h, PickingFor(49).BandCentre(40), 300);
             }},
            {"overdue",
             {"--bonus", "excluded"},
             [](Harness& h) { Click(h, Button::OpenOverdueChart), Click(h, Button::BonusExcluded); }},
            {"patterns",
             {"--number", "7"},
             [](Harness& h) { Click(h, Button::OpenPatterns), MouseAt(h, 400, PatternsGridFor(49).BandCentre(7)); }},
            {"skipping",
             {"--period", "6m", "--number", "44"},
             [](Harness& h) {
                 // Six presses down from 1 pass 49 and end on 44.
                 Click(h, Button::OpenSkippingHabit), Menu(h, Menu::PastSixMonths), Repeat(h, 6, Button::NumberDown);
             }},
            // The first Wednesday, draw 170.
            {"chart-date",
             {"--date", "1985-09-11"},
             [](Harness& h) {
                 // 4470 - 4000 = 470.
                 Click(h, chartDate), RepeatMenu(h, 4, Menu::Back1000);
                 // 470 - 200 - 100 = 170.
                 Menu(h, Menu::Back200), Menu(h, Menu::Back100);
             }},
            // Draw 2707.
            {"graph-date",
             {"--date", "2010-01-02"},
             [](Harness& h) {
                 // 4470 - 1000 = 3470.
                 Click(h, graphDate), Click(h, Button::LastDraw), Menu(h, Menu::Back1000);
                 // 3470 - 500 - 200 = 2770.
                 Menu(h, Menu::Back500), Menu(h, Menu::Back200);
                 // 2770 - 56 - 7 = 2707.
                 Repeat(h, 7, Button::EightBack), Repeat(h, 7, Button::DrawBack);
             }},
            // The oldest of the last 104, draw 4367.
            {"entry-date",
             {"--date", "2025-11-29"},
             [](Harness& h) { Click(h, entryDate), Repeat(h, 13, Button::EightBack); }},
            {"frequency-chart",
             {"--date", "1982-06-12"},
             [](Harness& h) { Click(h, chartDate), RepeatMenu(h, 5, Menu::Back1000), Click(h, sub); }},
            // Draw 29, on Saturdays only.
            {"trend",
             {"--date", "1983-01-01", "--number", "44"},
             [](Harness& h) {
                 Click(h, graphDate), Click(h, Button::FirstDraw);
                 // 32 ahead and 3 back is 29, so both directions are used.
                 Repeat(h, 4, Button::EightAhead), Repeat(h, 3, Button::DrawBack);
                 // Down from 1 wraps to 49, and the sixth press gives 44.
                 Click(h, sub), Repeat(h, 6, Button::NumberDown);
             }},
            {"entry",
             {"--date", "2026-11-21"},
             [](Harness& h) { Click(h, entryDate), Click(h, Button::DrawBack), Click(h, sub); }},
            {"random",
             {"--seed", "7"},
             [](Harness& h) {
                 RandomSetOf(h.state).set = RandomSetGenerator(7).GenerateRandomSet(h.state.history.game);
                 Click(h, Button::OpenRandomNumbers);
             }},
        });
}

// --all writes every screen of the game as it opens.
TEST(RenderGames, AllWritesEveryScreenOfTheGameAsItOpens) {
    for (const GameId game : {GameId::Max, GameId::Lotto649}) {
        SCOPED_TRACE(GameOf(game).name);
        // The game's file has to be there when --all runs; the windows that follow hold the same
        // draws in memory.
        const SavedGame saved(game, testing::WholeLifeHistory(game));
        const TempDir dir;
        const QString folder = QString::fromStdString(dir.File("all"));
        ASSERT_EQ(Render({"--all", folder, "--game", saved.Name(), "--seed", "3"}), ExitOk);
        // The expected count comes from the registry, so a new screen is covered without a change
        // here. The cast makes both sides of the comparison signed.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), static_cast<qsizetype>(ScreenEntries().size()));
        for (const ScreenEntry& s : ScreenEntries()) {
            SCOPED_TRACE(s.render.name);
            Harness h(game);
            // Seed 3 is the one given to --all; the other screens are reached without looking at
            // this set.
            RandomSetOf(h.state).set = RandomSetGenerator(3).GenerateRandomSet(h.state.history.game);
            // The same route as in ExpectRendersEqualTheWindow: through the parent for a
            // sub-screen, straight from the main menu otherwise.
            if (s.parent != Screen::MainMenu) Click(h, ScreenEntryOf(s.parent)->mainMenuButton.id);
            Click(h, s.parent != Screen::MainMenu ? Button::OpenSubScreen : s.mainMenuButton.id);
            EXPECT_EQ(Png(dir.File("all/" + std::string(s.render.name) + ".png")), WindowPicture(h));
        }
    }
}

// A Lotto Max history of 20 draws, 2009-09-25 to 2010-02-05: the entry
// screens reach all of them, the first included.
TEST(RenderGames, AHistoryOfFewerThan104DrawsIsSteppedThrough) {
    const DrawHistory twenty = testing::WholeLifeHistory(GameId::Max, "2010-02-05");
    // The click counts below hold only for draws 0..19, so another size ends the test here.
    ASSERT_EQ(twenty.TotalDraws, 20);
    const TempDir dir;
    // `clicks` follow the opening of the date screen, which the loop does itself.
    struct Short {
        const char* screen;
        const char* date;
        std::vector<int> clicks;
    };
    // The screens open on draw 19. Nineteen steps back reach draw 0, the first one; for chart-date
    // 19 - 16 + 2 = 5, five weeks after 2009-09-25.
    const Short cases[] = {
        {"entry-date", "2009-09-25", std::vector<int>(19, Button::DrawBack)},
        {"entry", "2009-10-02", [] {
             // 19 - 18 = 1, the draw of 2009-10-02; the sub-screen is then opened on it.
             std::vector<int> clicks(18, Button::DrawBack);
             clicks.push_back(sub);
             return clicks;
         }()},
        {"chart-date", "2009-10-30", {Button::EightBack, Button::EightBack, Button::DrawAhead, Button::DrawAhead}},
    };
    const auto file = [&dir](const Short& c) { return dir.File(std::string(c.screen) + ".png"); };
    {
        // Kept in a scope of its own, so that the file is gone before the first Harness is built.
        const SavedGame saved(GameId::Max, twenty);
        for (const Short& c : cases)
            ASSERT_EQ(Render({c.screen, "--game", "max", "--date", c.date, "-o", QString::fromStdString(file(c))}),
                      ExitOk)
                << c.screen;
    }
    for (const Short& c : cases) {
        SCOPED_TRACE(c.screen);
        Harness h(GameId::Max);
        // Replaces the whole-life draws the Harness starts with by the twenty that were saved.
        h.UseHistory(twenty);
        h.state.history.ClearBlankRow();
        // Compared as a std::string, since == on two character pointers would compare addresses.
        // The entry case also starts from the entry date screen.
        const int opening = std::string(c.screen) == "chart-date" ? chartDate : entryDate;
        Click(h, opening);
        for (int id : c.clicks) Click(h, id);
        EXPECT_EQ(Png(file(c)), WindowPicture(h));
    }
}

// A game with no draws yet: the random numbers draw as the window shows
// them; a screen of the draws is refused, says how to bring them in, and
// writes nothing.
TEST(RenderGames, AGameWithNoDrawsRefusesTheScreensOfTheDraws) {
    // With no saved file this game has no draws at all, the state the test needs.
    testing::RemoveSavedHistory(GameOf(GameId::Lotto649));
    const TempDir dir;
    const std::string random = dir.File("random.png");
    ASSERT_EQ(Render({"random", "--game", "649", "--seed", "5", "-o", QString::fromStdString(random)}), ExitOk);
    // Without this argument the window would hold the game's whole-life draws.
    Harness h(GameId::Lotto649, testing::GameDraws::None);
    RandomSetOf(h.state).set = RandomSetGenerator(5).GenerateRandomSet(h.state.history.game);
    Click(h, Button::OpenRandomNumbers);
    EXPECT_EQ(Png(random), WindowPicture(h));

    // The entry screens are left out of the list because they need no draws, and random is
    // rendered above.
    for (const char* screen : {"frequency", "regression", "conjunction", "overdue", "chart-date", "patterns",
                               "graph-date", "skipping", "frequency-chart", "trend"}) {
        SCOPED_TRACE(screen);
        const std::string file = dir.File(std::string(screen) + ".png");
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Render({screen, "--game", "649", "-o", QString::fromStdString(file)}), ExitRefused);
        const std::string said = ::testing::internal::GetCapturedStderr();
        // The whole output is compared, so a second line or a missing line end would fail too.
        EXPECT_EQ(said, "morvane render: " + std::string(screen) + " needs draws: " +
                            NoDrawsYet(GameOf(GameId::Lotto649)) + "\n");
        EXPECT_FALSE(QFile::exists(QString::fromStdString(file)));
    }
}

}  // namespace
}  // namespace morvane
