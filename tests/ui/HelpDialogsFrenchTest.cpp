// The help dialogs and the About box in French: every text translated, each
// wrapped within its box of fixed dialog units, for each game; the English
// dialogs keep their sizes, and the French ones take no more room.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <string>
#include <vector>

#include "app/ShellCommands.h"
#include "framework/ResourceDialog.h"
#include "framework/TranslatedDialogs.h"
#include "framework/Translations.h"
#include "history/Game.h"
#include "history/GameCalendar.h"
#include "resources/DialogResource.h"

namespace morvane {
namespace {

// The labels and buttons of `dialog` whose text runs past its box: wrapped
// at the box's width, a label's lines take more than its height or a word
// more than its width; a button's text is wider than the button.
std::vector<std::string> TextsPastTheirBoxes(const QDialog& dialog) {
    std::vector<std::string> past;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        // A label with no text cannot run past its box.
        if (label->text().isEmpty()) continue;
        const QFontMetrics fm(label->font());
        const QRect box = label->geometry();
        // The height of 100000 is only room to grow: boundingRect wraps at the box's width and
        // returns the space that the text really takes, however many lines that is.
        const QRect wrapped = fm.boundingRect(QRect(0, 0, box.width(), 100000),
                                              Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, label->text());
        // Height catches too many lines. Width is needed as well, because word wrapping breaks
        // only between words and a single long word sticks out sideways without adding a line.
        if (wrapped.height() > box.height() || wrapped.width() > box.width())
            past.push_back(label->text().toStdString() + " (" + std::to_string(wrapped.width()) + "x" +
                           std::to_string(wrapped.height()) + " in " + std::to_string(box.width()) + "x" +
                           std::to_string(box.height()) + ")");
    }
    // A button's text is measured as one line, with 4 pixels of the width kept free: a button 60
    // pixels wide takes text of up to 56.
    for (const QPushButton* button : dialog.findChildren<QPushButton*>())
        if (QFontMetrics(button->font()).horizontalAdvance(button->text()) > button->width() - 4)
            past.push_back(button->text().toStdString());
    return past;
}

// The language outlasts a single test, so the fixture sets it back to English afterwards.
// GoogleTest calls TearDown even when the assertion in SetUp fails, and then skips the test body.
class FrenchHelp : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ShowLanguage(Language::French)); }
    void TearDown() override { ShowLanguage(Language::English); }
};

// This tests the measuring function itself. If it found nothing here, the empty results expected
// by the tests below would prove nothing.
TEST_F(FrenchHelp, ASeededTextTooLongForItsBoxIsFound) {
    const DialogResource fits{"FITS", "Fits", 0, 0, 100, 40,
                              {{ControlKind::LeftText, -1, "Deux mots", 6, 3, 80, 9}}};
    // The label has the same 80 by 9 box as the one that fits, so only the longer sentence makes
    // the difference: it wraps onto more lines than the height holds.
    const DialogResource tooLong{"LONG", "Long", 0, 0, 100, 40,
                                 {{ControlKind::LeftText, -1, "Une phrase bien trop longue pour sa boîte", 6, 3, 80, 9}}};
    // A single word cannot wrap, so this one must be caught by its width. The box is 18 units
    // high, twice the others, to keep height from being the cause.
    const DialogResource wordTooWide{"WIDE", "Wide", 0, 0, 100, 40,
                                     {{ControlKind::LeftText, -1, "Anticonstitutionnellement", 6, 3, 30, 18}}};
    const DialogResource buttonTooNarrow{"BUTTON", "Button", 0, 0, 100, 40,
                                         {{ControlKind::PushButton, 1, "Enregistrer et quitter", 6, 3, 20, 14}}};
    EXPECT_TRUE(TextsPastTheirBoxes(ResourceDialog(fits, nullptr)).empty());
    EXPECT_EQ(TextsPastTheirBoxes(ResourceDialog(tooLong, nullptr)).size(), 1u);
    EXPECT_EQ(TextsPastTheirBoxes(ResourceDialog(wordTooWide, nullptr)).size(), 1u);
    EXPECT_EQ(TextsPastTheirBoxes(ResourceDialog(buttonTooNarrow, nullptr)).size(), 1u);
}

TEST_F(FrenchHelp, EveryHelpDialogOfEveryGameIsFrenchAndFitsItsBoxes) {
    for (const Game& game : Games()) {
        for (const DialogResource& own : HelpDialogs()) {
            SCOPED_TRACE(std::string(game.title) + " " + own.name);
            // Date(0) is the date of the game's first draw, which some of the texts name, so the
            // lengths measured are those of the real sentences.
            const std::optional<DialogResource> french =
                HelpDialogShown(own.name, HelpGameOf(game.id), GameCalendar::Of(game.id).Date(0));
            // The assertions here and below stop the test before an empty optional, a null pointer
            // or an index past the shorter list could be used.
            ASSERT_TRUE(french.has_value());
            const DialogResource* english = HelpDialogFor(own.name, HelpGameOf(game.id));
            ASSERT_NE(english, nullptr);
            // The same boxes as the English dialog's; none wider.
            ASSERT_EQ(french->controls.size(), english->controls.size());
            // The width may shrink in French but the height may not change. The controls below
            // follow the same rule, with their positions fixed too.
            EXPECT_LE(french->cx, english->cx);
            EXPECT_EQ(french->cy, english->cy);
            for (std::size_t i = 0; i < french->controls.size(); ++i) {
                const DialogControl& f = french->controls[i];
                const DialogControl& e = english->controls[i];
                EXPECT_EQ(f.x, e.x);
                EXPECT_EQ(f.y, e.y);
                EXPECT_LE(f.cx, e.cx);
                EXPECT_EQ(f.cy, e.cy);
                // Only LeftText controls must differ from the English; a control of another kind
                // may keep the same text.
                if (f.kind == ControlKind::LeftText) EXPECT_STRNE(f.text, e.text) << "left in English";
            }
            EXPECT_STRNE(french->caption, english->caption);
            // The boxes above are compared in dialog units. The fit can only be judged on a built
            // dialog, where the font and the pixel sizes are known.
            const ResourceDialog box(*french, nullptr);
            // Comparing with an empty list, instead of asking whether it is empty, makes a failure
            // print the texts that overran and their sizes.
            EXPECT_EQ(TextsPastTheirBoxes(box), std::vector<std::string>{});
        }
    }
}

