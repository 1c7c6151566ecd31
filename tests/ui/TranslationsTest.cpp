// The window's language: the system's by LC_ALL, LC_MESSAGES and LANG, or the
// one remembered; the French translation loaded from the build tree with
// Qt's own; dates written by each language's rules.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSettings>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "framework/LanguageDates.h"
#include "app/ImportSummaryText.h"
#include "framework/Translations.h"
#include "history/Game.h"
#include "screens/analyses/ChartPeriod.h"
#include "support/TempDir.h"

namespace morvane {
namespace {

// The three variables for the time of a test, as they were after it.
class LocaleVariables {
public:
    // Saves the values in the order of kNames, and the destructor puts them back by the same
    // index. As a local object it restores them even when an ASSERT leaves the test early.
    LocaleVariables() {
        for (const char* v : kNames) saved_.push_back(Get(v));
    }
    ~LocaleVariables() {
        for (std::size_t i = 0; i < std::size(kNames); ++i) Set(kNames[i], saved_[i]);
    }
    // No value removes the variable, while "" sets it to empty. The two must stay apart because
    // the cases below test an empty variable separately from an absent one.
    static void Set(const char* name, const std::optional<std::string>& value) {
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }

private:
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // Copied into a string at once, since a later setenv may invalidate the pointer getenv
    // returns.
    static std::optional<std::string> Get(const char* name) {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    }
    std::vector<std::optional<std::string>> saved_;
};

TEST(SystemLanguage, TheFirstVariableSetAmongLcAllLcMessagesAndLangDecides) {
    struct Case {
        std::optional<std::string> all, messages, lang;
        Language expected;
    };
    // Each row gives LC_ALL, LC_MESSAGES and LANG in order of precedence. In the row {"",
    // "fr_CA.UTF-8", "C"} the empty LC_ALL is passed over, LC_MESSAGES decides for French, and
    // LANG is not asked.
    const Case cases[] = {
        {std::nullopt, std::nullopt, "fr_CA.UTF-8", Language::French},
        {std::nullopt, std::nullopt, "fr_FR", Language::French},
        {std::nullopt, std::nullopt, "fr", Language::French},
        {std::nullopt, std::nullopt, "en_CA.UTF-8", Language::English},
        {std::nullopt, std::nullopt, "C", Language::English},
        {std::nullopt, std::nullopt, std::nullopt, Language::English},
        {"C", std::nullopt, "fr_CA.UTF-8", Language::English},          // LC_ALL=C gives English
        {"fr_CA.UTF-8", "en_CA.UTF-8", "en_CA.UTF-8", Language::French},
        {std::nullopt, "fr_CA.UTF-8", "en_CA.UTF-8", Language::French},
        {std::nullopt, "C", "fr_CA.UTF-8", Language::English},
        {"", "fr_CA.UTF-8", "C", Language::French},                     // empty is not set
        {std::nullopt, "", "fr_CA.UTF-8", Language::French},
        {std::nullopt, std::nullopt, "french", Language::French},
        {std::nullopt, std::nullopt, "Fr_CA", Language::English},       // locale names are case-sensitive
    };
    const LocaleVariables keep;
    for (const Case& c : cases) {
        // All three are written in each round, so neither the row before nor the machine's own
        // locale can reach the result.
        LocaleVariables::Set("LC_ALL", c.all);
        LocaleVariables::Set("LC_MESSAGES", c.messages);
        LocaleVariables::Set("LANG", c.lang);
        EXPECT_EQ(SystemLanguage(), c.expected)
            << c.all.value_or("-") << " " << c.messages.value_or("-") << " " << c.lang.value_or("-");
    }
}

// Settings in a folder of the test's own.
class LanguageSetting : public ::testing::Test {
protected:
    // The settings must be redirected before a test creates any QSettings, because setPath does
    // not affect objects that already exist. Without it the tests would read and overwrite the
    // user's own choice of language.
    void SetUp() override { Use(QString::fromStdString(temp_.File("config"))); }
    // The settings path and the language shown belong to the whole process, so both are put back;
    // otherwise the next test could start in French.
    void TearDown() override {
        Use(qEnvironmentVariable("XDG_CONFIG_HOME"));
        ShowLanguage(Language::English);
    }
    // Sets the path for both formats, so the redirection holds whichever of the two a QSettings
    // object uses.
    static void Use(const QString& path) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path);
    }
    // GoogleTest builds a new fixture for each test, so no test finds a language remembered by
    // another.
    testing::TempDir temp_;
};

