/*
 * Turns the dialogs of the resources into the language shown. A dialog is copied and its texts are
 * swapped one by one; a help dialog is first translated as it stands and then fitted to the game,
 * so the phrases to be replaced are looked for in their French wording.
 */
#include "framework/TranslatedDialogs.h"

#include <QCoreApplication>

#include "framework/LanguageDates.h"
#include "framework/Translations.h"
#include "resources/KeptText.h"

namespace morvane {
namespace {

const char* Translated(const char* text) {
    if (text == nullptr) return nullptr;
    // toStdString() gives a temporary while callers get a bare pointer, so the text is handed to
    // KeepText instead of being pointed at here.
    return KeepText(QCoreApplication::translate("Dialog", text).toStdString());
}

// Lotto Super 7's help as the French texts write it.
HelpGame FrenchHelpGame(const HelpGame& game, const CalendarDate& firstDraw) {
    return {QCoreApplication::translate("Game", game.title.c_str()).toStdString(),
            LongDateText(firstDraw, Language::French).toStdString(), game.drawn};
}

}  // namespace

DialogResource TranslatedDialog(const DialogResource& dialog) {
    DialogResource shown = dialog;
    shown.caption = Translated(dialog.caption);
    for (DialogControl& c : shown.controls) c.text = Translated(c.text);
    return shown;
}

std::optional<DialogResource> HelpDialogShown(std::string_view name, const HelpGame& game,
                                              const CalendarDate& firstDraw) {
    if (ShownLanguage() == Language::English) {
        const DialogResource* dialog = HelpDialogFor(name, game);
        return dialog ? std::optional<DialogResource>(*dialog) : std::nullopt;
    }
    const DialogResource* own = FindHelpDialog(name);
    if (!own) return std::nullopt;
    // The translated text speaks of Lotto Super 7, so its title and first date are built by the
    // same function as the new game's.
    const CalendarDate superSevenFirst = DrawDate(0);
    return DialogForGame(TranslatedDialog(*own), FrenchHelpGame(kSuper7Help, superSevenFirst),
                         FrenchHelpGame(game, firstDraw),
                         QCoreApplication::translate("Dialog", kDrawnPhrase).toStdString());
}

}  // namespace morvane
