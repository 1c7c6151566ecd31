/*
 * Chooses, remembers and installs the language of the window, and rewrites numbers and prize names
 * to suit it. One static record owns the installed translators and the language shown;
 * ShowLanguage replaces its contents, and the text functions read it or go through Qt's translate.
 * The choice comes from the settings first and from the environment second.
 */
#include "framework/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "framework/PrivateSettings.h"

namespace morvane {
namespace {

const QString kLanguageKey = QStringLiteral("language");
const QString kFrenchFile = QStringLiteral("morvane_fr_CA");
const QString kEnglishFile = QStringLiteral("morvane_en");  // the plural forms alone
const QString kQtFile = QStringLiteral("qtbase_fr");

// Owns the translators for as long as they are installed, since QCoreApplication keeps bare
// pointers to them.
struct Installed {
    std::unique_ptr<QTranslator> program, qt;
    Language shown = Language::English;
};

Installed& Translators() {
    static Installed installed;
    return installed;
}

void RemoveTranslators() {
    Installed& t = Translators();
    for (std::unique_ptr<QTranslator>* translator : {&t.program, &t.qt}) {
        // Uninstalled before it is destroyed by the reset below; a slot that was never filled is
        // passed over.
        if (*translator) QCoreApplication::removeTranslator(translator->get());
        translator->reset();
    }
    t.shown = Language::English;
}

const char* SettingOf(Language language) { return language == Language::French ? "fr" : "en"; }

// The translation `file` from the first of `folders` that holds it; nothing when none does.
std::unique_ptr<QTranslator> Load(const QString& file, const QStringList& folders) {
    // One translator serves all the folders, as a failed load leaves it free to try the next.
    auto translator = std::make_unique<QTranslator>();
    for (const QString& folder : folders)
        if (translator->load(file, folder)) return translator;
    return nullptr;
}

}  // namespace

Language LanguageOfLocaleName(std::string_view name) {
    return name.substr(0, 2) == "fr" ? Language::French : Language::English;
}

Language SystemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable with a value decides, even when it names neither language: LC_ALL=C
        // with LANG=fr_CA gives English.
        if (value != nullptr && *value != '\0') return LanguageOfLocaleName(value);
    }
    return Language::English;
}

std::optional<Language> RememberedLanguage() {
    // A missing key reads as an empty string, which matches neither code and so counts as no
    // choice.
    const QString value = QSettings().value(kLanguageKey).toString();
    for (const Language language : {Language::English, Language::French})
        if (value == QLatin1String(SettingOf(language))) return language;
    return std::nullopt;
}

bool RememberLanguage(Language language) {
    return WriteSetting(kLanguageKey, QString::fromLatin1(SettingOf(language)));
}

Language WindowLanguage() { return RememberedLanguage().value_or(SystemLanguage()); }

static QStringList& GivenFolders() {
    static QStringList folders;
    return folders;
}

void UseTranslationFolders(const QStringList& folders) { GivenFolders() = folders; }

QStringList TranslationFolders() {
    // An empty list given to UseTranslationFolders brings the standard folders back.
    if (!GivenFolders().isEmpty()) return GivenFolders();
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.filePath(QStringLiteral("translations")),
            QDir::cleanPath(program.filePath(QStringLiteral(MORVANE_INSTALLED_TRANSLATIONS)))};
}

bool ShowLanguage(Language language, const QStringList& folders) {
    // Clearing first also sets the language shown to English, which is what a failed French load
    // below must leave behind.
    RemoveTranslators();
    // The widgets' numbers (a spin box's decimals) as the language writes them.
    QLocale::setDefault(QLocale::system());
    Installed& t = Translators();
    std::unique_ptr<QTranslator> program =
        Load(language == Language::French ? kFrenchFile : kEnglishFile, folders);
    if (program) QCoreApplication::installTranslator(program.get());
    t.program = std::move(program);
    // English is the code's own: without its plural forms it still shows.
    if (language == Language::English) return true;
    // The record already says English and the default locale is the system's, so there is nothing
    // to undo.
    if (!t.program) return false;
    // Qt's own texts (the buttons of its message boxes and file dialogs); a
    // system without them still shows the program's.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(kQtFile, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        t.qt = std::move(qt);
    }
    // Set only once the program's French texts are installed; a failure to load Qt's own does not
    // prevent it.
    t.shown = Language::French;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada));
    return true;
}

Language ShownLanguage() { return Translators().shown; }

QString ShownNumber(const QString& english) {
    if (ShownLanguage() == Language::English) return english;
    QString shown = english;
    const auto digit = [&](qsizetype i) { return i >= 0 && i < shown.size() && shown[i].isDigit(); };
    // A separator counts only between two digits, so the first and last characters are skipped: in
    // "1,234." the comma becomes a no-break space and the full stop stays. A list without blanks,
    // such as "1,2", would be changed as well.
    for (qsizetype i = 1; i + 1 < shown.size(); ++i) {
        if (!digit(i - 1) || !digit(i + 1)) continue;
        if (shown[i] == QLatin1Char(',')) shown[i] = QChar(0x00a0);
        else if (shown[i] == QLatin1Char('.')) shown[i] = QLatin1Char(',');
    }
    return shown;
}

std::string GameTitleText(const char* title) { return QCoreApplication::translate("Game", title).toStdString(); }

QString PrizeCategoryText(const std::string& category) {
    // The core's names are the matches ("6/7") and one of these words after them.
    static const char* const kWords[] = {
        QT_TRANSLATE_NOOP("PrizeCategory", " + bonus"),
        QT_TRANSLATE_NOOP("PrizeCategory", " jackpot"),
        QT_TRANSLATE_NOOP("PrizeCategory", " free play"),
    };
    for (const char* word : kWords) {
        const std::string_view w(word);
        // The category must be longer than the word, so that some matches remain in front. "6/7 +
        // bonus" has 11 characters and the word 8, which leaves "6/7". The blank that begins each
        // word belongs to its translation key.
        if (category.size() > w.size() && std::string_view(category).substr(category.size() - w.size()) == w)
            return QString::fromStdString(category.substr(0, category.size() - w.size())) +
                   QCoreApplication::translate("PrizeCategory", word);
    }
    // A category without one of the words, such as "5/7", needs no translation.
    return QString::fromStdString(category);
}

}  // namespace morvane