TEST_F(LanguageSetting, AChosenLanguageIsRememberedAndOverridesTheSystems) {
    const LocaleVariables keep;
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    ::setenv("LANG", "fr_CA.UTF-8", 1);
    // With nothing remembered yet, the window's language falls back to the system's, here French
    // from LANG.
    EXPECT_EQ(RememberedLanguage(), std::nullopt);
    EXPECT_EQ(WindowLanguage(), Language::French);
    ASSERT_TRUE(RememberLanguage(Language::English));
    EXPECT_EQ(RememberedLanguage(), Language::English);
    EXPECT_EQ(WindowLanguage(), Language::English);
    // Pins the stored key and value: changing either would lose the choices already saved in
    // users' settings.
    EXPECT_EQ(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("en"));
    ::setenv("LANG", "C", 1);
    // LANG is now C, which alone would give English, so French below can come only from the
    // remembered choice.
    ASSERT_TRUE(RememberLanguage(Language::French));
    EXPECT_EQ(WindowLanguage(), Language::French);
}

TEST_F(LanguageSetting, AValueNoLanguageHasIsNoChoice) {
    const LocaleVariables keep;
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    ::setenv("LANG", "fr_CA.UTF-8", 1);
    // Written straight to the settings, as RememberLanguage takes a Language and so has no way to
    // store "de".
    QSettings().setValue(QStringLiteral("language"), QStringLiteral("de"));
    EXPECT_EQ(RememberedLanguage(), std::nullopt);
    EXPECT_EQ(WindowLanguage(), Language::French);
}

TEST_F(LanguageSetting, FrenchLoadsTheProgramsTranslationAndQtsOwnAndEnglishRemovesThem) {
    // Taken before any French is loaded, to check at the end that nothing of it stays behind.
    const QString okButton = QCoreApplication::translate("QPlatformTheme", "OK");
    ASSERT_TRUE(ShowLanguage(Language::French, {QStringLiteral(MORVANE_TRANSLATIONS_DIR)}));
    EXPECT_EQ(ShownLanguage(), Language::French);
    // Qt's own buttons, from qtbase_fr.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    // With the translators removed, translate() falls back to the source text, so "Cancel" comes
    // back as written in the call.
    ASSERT_TRUE(ShowLanguage(Language::English));
    EXPECT_EQ(ShownLanguage(), Language::English);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK"), okButton);
}

TEST_F(LanguageSetting, EnglishCountsOneAndManyWithItsOwnPluralForms) {
    // The last argument both fills %n and picks the plural form. If the English file were not
    // loaded, the source text would show through, as in "1 number(s) picked."
    const auto picked = [](int n) {
        return QCoreApplication::translate("WheelsWindow", "%n number(s) picked.", nullptr, n).toStdString();
    };
    ASSERT_TRUE(ShowLanguage(Language::English, {QStringLiteral(MORVANE_TRANSLATIONS_DIR)}));
    // Zero takes the plural in English, whereas French counts it with the singular, so this also
    // tells the two languages' rules apart.
    EXPECT_EQ(picked(0), "0 numbers picked.");
    EXPECT_EQ(picked(1), "1 number picked.");
    EXPECT_EQ(picked(2), "2 numbers picked.");
    EXPECT_EQ(picked(143), "143 numbers picked.");
}

