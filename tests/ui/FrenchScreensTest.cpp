// The painted screens and the main menu in French (Canada), for each game:
// each one's picture, buttons included, against a stored one in
// tests/golden/fr (MORVANE_UPDATE_GOLDEN=1 rewrites them), and every text of
// it inside its panel, over no other text nor button, in French as in English.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QStringList>
#include <QTranslator>

#include <functional>
#include <string>
#include <vector>

#include "app/ScreenPicture.h"
#include "framework/ScreenText.h"
#include "framework/SystemFont.h"
#include "framework/Translations.h"
#include "resources/CommandIds.h"
#include "screens/analyses/RandomSet.h"
#include "screens/entry/EntryGrid.h"
#include "support/GoldenPicture.h"
#include "support/Harness.h"
#include "support/TextFit.h"

namespace morvane {
namespace {

using testing::GameDraws;
using testing::Harness;

// French shown for the time of a test, English again after it.
class FrenchShown {
public:
    FrenchShown() {
        shown_ = ShowLanguage(Language::French, {QStringLiteral(MORVANE_TRANSLATIONS_DIR)});
    }
    ~FrenchShown() { ShowLanguage(Language::English); }
    bool Shown() const { return shown_; }

private:
    bool shown_ = false;
};

struct FrenchCase {
    std::string name;  // of the picture, under fr/
    GameId game;
    GameDraws draws;
    std::function<void(Harness&)> reach;
};

void Clicks(Harness& h, std::initializer_list<int> ids) {
    for (int id : ids) {
        h.Click(id);
        h.Painted();
    }
}

// Opens "Enter New Data" on the newest draw and clicks its smallest number `times` times.
void ClickSmallestNumber(Harness& h, int times) {
    Clicks(h, {Button::OpenEntryDate, Button::OpenSubScreen});
    const DrawHistory& history = h.state.history;
    const Draw& newest = history.DrawArchive.back();
    const Box b = EntryGridFor(history.game.numbers).NumberBox(newest[1]);
    for (int i = 0; i < times; ++i)
        h.app->Mouse(h.Top(), MouseButton::Left, (b.left + b.right) / 2, (b.top + b.bottom) / 2);
}

// Each screen as it opens from the main menu, and the main menu itself.
struct Reach {
    const char* screen;
    std::function<void(Harness&)> reach;
};
const Reach kScreens[] = {
    {"main-menu", [](Harness&) {}},
    {"frequency", [](Harness& h) { Clicks(h, {Button::OpenFrequencyAnalyzer}); }},
    {"regression", [](Harness& h) { Clicks(h, {Button::OpenRegressionAnalyzer}); }},
    {"conjunction", [](Harness& h) { Clicks(h, {Button::OpenConjunctionAnalyzer}); }},
    {"overdue", [](Harness& h) { Clicks(h, {Button::OpenOverdueChart}); }},
    {"chart-date", [](Harness& h) { Clicks(h, {Button::OpenFrequencyChartDate}); }},
    {"patterns", [](Harness& h) { Clicks(h, {Button::OpenPatterns}); }},
    {"entry-date", [](Harness& h) { Clicks(h, {Button::OpenEntryDate}); }},
    {"graph-date", [](Harness& h) { Clicks(h, {Button::OpenTrendGraphDate}); }},
    {"skipping-habit", [](Harness& h) { Clicks(h, {Button::OpenSkippingHabit}); }},
    {"random-numbers",
     [](Harness& h) {
         RandomSetOf(h.state).set = {3, 9, 17, 25, 33, 41, 47};
         Clicks(h, {Button::OpenRandomNumbers});
     }},
    {"frequency-chart",
     [](Harness& h) {
         Clicks(h, {Button::OpenFrequencyChartDate, Button::OpenSubScreen});
     }},
    {"trend-graph",
     [](Harness& h) {
         Clicks(h, {Button::OpenTrendGraphDate, Button::OpenSubScreen});
     }},
    {"draw-entry",
     [](Harness& h) {
         Clicks(h, {Button::OpenEntryDate, Button::OpenSubScreen});
     }},
};

// States whose texts differ from the opening ones: the other bonus mode, the
// longest period titles, a number in play for part of a chart, no draws.
const Reach kStates[] = {
    {"frequency-bonus-excluded",
     [](Harness& h) {
         Clicks(h, {Button::OpenFrequencyAnalyzer, Button::BonusExcluded});
     }},
    {"patterns-bonus-excluded",
     [](Harness& h) {
         Clicks(h, {Button::OpenPatterns, Button::BonusExcluded});
     }},
    {"skipping-habit-since-day-one",
     [](Harness& h) {
         Clicks(h, {Button::OpenSkippingHabit, Button::BonusExcluded});
         h.Menu(Menu::SinceDayOne);
     }},
    {"frequency-six-weeks",
     [](Harness& h) {
         Clicks(h, {Button::OpenFrequencyAnalyzer});
         h.Menu(Menu::PastSixWeeks);
     }},
    {"entry-date-one-ahead",
     [](Harness& h) {
         Clicks(h, {Button::OpenEntryDate, Button::DrawAhead});
     }},
    // The newest draw's smallest number taken off, then put back: the
    // invalid line, then the valid one over it.
    {"draw-entry-invalid", [](Harness& h) { ClickSmallestNumber(h, 1); }},
    {"draw-entry-valid-again", [](Harness& h) { ClickSmallestNumber(h, 2); }},
};

std::vector<FrenchCase> Cases() {
    std::vector<FrenchCase> cases;
    const std::pair<GameId, const char*> games[] = {
        {GameId::Super7, "super7"}, {GameId::Max, "max"}, {GameId::Lotto649, "649"}};
    for (const auto& [game, prefix] : games) {
        for (const Reach& r : kScreens)
            cases.push_back(
                {std::string(prefix) + "-" + r.screen, game, GameDraws::WholeLife, r.reach});
        for (const Reach& r : kStates)
            cases.push_back(
                {std::string(prefix) + "-" + r.screen, game, GameDraws::WholeLife, r.reach});
    }
    cases.push_back({"max-main-menu-no-draws", GameId::Max, GameDraws::None, [](Harness&) {}});
    cases.push_back({"max-entry-date-no-draws", GameId::Max, GameDraws::None,
                     [](Harness& h) { Clicks(h, {Button::OpenEntryDate}); }});
    return cases;
}

const std::vector<FrenchCase> kCases = Cases();

void PrintTo(const FrenchCase& c, std::ostream* os) { *os << c.name; }

// The program's screen in the state the case reaches, in the language shown.
// The built-in Lotto Super 7 history is the one the English pictures show.
std::unique_ptr<Harness> Reached(const FrenchCase& c) {
    auto h = c.game == GameId::Super7 ? std::make_unique<Harness>()
                                      : std::make_unique<Harness>(c.game, c.draws);
    c.reach(*h);
    return h;
}

class FrenchScreens : public ::testing::TestWithParam<FrenchCase> {};

TEST_P(FrenchScreens, MatchTheStoredPicture) {
    const FrenchShown french;
    ASSERT_TRUE(french.Shown());
    const std::unique_ptr<Harness> h = Reached(GetParam());
    testing::ExpectGolden(ScreenPicture(h->Painted()), "fr/" + GetParam().name);
}

TEST_P(FrenchScreens, EveryTextFitsItsPanelInFrench) {
    const FrenchShown french;
    ASSERT_TRUE(french.Shown());
    const std::unique_ptr<Harness> h = Reached(GetParam());
    ScreenWindow& screen = h->Painted();
    const std::vector<TextRecord> texts = testing::RepaintedTexts(screen);
    // Random numbers draws no text, only its buttons' captions.
    ASSERT_FALSE(texts.empty() && screen.ButtonIds().empty());
    EXPECT_EQ(testing::TextFitProblems(screen, texts), std::vector<std::string>{});
}

// The same rules hold for the English the layout was made for.
TEST_P(FrenchScreens, EveryTextFitsItsPanelInEnglish) {
    const std::unique_ptr<Harness> h = Reached(GetParam());
    ScreenWindow& screen = h->Painted();
    const std::vector<TextRecord> texts = testing::RepaintedTexts(screen);
    // Random numbers draws no text, only its buttons' captions.
    ASSERT_FALSE(texts.empty() && screen.ButtonIds().empty());
    EXPECT_EQ(testing::TextFitProblems(screen, texts), std::vector<std::string>{});
}

// What a screen reader reads of a French screen, and its window's title, is
// French too: a table of one item each screen must give, and its title.
TEST(FrenchScreenReader, ReadsTheScreensInFrench) {
    const FrenchShown french;
    ASSERT_TRUE(french.Shown());
    struct Case {
        int open;
        const char* caption;
        const char* item;
    };
    const Case cases[] = {
        {Button::OpenFrequencyAnalyzer, "Analyse des fréquences",
         "16 : tiré 25 fois au cours des 2 dernières années"},
        {Button::OpenFrequencyAnalyzer, "Analyse des fréquences", "Complémentaires : inclus"},
        {Button::OpenConjunctionAnalyzer, "Analyse des conjonctions", "Numéro : 1, tiré 17 fois"},
        {Button::OpenOverdueChart, "Diagramme « EN RETARD »", "Complémentaires : inclus"},
        {Button::OpenEntryDate, "Entrer ou modifier un tirage - Choix de la date", "vendredi 7"},
        {Button::OpenEntryDate, "Entrer ou modifier un tirage - Choix de la date",
         "Choisissez la date au calendrier"},
        {Button::OpenSkippingHabit, "Table des écarts", "écarts de 0 tirage : 0"},
        {Button::OpenSkippingHabit, "Table des écarts", "écarts de 1 tirage : 3"},
        {Button::OpenSkippingHabit, "Table des écarts", "écarts de 2 tirages : 2"},
        {Button::OpenRandomNumbers, "Générateur de numéros au hasard",
         "Numéro au hasard 1 sur 7 : 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Harness h;
        RandomSetOf(h.state).set = {3, 9, 17, 25, 33, 41, 47};
        Clicks(h, {c.open});
        ScreenWindow& screen = h.Painted();
        EXPECT_EQ(QString::fromStdString(screen.Caption()), QString::fromUtf8(c.caption));
        QStringList names;
        for (const ScreenItem& item : screen.AccessibleItems()) names << item.name;
        EXPECT_TRUE(names.contains(QString::fromUtf8(c.item)))
            << names.join(QStringLiteral(" | ")).toStdString();
    }
}

TEST(ScreenText, CountsCharactersNotBytes) {
    const struct {
        const char* text;
        int count;
        const char* shown;
    } cases[] = {
        {"Included", 8, "Included"},
        {"Included ", 8, "Included"},
        {"inclus", 8, "inclus"},
        {"été", 2, "ét"},
        {"Fréq=", 3, "Fré"},
        {"Fréq=", 0, ""},
        {"«", 1, "«"},
        {"", 3, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FirstCharacters(c.text, c.count), c.shown) << c.text;
    // DeviceContext::TextOut draws and logs that many characters.
    QImage surface(40, 20, QImage::Format_RGB32);
    std::vector<TextRecord> log;
    DeviceContext dc(surface, QRegion(), &log);
    dc.TextOut(0, 0, "écarts", 2);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].text, "éc");
}

TEST(ScreenText, AValueMovesOnlyWhenItsLabelReachesIt) {
    const QFontMetrics metrics(SystemFont());
    const auto width = [&](const char* t) {
        return metrics.horizontalAdvance(QString::fromUtf8(t));
    };
    // "Bonus Numbers:" ends before 265: the value keeps its place.
    EXPECT_EQ(ScreenText::After(150, "Bonus Numbers:", 265), 265);
    // A label ending exactly where the value starts pushes it a blank further.
    const int end = 150 + width("Complémentaires :");
    EXPECT_EQ(ScreenText::After(150, "Complémentaires :", end), end + width(" "));
    EXPECT_EQ(ScreenText::After(150, "Complémentaires :", end + 1), end + 1);
}

TEST(ScreenText, DatesInTheLanguageShown) {
    const CalendarDate first{1994, 6, 10}, firstOfMonth{2026, 12, 1};
    EXPECT_EQ(ScreenText::Date(first, "Friday June 10, 1994"), "Friday June 10, 1994");
    EXPECT_EQ(ScreenText::DateCount(first, 0, "english"), "english");
    EXPECT_EQ(ScreenText::DayName(0), "Sunday");
    const FrenchShown french;
    ASSERT_TRUE(french.Shown());
    EXPECT_EQ(ScreenText::Date(first, "Friday June 10, 1994"), "vendredi 10 juin 1994");
    EXPECT_EQ(ScreenText::Date(firstOfMonth, "Tuesday December  1, 2026"),
              "mardi 1er décembre 2026");
    EXPECT_EQ(ScreenText::DateWithoutWeekday(first), "10 juin 1994");
    EXPECT_EQ(ScreenText::DateWithoutWeekday(firstOfMonth), "1er décembre 2026");
    EXPECT_EQ(ScreenText::DateCount(first, 0, "english"),
              "vendredi 10 juin 1994         (1 tirage)");
    EXPECT_EQ(ScreenText::DateCount(first, 142, "english"),
              "vendredi 10 juin 1994         (143 tirages)");
    EXPECT_EQ(ScreenText::DayName(0), "dimanche");
    EXPECT_EQ(ScreenText::DayName(6), "samedi");
    EXPECT_EQ(ScreenText::MonthTitle(firstOfMonth, "December  2026"), "Décembre  2026");
}

// A translation that makes one text too long, in place of the French one.
class OneLongText : public QTranslator {
public:
    OneLongText(const char* context, const char* source, const char* shown)
        : context_(context), source_(source), shown_(QString::fromUtf8(shown)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        return context_ == context && source_ == source ? shown_ : QString();
    }

private:
    std::string context_, source_;
    QString shown_;
};

struct SeededFault {
    const char* context;
    const char* source;
    const char* shown;
    int openButton;
    const char* found;  // in the problem the check names
};

TEST(TextFit, ATooLongTranslationIsFound) {
    const SeededFault faults[] = {
        {"ConjunctionAnalyzerScreen",
         "Number:", "Numéro de la boule choisie :", Button::OpenConjunctionAnalyzer, "crosses"},
        {"ScreenButton", "Exit", "Quitter cet écran et revenir au menu",
         Button::OpenFrequencyAnalyzer, "wider than its button"},
        {"ChartPeriod", "Past 2 Years", "Au cours des deux dernières années",
         Button::OpenFrequencyAnalyzer, "runs out of its panel"},
        {"DateSelectionScreen", "Please use Calendar to Select the Date",
         "Veuillez choisir au calendrier la date du tirage voulu", Button::OpenEntryDate,
         "runs out of its panel"},
        {"SkippingHabitScreen", "Tested Number:", "Le numéro mis à l'essai :",
         Button::OpenSkippingHabit, "runs out of its panel"},
        // The same text short enough: nothing is found.
        {"ConjunctionAnalyzerScreen", "Number:", "Nº :", Button::OpenConjunctionAnalyzer, ""},
        {"ScreenButton", "Exit", "Sortir", Button::OpenFrequencyAnalyzer, ""},
        // Too long to end in its panel from its place, 350: it is centred in the panel.
        {"DateSelectionScreen", "Please use Calendar to Select the Date",
         "Choisissez au calendrier la date du tirage voulu", Button::OpenEntryDate, ""},
    };
    for (const SeededFault& f : faults) {
        SCOPED_TRACE(f.source);
        OneLongText translation(f.context, f.source, f.shown);
        QCoreApplication::installTranslator(&translation);
        {
            Harness h;
            Clicks(h, {f.openButton});
            ScreenWindow& screen = h.Painted();
            const std::vector<std::string> problems =
                testing::TextFitProblems(screen, testing::RepaintedTexts(screen));
            if (*f.found == '\0') {
                EXPECT_EQ(problems, std::vector<std::string>{});
            } else {
                ASSERT_FALSE(problems.empty());
                EXPECT_NE(problems.front().find(f.found), std::string::npos) << problems.front();
            }
        }
        QCoreApplication::removeTranslator(&translation);
    }
}

INSTANTIATE_TEST_SUITE_P(, FrenchScreens, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FrenchCase>& info) {
                             return testing::GoldenTestName(info.param.name);
                         });

}  // namespace
}  // namespace morvane