TEST_F(FrenchHelp, AnotherGamesHelpNamesItAndItsFirstDrawTheFrenchWay) {
    // The text is copied into a string within the expression, before the temporary dialog it is
    // read from is destroyed. A control index past the end throws from at() and fails the test.
    const auto text = [](GameId game, const char* dialog, std::size_t control) {
        return std::string(HelpDialogShown(dialog, HelpGameOf(game), GameCalendar::Of(game).Date(0))
                               ->controls.at(control)
                               .text);
    };
    // The same control is read for two games, so both the name of the game and the weekday and
    // date of its first draw must come from the game asked for.
    EXPECT_EQ(text(GameId::Super7, "DIALOG_5", 0),
              "Combien de fois chaque numéro a été tiré du vendredi 10 juin 1994 (premier tirage du Lotto Super 7) "
              "à la date choisie.");
    EXPECT_EQ(text(GameId::Max, "DIALOG_5", 0),
              "Combien de fois chaque numéro a été tiré du vendredi 25 septembre 2009 (premier tirage du Lotto Max) "
              "à la date choisie.");
    EXPECT_EQ(text(GameId::Lotto649, "DIALOG_9", 8), "6. Depuis le début (samedi 12 juin 1982)");
    // The count of numbers follows the game as well: 7 for Super 7, 6 for 6/49.
    EXPECT_EQ(text(GameId::Super7, "DIALOG_0", 0), "Tirer une série de 7 numéros au hasard.");
    EXPECT_EQ(text(GameId::Lotto649, "DIALOG_0", 0), "Tirer une série de 6 numéros au hasard.");
}

TEST_F(FrenchHelp, TheAboutBoxIsFrenchAndFits) {
    const DialogResource about = TranslatedDialog(AboutDialog());
    // The space at the end belongs to the caption, as it does in the English one.
    EXPECT_STREQ(about.caption, "À propos ");
    const ResourceDialog box(about, nullptr);
    EXPECT_EQ(TextsPastTheirBoxes(box), std::vector<std::string>{});
    std::vector<std::string> labels;
    for (const QLabel* label : box.findChildren<QLabel*>())
        if (!label->text().isEmpty()) labels.push_back(label->text().toStdString());
    // The whole list is compared, so an added, missing or reordered label fails, not just a
    // changed one.
    EXPECT_EQ(labels, (std::vector<std::string>{"Morvane", "pour Linux, Qt 6 et plus"}));
}

// In English the dialogs are the very resources, whatever was shown before.
TEST(EnglishHelp, TheDialogsAreTheResourcesThemselves) {
    // French is shown first on purpose, so that any translated text kept from it would turn up in
    // the comparisons below. The test ends in English, as the fixture's tests do.
    ASSERT_TRUE(ShowLanguage(Language::French));
    ASSERT_TRUE(ShowLanguage(Language::English));
    for (const Game& game : Games()) {
        for (const DialogResource& own : HelpDialogs()) {
            const std::optional<DialogResource> shown =
                HelpDialogShown(own.name, HelpGameOf(game.id), GameCalendar::Of(game.id).Date(0));
            const DialogResource* english = HelpDialogFor(own.name, HelpGameOf(game.id));
            ASSERT_TRUE(shown.has_value());
            EXPECT_EQ(shown->cx, english->cx);
            EXPECT_STREQ(shown->caption, english->caption);
            for (std::size_t i = 0; i < shown->controls.size(); ++i) {
                EXPECT_EQ(shown->controls[i].cx, english->controls[i].cx);
                // Whether there is a text at all is compared first, so a control without one must
                // not gain an empty string; the texts themselves are compared only where the
                // resource has one.
                EXPECT_EQ(shown->controls[i].text == nullptr, english->controls[i].text == nullptr);
                if (english->controls[i].text) EXPECT_STREQ(shown->controls[i].text, english->controls[i].text);
            }
        }
    }
    EXPECT_STREQ(TranslatedDialog(AboutDialog()).caption, "About ");
    // A name with no dialog behind it gives an empty optional, not a blank dialog.
    EXPECT_EQ(HelpDialogShown("DIALOG_10", kSuper7Help, {1994, 6, 10}), std::nullopt);
}

}  // namespace
}  // namespace morvane
