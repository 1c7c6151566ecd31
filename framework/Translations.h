#pragma once
// The language of the window: English, the language of the code's texts, or
// French (Canada) from translations/morvane_fr_CA.qm with Qt's own qtbase_fr;
// English's plural forms come from morvane_en.qm.
// Only the window loads them; the command line stays English.
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

enum class Language { English, French };

// The system's language, as the C library picks the messages' one: the first
// of LC_ALL, LC_MESSAGES and LANG that is set and not empty; French when it
// begins with "fr" ("fr_CA.UTF-8", "fr"), English otherwise ("C", "en_CA").
Language LanguageOfLocaleName(std::string_view name);
Language SystemLanguage();

// The language the user chose in the Language menu, kept in the private
// settings; nothing when none was chosen.
std::optional<Language> RememberedLanguage();
bool RememberLanguage(Language language);

// The one chosen, else the system's.
Language WindowLanguage();

// Where morvane_fr_CA.qm is looked for: translations/ beside the program (the
// build tree), then the install's share/morvane/translations; or the folders
// UseTranslationFolders gave, for a program that runs from elsewhere (the tests).
QStringList TranslationFolders();
void UseTranslationFolders(const QStringList& folders);

// Shows the window's texts in `language` from now on: French installs the
// program's translation, found in the first of `folders` that holds it, and
// Qt's own; English removes them and installs the English plural forms
// ("1 draw", "143 draws"). False, with English shown, when the French
// translation cannot be loaded.
bool ShowLanguage(Language language, const QStringList& folders = TranslationFolders());

// The language the texts are shown in.
Language ShownLanguage();

// A number as the core and the command line write it ("62,891,499",
// "0.0123") as the language shown writes it: in French the digits are
// grouped with a no-break space and the decimals follow a comma
// ("62 891 499", "0,0123"). Other characters are kept.
QString ShownNumber(const QString& english);

// A game's title as the language shown writes it ("Lotto Max" in both).
std::string GameTitleText(const char* title);

// A prize category as the core names it ("6/7 + bonus", "7/7 jackpot",
// "2/6 free play") in the language shown ("6/7 + complémentaire", ...).
QString PrizeCategoryText(const std::string& category);

// A translated `text` with its %1, %2, ... given `args` at once (so that an
// argument that holds "%2" stays as it is), as UTF-8.
template <typename... Args>
std::string Filled(const QString& text, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) return text.toStdString();
    else return text.arg(QString::fromStdString(std::string(args))...).toStdString();
}

}  // namespace morvane