TEST_F(LanguageSetting, FrenchFromAFolderWithoutTheTranslationIsRefusedAndEnglishStays) {
    // A refused switch must leave no half-done change: the check of "Cancel" shows that Qt's own
    // French was not installed without the program's.
    EXPECT_FALSE(ShowLanguage(Language::French, {QString::fromStdString(temp_.File("nothing"))}));
    EXPECT_EQ(ShownLanguage(), Language::English);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

TEST(TranslationFolders, TheBuildTreesFolderBesideTheProgramComesFirstThenTheInstalledOne) {
    const QStringList given = TranslationFolders();  // the tests' own, from main
    // An empty list drops the folders set by main, so the next call gives the default ones. The
    // given list is put back before the first check, so a failure here cannot leave later tests
    // without their translations.
    UseTranslationFolders({});
    const QStringList folders = TranslationFolders();
    UseTranslationFolders(given);
    EXPECT_EQ(given, QStringList{QStringLiteral(MORVANE_TRANSLATIONS_DIR)});
    ASSERT_EQ(folders.size(), 2);
    EXPECT_EQ(folders[0], QCoreApplication::applicationDirPath() + QStringLiteral("/translations"));
    // Only the end is compared, because the part before it depends on where the program is
    // installed.
    EXPECT_TRUE(folders[1].endsWith(QStringLiteral("/share/morvane/translations"))) << folders[1].toStdString();
}

// The language is passed in each call, so this test needs neither the fixture nor a loaded
// translation.
TEST(LongDateText, EachLanguageWritesADateByItsOwnRules) {
    struct Case {
        CalendarDate date;
        const char* english;
        const char* french;
    };
    // The rows cover all seven weekdays and all twelve months. The weekday is worked out from the
    // date, which holds only year, month and day. French writes the first of a month as "1er" and
    // other days as plain numbers, and keeps weekday and month names in lower case.
    const Case cases[] = {
        {{2025, 11, 4}, "Tuesday November 4, 2025", "mardi 4 novembre 2025"},
        {{1994, 6, 10}, "Friday June 10, 1994", "vendredi 10 juin 1994"},
        {{2025, 11, 1}, "Saturday November 1, 2025", "samedi 1er novembre 2025"},
        {{2009, 9, 25}, "Friday September 25, 2009", "vendredi 25 septembre 2009"},
        {{1982, 6, 12}, "Saturday June 12, 1982", "samedi 12 juin 1982"},
        {{2019, 5, 14}, "Tuesday May 14, 2019", "mardi 14 mai 2019"},
        {{2020, 2, 29}, "Saturday February 29, 2020", "samedi 29 février 2020"},
        {{1985, 9, 11}, "Wednesday September 11, 1985", "mercredi 11 septembre 1985"},
        {{2026, 8, 1}, "Saturday August 1, 2026", "samedi 1er août 2026"},
        {{2024, 12, 31}, "Tuesday December 31, 2024", "mardi 31 décembre 2024"},
        {{2023, 1, 2}, "Monday January 2, 2023", "lundi 2 janvier 2023"},
        {{2023, 3, 23}, "Thursday March 23, 2023", "jeudi 23 mars 2023"},
        {{2023, 4, 16}, "Sunday April 16, 2023", "dimanche 16 avril 2023"},
        {{2023, 7, 21}, "Friday July 21, 2023", "vendredi 21 juillet 2023"},
        {{2023, 10, 11}, "Wednesday October 11, 2023", "mercredi 11 octobre 2023"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LongDateText(c.date, Language::English).toStdString(), c.english);
        EXPECT_EQ(LongDateText(c.date, Language::French).toStdString(), c.french);
    }
}

TEST_F(LanguageSetting, NumbersAreWrittenTheFrenchWayInFrenchAndLeftAsTheyAreInEnglish) {
    struct Case {
        const char* english;
        const char* french;
    };
    // A comma or point changes only between two digits. In "p = 0.35." the first point stands
    // between 0 and 3 and becomes a comma, while the last has no digit after it and stays.
    // Thousands are parted by U+00A0, a no-break space, so a number is not split at a line end.
    const Case cases[] = {
        {"62,891,499", "62\u00a0891\u00a0499"},
        {"0.0123", "0,0123"},
        {"181.87", "181,87"},
        {"1,280", "1\u00a0280"},
        {"7", "7"},
        {"3, 9, 17", "3, 9, 17"},          // a list's commas are not between digits
        {"1994-06-10", "1994-06-10"},
        {"p = 0.35.", "p = 0,35."},         // a sentence's last full stop stays
        {"Past 2 Years.", "Past 2 Years."},
    };
    // Run before French is loaded, since ShownNumber takes no language and follows the one shown.
    for (const Case& c : cases)
        EXPECT_EQ(ShownNumber(QString::fromUtf8(c.english)).toStdString(), c.english) << "in English";
    ASSERT_TRUE(ShowLanguage(Language::French, {QStringLiteral(MORVANE_TRANSLATIONS_DIR)}));
    for (const Case& c : cases) EXPECT_EQ(ShownNumber(QString::fromUtf8(c.english)).toStdString(), c.french);
}

TEST_F(LanguageSetting, ADateFollowsTheLanguageShown) {
    const CalendarDate day{2025, 11, 4};
    // Without a language argument, the date follows the one shown: the same day changes its text
    // once French is loaded.
    EXPECT_EQ(LongDateText(day).toStdString(), "Tuesday November 4, 2025");
    ASSERT_TRUE(ShowLanguage(Language::French, {QStringLiteral(MORVANE_TRANSLATIONS_DIR)}));
    EXPECT_EQ(LongDateText(day).toStdString(), "mardi 4 novembre 2025");
}

// Every category name of the games' prize tables, in French; English as the core names them.
TEST_F(LanguageSetting, APrizeCategoryIsNamedInTheLanguageShown) {
    struct Case {
        const char* english;
        const char* french;
    };
    // The fraction stays as it is and only the words after it change. A bare "bonus" has no
    // fraction, so it is returned untouched even in French.
    const Case cases[] = {
        {"7/7 jackpot", "7/7 gros lot"},
        {"6/7 + bonus", "6/7 + complémentaire"},
        {"5/6", "5/6"},
        {"2/6 free play", "2/6 participation gratuite"},
        {"bonus", "bonus"},  // no matches before the word: not a category
    };
    for (const Case& c : cases) EXPECT_EQ(PrizeCategoryText(c.english).toStdString(), c.english) << "in English";
    ASSERT_TRUE(ShowLanguage(Language::French, {QStringLiteral(MORVANE_TRANSLATIONS_DIR)}));
    for (const Case& c : cases) EXPECT_EQ(PrizeCategoryText(c.english).toStdString(), c.french);
    // Every category of every game that has a word has it in French.
    for (const Game& game : Games())
        for (const GameCategory& category : game.categories) {
            const std::string name = category.name;
            // Names without a lower-case letter, such as "5/6", read the same in both languages
            // and would fail the comparison below.
            if (name.find_first_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos) continue;
            // Going through the prize tables themselves means that a category added there without
            // French words fails here, even if the cases above are not extended.
            EXPECT_NE(PrizeCategoryText(name).toStdString(), name) << name << " keeps its English word";
        }
}

// The painted period labels keep the words `render` writes in English,
// "1 Draws" included, with English's own plural forms loaded.
TEST_F(LanguageSetting, APeriodLabelInEnglishIsTheOneRenderWrites) {
    // The English file is loaded on purpose: its singular form could otherwise turn the label for
    // one draw into "1 Draw" unnoticed.
    ASSERT_TRUE(ShowLanguage(Language::English, {QStringLiteral(MORVANE_TRANSLATIONS_DIR)}));
    for (int p = 1; p <= 5; ++p)
        for (const int draws : {1, 2, 104})
            EXPECT_EQ(PeriodLabelShown(p, draws), PeriodChartLabelOf(p, draws)) << p << " " << draws;
}

// An import's summary as the window shows it: each line of a known form in
// French, the others (warnings) as the core wrote them; English as it is.
TEST_F(LanguageSetting, AnImportSummaryIsShownLineByLineInTheLanguageShown) {
    struct Case {
        const char* english;
        const char* french;
    };
    // Numbers, dates and names are carried over while the words around them change. No draws has a
    // wording of its own, "aucun tirage". In the row of '50%2' the name looks like a placeholder:
    // filling the text one argument at a time could put a later value in place of its %2.
    const Case cases[] = {
        {"game: Lotto Max", "jeu\u00a0: Lotto Max"},
        {"rows read: 4198", "lignes lues\u00a0: 4198"},
        {"draws replaced: 2 (1 with other numbers)", "tirages remplacés\u00a0: 2 (1 par d’autres numéros)"},
        {"MAXMILLIONS draws added: 2898", "tirages MAXMILLIONS ajoutés\u00a0: 2898"},
        {"history: 1300 draws, 2009-09-25..2026-12-29", "historique\u00a0: 1300 tirages, du 2009-09-25 au 2026-12-29"},
        {"history: 0 draws", "historique\u00a0: aucun tirage"},
        {"MAXMILLIONS draws: 2898", "tirages MAXMILLIONS\u00a0: 2898"},
        {"tickets checked: 3, none won", "billets vérifiés\u00a0: 3, aucun gagnant"},
        {"ticket 'Family' won 4/7 on 2026-12-18", "le billet 'Family' a gagné 4/7 le 2026-12-18"},
        {"ticket 'Family' line 2 won 6/7 + bonus on 2026-12-18",
         "le billet 'Family', ligne 2, a gagné 6/7 + complémentaire le 2026-12-18"},
        {"ticket '50%2' line 2 won a MAXMILLIONS prize on 2025-09-05",
         "le billet '50%2', ligne 2, a gagné un lot MAXMILLIONS le 2025-09-05"},  // a name's %2 stays
        {"warning: 2 MAXMILLIONS draws repeat the main draw", "warning: 2 MAXMILLIONS draws repeat the main draw"},
        {"stand-ins remaining: 3 (draws 4..6)", "stand-ins remaining: 3 (draws 4..6)"},  // no form for ranges
    };
    std::string english, french;
    // Both texts are built from the same rows, each line ended by a newline, so the whole summary
    // can be compared as well as its single lines.
    for (const Case& c : cases) {
        english += std::string(c.english) + "\n";
        french += std::string(c.french) + "\n";
    }
    // Checked while English is still shown; the switch to French below changes what the same call
    // returns.
    EXPECT_EQ(ImportSummaryText(english).toStdString(), english) << "English is shown as the core writes it";
    ASSERT_TRUE(ShowLanguage(Language::French, {QStringLiteral(MORVANE_TRANSLATIONS_DIR)}));
    // Each line is also given alone and without a newline, so a failure points to its own form and
    // a text with no line end is covered.
    for (const Case& c : cases) EXPECT_EQ(ImportSummaryText(c.english).toStdString(), c.french);
    EXPECT_EQ(ImportSummaryText(english).toStdString(), french) << "line by line, the line ends kept";
}

}  // namespace
}  // namespace morvane
