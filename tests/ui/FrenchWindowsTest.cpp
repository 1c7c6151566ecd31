// The window in French: each Player window and its messages, the main menu's
// menus, and the Language menu, which switches at once, is remembered, and
// gives back the English menus and pixels exactly.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QSettings>
#include <QStandardItemModel>
#include <QTabWidget>
#include <map>
#include <set>
#include <string>

#include "app/DropImport.h"
#include "app/ScreenPicture.h"
#include "framework/Translations.h"
#include "player/PlayerCommands.h"
#include "player/OddsView.h"
#include "player/PlayerWindow.h"
#include "player/TicketEditDialog.h"
#include "player/TicketsWindow.h"
#include "player/WheelsWindow.h"
#include "resources/CommandIds.h"
#include "support/GoldenPicture.h"
#include "support/Harness.h"
#include "support/TranslationFile.h"

namespace morvane {
namespace {

using testing::Harness;

// The English texts whose French differs, from the translation itself.
std::set<QString> EnglishOnlyTexts() {
    QString problem;
    std::set<QString> english;
    // A text whose translation is the same word in both languages is left out, since finding it on
    // screen would not show that anything stayed English. The Alt marks are removed after that
    // comparison, because ShownTexts gives its texts without them.
    for (const testing::TsMessage& m :
         testing::ReadTsFile(QStringLiteral(MORVANE_SOURCE_DIR "/translations/morvane_fr_CA.ts"), problem))
        if (!m.translations.contains(m.source)) english.insert(QString(m.source).remove(QLatin1Char('&')));
    return english;
}

// The widgets of type T in `window` itself, not in a window of its own inside it.
template <typename T>
std::vector<const T*> Own(const QWidget& window) {
    std::vector<const T*> own;
    // findChildren searches the whole tree below `window`, including dialogs parented to it.
    // window() gives the nearest enclosing window of a widget, so comparing it with `window` drops
    // what belongs to such a dialog.
    for (const T* w : window.findChildren<T*>())
        if (w->window() == &window) own.push_back(w);
    return own;
}

// The window of type T among the main frame's, told apart by its C++ type
// (the Player windows declare no meta-object that findChild could tell).
template <typename T>
T* WindowOf(Harness& h) {
    // QDialog does have a meta-object, so findChildren can collect the dialogs, and dynamic_cast
    // then picks the first of type T. The result is null if no such window exists, which callers
    // check before using it.
    for (QDialog* d : h.app->Frame().findChildren<QDialog*>())
        if (auto* w = dynamic_cast<T*>(d)) return w;
    return nullptr;
}

// Every text `window` shows a person: its title, labels, buttons, group
// boxes, tabs, the items of its lists and the headers of its tables.
QStringList ShownTexts(const QWidget& window) {
    QStringList texts{window.windowTitle()};
    for (const QLabel* l : Own<QLabel>(window)) texts.push_back(l->text());
    for (const QAbstractButton* b : Own<QAbstractButton>(window)) texts.push_back(b->text());
    for (const QGroupBox* g : Own<QGroupBox>(window)) texts.push_back(g->title());
    for (const QTabWidget* t : Own<QTabWidget>(window))
        for (int i = 0; i < t->count(); ++i) texts.push_back(t->tabText(i));
    for (const QComboBox* c : Own<QComboBox>(window))
        for (int i = 0; i < c->count(); ++i) texts.push_back(c->itemText(i));
    // Only the column headers are read here; the cells are not, so data in the rows can't be
    // mistaken for untranslated text. A view may have no model yet, hence the null check.
    for (const QAbstractItemView* v : Own<QAbstractItemView>(window)) {
        const QAbstractItemModel* m = v->model();
        if (!m) continue;
        for (int c = 0; c < m->columnCount(); ++c) texts.push_back(m->headerData(c, Qt::Horizontal).toString());
    }
    // Blank labels and buttons without text are dropped, so the size of the list counts real
    // texts. Callers rely on that size to tell that something was found.
    texts.removeAll(QString());
    for (QString& t : texts) t.remove(QLatin1Char('&'));
    return texts;
}

// The texts of `window` that are still English.
QStringList EnglishLeft(const QWidget& window) {
    // Being static, the set is read from the translation file on the first call and kept for the
    // rest of the run.
    static const std::set<QString> english = EnglishOnlyTexts();
    QStringList left;
    // The trimmed form is tried as well, so an English text padded with spaces on screen is still
    // recognised.
    for (const QString& t : ShownTexts(window))
        if (english.count(t) != 0 || english.count(t.trimmed()) != 0) left.push_back(t);
    return left;
}

// The Alt letters `window` marks more than once.
QString SharedLetters(const QWidget& window) {
    std::map<QChar, int> count;
    QStringList marked;
    // Labels count too, since a label with a buddy widget takes an Alt letter just as a button
    // does. The raw texts are gathered here because ShownTexts has already lost the marks.
    for (const QLabel* l : Own<QLabel>(window)) marked.push_back(l->text());
    for (const QAbstractButton* b : Own<QAbstractButton>(window)) marked.push_back(b->text());
    for (const QGroupBox* g : Own<QGroupBox>(window)) marked.push_back(g->title());
    for (const QTabWidget* t : Own<QTabWidget>(window))
        for (int i = 0; i < t->count(); ++i) marked.push_back(t->tabText(i));
    for (const QString& text : marked) {
        // In "J&oueur" the mark is at 1, so the letter counted is the "o" at 2. A mark at the very
        // end has no letter, and "&&" is how Qt writes a plain ampersand, so neither counts. Lower
        // case makes "&Jeu" and "pro&jet" share "j".
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        if (at >= 0 && at + 1 < text.size() && text[at + 1] != QLatin1Char('&')) ++count[text[at + 1].toLower()];
    }
    QString shared;
    // The map is ordered by letter, so the result doesn't depend on the order of the widgets. An
    // empty string means that no letter is marked twice.
    for (const auto& [letter, n] : count)
        if (n > 1) shared += letter;
    return shared;
}

// Switches to French before the test body runs, so a Harness made in the body builds its windows
// in French. The language outlasts a single test, so it is set back to English afterwards; by then
// the body's Harness has been destroyed.
class French : public ::testing::Test {
protected:
    void SetUp() override {
        ::testing::Test::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the body but still call TearDown, so the
        // tests don't run against English windows by mistake.
        ASSERT_TRUE(ShowLanguage(Language::French));
    }
    void TearDown() override {
        ShowLanguage(Language::English);
        // Saved settings outlive the test, so the remembered choice is removed for the tests that
        // follow.
        QSettings().remove(QStringLiteral("language"));
    }
};

TEST_F(French, EachPlayerWindowShowsNoEnglishTextAndMarksEachLetterOnce) {
    Harness h;
    h.Menu(Menu::IsItChance);
    PlayerWindow* player = FindPlayerWindow(*h.app);
    ASSERT_NE(player, nullptr);
    h.Menu(Menu::MyTickets);
    auto* tickets = WindowOf<TicketsWindow>(h);
    ASSERT_NE(tickets, nullptr);
    // The ticket editor exists only once a ticket is being added, so this has to come before
    // Editor() is asked for it. It is left open to be checked with the other windows.
    tickets->AddTicket();
    TicketEditDialog* editor = tickets->Editor();
    ASSERT_NE(editor, nullptr);
    h.Menu(Menu::Wheels);
    auto* wheels = WindowOf<WheelsWindow>(h);
    ASSERT_NE(wheels, nullptr);
    const std::map<std::string, const QWidget*> windows{
        {"Player", player}, {"My tickets", tickets}, {"ticket", editor}, {"Wheels", wheels}};
    for (const auto& [name, window] : windows) {
        SCOPED_TRACE(name);
        // Without this floor, a window in which no text was found would pass the next two checks,
        // as both expect an empty result.
        EXPECT_GE(ShownTexts(*window).size(), 6) << "the window's texts were found";
        EXPECT_EQ(EnglishLeft(*window).join(QStringLiteral(" | ")).toStdString(), "");
        EXPECT_EQ(SharedLetters(*window).toStdString(), "");
    }
    EXPECT_EQ(player->windowTitle().toStdString(), "Morvane - Joueur");
    EXPECT_EQ(tickets->windowTitle().toStdString(), "Mes billets\u00a0: Lotto Super 7");
    EXPECT_EQ(wheels->windowTitle().toStdString(), "Systèmes réducteurs\u00a0: Lotto Super 7");
    EXPECT_EQ(editor->windowTitle().toStdString(), "Ajouter un billet");
}

// The same check finds the English of the English windows: it can fail.
TEST(EnglishWindows, TheCheckFindsTheirEnglishTexts) {
    Harness h;
    h.Menu(Menu::IsItChance);
    const QStringList left = EnglishLeft(*FindPlayerWindow(*h.app));
    EXPECT_TRUE(left.contains(QStringLiteral("Is it chance?"))) << left.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(left.contains(QStringLiteral("Morvane - Player")));
    // A sizeable count shows that the check picks up the window's texts broadly, not just the two
    // named above.
    EXPECT_GT(left.size(), 10);
}

TEST_F(French, PluralsAndMessagesOfThePlayerWindowsAreFrench) {
    const auto picked = [](int n) {
        // The number passed last both chooses the plural form and replaces %n. The context and
        // source text must match the translation's entry exactly, or the English comes back.
        return QCoreApplication::translate("WheelsWindow", "%n number(s) picked.", nullptr, n).toStdString();
    };
    EXPECT_EQ(picked(0), "0 numéro choisi.");  // French counts 0 and 1 as one
    EXPECT_EQ(picked(1), "1 numéro choisi.");
    EXPECT_EQ(picked(2), "2 numéros choisis.");
    EXPECT_EQ(picked(143), "143 numéros choisis.");
    const auto checked = [](int n) {
        // translate() fills in %n and leaves %1 to %3 for arg(), which puts in the name and the
        // two dates in a single pass.
        return QCoreApplication::translate("TicketsWindow", "'%1' checked against %n draw(s), %2 to %3;", nullptr, n)
            .arg(QStringLiteral("Famille"), QStringLiteral("1994-06-10"), QStringLiteral("1997-02-28"))
            .toStdString();
    };
    EXPECT_EQ(checked(1), "«\u00a0Famille\u00a0» vérifié sur 1 tirage, du 1994-06-10 au 1997-02-28;");
    EXPECT_EQ(checked(143), "«\u00a0Famille\u00a0» vérifié sur 143 tirages, du 1994-06-10 au 1997-02-28;");

    // A question of My tickets, as the dialog host is asked it.
    Harness h;
    h.Menu(Menu::MyTickets);
    auto* tickets = WindowOf<TicketsWindow>(h);
    ASSERT_NE(tickets, nullptr);
    tickets->AddTicket();
    TicketEditDialog* editor = tickets->Editor();
    // The fields are found by their object names, which don't change with the language.
    editor->findChild<QLineEdit*>("name")->setText("Famille");
    editor->findChild<QLineEdit*>("numbers")->setText("3 9 17 25 33 41 47");
    QTest::mouseClick(editor->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    Harness::Settle();
    // The answer has to be in place before RemoveSelected, which asks the question at once. The
    // recorded question includes the caption of its button, so that is checked for French too.
    h.dialogs.confirmations = {false};
    tickets->RemoveSelected();
    ASSERT_EQ(h.dialogs.questions.size(), 1u);
    EXPECT_EQ(h.dialogs.questions[0], "Morvane: Supprimer le billet 'Famille'? [Supprimer]");
}

TEST_F(French, TheOddsAreWrittenTheFrenchWay) {
    Harness h;
    h.Menu(Menu::Odds);
    PlayerWindow* player = FindPlayerWindow(*h.app);
    ASSERT_NE(player, nullptr);
    const QStandardItemModel& m = *player->Odds().Model();
    ASSERT_EQ(m.rowCount(), 7);
    EXPECT_EQ(m.item(0, 0)->text().toStdString(), "7/7");
    EXPECT_EQ(m.item(1, 0)->text().toStdString(), "6/7 + complémentaire");
    // 62 891 499 is the number of ways to choose 7 numbers out of 47. French groups the thousands
    // with no-break spaces and writes a decimal comma.
    EXPECT_EQ(m.item(0, 3)->text().toStdString(), "1 sur 62\u00a0891\u00a0499");
    // Four of seven right: 35 ways to choose the four, times 9 880 for the other three out of 40,
    // makes 345 800, and 62 891 499 / 345 800 rounds to 181.87.
    EXPECT_EQ(m.item(4, 3)->text().toStdString(), "1 sur 181,87");
}

TEST_F(French, TheMainMenusMessagesAreFrench) {
    Harness h;
    // The file doesn't exist, so the import fails and leaves exactly one message to look at.
    ImportDroppedFile(*h.app, h.app->MainMenu(), "/nonexistent/results.csv");
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    // rfind with position 0 can match only at the start, so this tests the beginning and leaves
    // the reason after it open.
    EXPECT_EQ(h.dialogs.messages[0].rfind("Morvane: Rien n’a été importé\u00a0: ", 0), 0u) << h.dialogs.messages[0];
    // The same drop in English says it in the words it always had.
    ShowLanguage(Language::English);
    ImportDroppedFile(*h.app, h.app->MainMenu(), "/nonexistent/results.csv");
    ASSERT_EQ(h.dialogs.messages.size(), 2u);
    EXPECT_EQ(h.dialogs.messages[1].rfind("Morvane: Nothing was imported: ", 0), 0u) << h.dialogs.messages[1];
    // "Morvane: " is 9 characters long, so searching from 9 skips its colon and finds the one
    // before the reason. In the French text the no-break space takes two bytes in UTF-8, and
    // adding 2 steps over it. Both substrings then start at ": ".
    EXPECT_EQ(h.dialogs.messages[1].substr(h.dialogs.messages[1].find(": ", 9)),
              h.dialogs.messages[0].substr(h.dialogs.messages[0].find("\u00a0: ") + 2)) << "the reason is the same";
}

// Entries of the bar that open no menu are passed over. The Alt marks stay in the texts, so
// comparing titles compares the letters too.
std::vector<std::string> BarTitles(const QMenuBar& bar) {
    std::vector<std::string> titles;
    for (const QAction* a : bar.actions())
        if (a->menu()) titles.push_back(a->text().toStdString());
    return titles;
}

// Lists the items of each menu one level deep, in order, so comparing two lists also catches an
// item that was moved, added or lost.
std::vector<std::string> ItemTexts(const QMenuBar& bar) {
    std::vector<std::string> texts;
    for (const QAction* a : bar.actions())
        if (a->menu())
            for (const QAction* item : a->menu()->actions()) texts.push_back(item->text().toStdString());
    return texts;
}

TEST(LanguageMenu, SwitchesTheWindowAtOnceIsRememberedAndGivesBackTheEnglishExactly) {
    ASSERT_TRUE(ShowLanguage(Language::English));
    Harness h;
    // This reference is read again after both switches, so the main menu has to keep the same menu
    // bar object while its texts change.
    const QMenuBar& bar = *h.app->MainMenu().MenuBar();
    const std::vector<std::string> englishTitles = BarTitles(bar);
    const std::vector<std::string> englishItems = ItemTexts(bar);
    // Taken before any switch, together with the titles and items, as the state that the return to
    // English must reproduce.
    const QImage englishPicture = ScreenPicture(h.app->MainMenu());
    EXPECT_TRUE(h.app->MainMenu().MenuItemChecked(Menu::English));
    h.Menu(Menu::Odds);  // the Player window is open on the odds

    h.Menu(Menu::French);
    EXPECT_EQ(ShownLanguage(), Language::French);
    EXPECT_EQ(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("fr"));
    EXPECT_EQ(BarTitles(bar),
              (std::vector<std::string>{"À propos", "&Jeu", "J&oueur", "&Fichier", "&Langue", "Aide"}));
    const std::vector<std::string> frenchItems = ItemTexts(bar);
    // A few items stand for the rest, wherever they are in the list; they also cover accents, the
    // dash, the curly apostrophe and the ellipsis.
    EXPECT_NE(std::find(frenchItems.begin(), frenchItems.end(), "&Mes billets"), frenchItems.end());
    EXPECT_NE(std::find(frenchItems.begin(), frenchItems.end(), "Analyse des fréquences – Aide"), frenchItems.end());
    EXPECT_NE(std::find(frenchItems.begin(), frenchItems.end(), "&Enregistrer l’image…"), frenchItems.end());
    EXPECT_TRUE(h.app->MainMenu().MenuItemChecked(Menu::French));
    EXPECT_FALSE(h.app->MainMenu().MenuItemChecked(Menu::English));
    // The Player window is made again in French, on the same view.
    PlayerWindow* player = FindPlayerWindow(*h.app);
    // The window is looked up again after each switch, because a pointer kept from before would
    // refer to the window that was replaced.
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->isVisible());
    EXPECT_EQ(player->Shown(), PlayerView::Odds);
    EXPECT_EQ(player->windowTitle().toStdString(), "Morvane - Joueur");
    // A switch that works says nothing; only a translation that can't be found brings up a
    // message.
    EXPECT_EQ(h.dialogs.messages, std::vector<std::string>{});
    // A start reads the choice, whatever the system says.
    EXPECT_EQ(WindowLanguage(), Language::French);

    h.Menu(Menu::English);
    EXPECT_EQ(ShownLanguage(), Language::English);
    EXPECT_EQ(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("en"));
    EXPECT_EQ(BarTitles(bar), englishTitles);
    EXPECT_EQ(ItemTexts(bar), englishItems);
    EXPECT_EQ(FindPlayerWindow(*h.app)->windowTitle().toStdString(), "Morvane - Player");
    EXPECT_TRUE(ScreenPicture(h.app->MainMenu()) == englishPicture) << "the English main menu's pixels changed";
    // This test doesn't use the French fixture, so it removes the remembered choice itself.
    QSettings().remove(QStringLiteral("language"));
}

TEST(LanguageMenu, FrenchThatCannotBeFoundIsSaidAndTheWindowStaysEnglish) {
    // The folders are kept so that they can be put back straight after the menu command, before
    // the checks. A check that ends the test early then can't leave later tests without their
    // French.
    const QStringList folders = TranslationFolders();
    ASSERT_TRUE(ShowLanguage(Language::English));
    Harness h;
    UseTranslationFolders({QStringLiteral("/nonexistent")});
    h.Menu(Menu::French);
    UseTranslationFolders(folders);
    EXPECT_EQ(ShownLanguage(), Language::English);
    EXPECT_TRUE(h.app->MainMenu().MenuItemChecked(Menu::English));
    // The second title is "&Jeu" in French, so "&Game" shows that the menu bar was not translated.
    EXPECT_EQ(BarTitles(*h.app->MainMenu().MenuBar())[1], "&Game");
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(h.dialogs.messages[0],
              "Morvane: The French translation cannot be found beside the program; the window stays in English.");
    EXPECT_FALSE(QSettings().contains(QStringLiteral("language"))) << "a language not shown is not remembered";
}

}  // namespace
}  // namespace morvane
