/*
 * Puts the English import summary into the window's language, line by line. ImportSummaryText
 * splits the text, LineText finds the form a line fits and translates that form's text, and
 * WithArguments puts the captured values back in. The forms have to follow the wording of the
 * summary, since a line that fits none stays in English.
 */
#include "app/ImportSummaryText.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include "framework/Translations.h"

namespace morvane {
namespace {

// The forms of the summary's lines and the texts that translate them, %1,
// %2, ... standing for the form's captures in order.
struct LineForm {
    // Anchored at both ends, so a form applies only to a whole line.
    const char* pattern;
    // QT_TRANSLATE_NOOP only marks the literal for translation; the lookup happens in LineText,
    // under the same "ImportSummary" context.
    const char* text;
};
const LineForm kForms[] = {
    {R"(^game: (.+)$)", QT_TRANSLATE_NOOP("ImportSummary", "game: %1")},
    {R"(^rows read: (\d+)$)", QT_TRANSLATE_NOOP("ImportSummary", "rows read: %1")},
    {R"(^rows skipped: (\d+)$)", QT_TRANSLATE_NOOP("ImportSummary", "rows skipped: %1")},
    {R"(^draws replaced: (\d+) \((\d+) with other numbers\)$)",
     QT_TRANSLATE_NOOP("ImportSummary", "draws replaced: %1 (%2 with other numbers)")},
    {R"(^draws added: (\d+)$)", QT_TRANSLATE_NOOP("ImportSummary", "draws added: %1")},
    {R"(^(\S+) draws replaced: (\d+) \((\d+) with other numbers\)$)",
     QT_TRANSLATE_NOOP("ImportSummary", "%1 draws replaced: %2 (%3 with other numbers)")},
    {R"(^(\S+) draws added: (\d+)$)", QT_TRANSLATE_NOOP("ImportSummary", "%1 draws added: %2")},
    {R"(^(\S+) draws dropped: (\d+)$)", QT_TRANSLATE_NOOP("ImportSummary", "%1 draws dropped: %2")},
    {R"(^history: (\d+) draws, (\S+)\.\.(\S+)$)", QT_TRANSLATE_NOOP("ImportSummary", "history: %1 draws, %2..%3")},
    {R"(^history: 0 draws$)", QT_TRANSLATE_NOOP("ImportSummary", "history: 0 draws")},
    {R"(^(\S+) draws: (\d+)$)", QT_TRANSLATE_NOOP("ImportSummary", "%1 draws: %2")},
    {R"(^stand-ins remaining: 0$)", QT_TRANSLATE_NOOP("ImportSummary", "stand-ins remaining: 0")},
    {R"(^tickets checked: (\d+), none won$)", QT_TRANSLATE_NOOP("ImportSummary", "tickets checked: %1, none won")},
    {R"(^ticket ('.*') line (\d+) won a (\S+) prize on (\d{4}-\d\d-\d\d)$)",
     QT_TRANSLATE_NOOP("ImportSummary", "ticket %1 line %2 won a %3 prize on %4")},
};

// "ticket 'Family' [line 2] won 4/7 on 2026-12-18": the category in the window's words.
const QRegularExpression kWin(QStringLiteral(R"(^ticket ('.*?')( line (\d+))? won (\d+/\d+.*) on (\d{4}-\d\d-\d\d)$)"));

// `text` with %1, %2, ... given `args` at once, so that an argument holding
// "%2" stays as it is.
QString WithArguments(const QString& text, const QStringList& args) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // One digit is read, so %1 to %9 can be used. At the end of the text or before a character
        // that is no digit, n is -1 and the percent sign is copied as it is.
        const int n = i + 1 < text.size() ? text[i + 1].digitValue() : -1;
        if (text[i] == QLatin1Char('%') && n >= 1 && n <= args.size()) {
            out += args[n - 1];
            // Steps over the digit, which has been used with its percent sign.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

QString LineText(const QString& line) {
    for (const LineForm& form : kForms) {
        const QRegularExpressionMatch m = QRegularExpression(QString::fromLatin1(form.pattern)).match(line);
        if (!m.hasMatch()) continue;
        // "draws replaced: 5 (2 with other numbers)" captures the whole line, "5" and "2". With
        // the first entry removed, %1 is 5 and %2 is 2.
        QStringList captured = m.capturedTexts();
        captured.removeFirst();  // the whole line
        return WithArguments(QCoreApplication::translate("ImportSummary", form.text), captured);
    }
    // Wins are handled apart from the table because the category has to be translated too, and the
    // line number may be absent.
    if (const QRegularExpressionMatch m = kWin.match(line); m.hasMatch()) {
        const QString category = PrizeCategoryText(m.captured(4).toStdString());
        if (m.captured(3).isEmpty())
            return WithArguments(QCoreApplication::translate("ImportSummary", "ticket %1 won %2 on %3"),
                          {m.captured(1), category, m.captured(5)});
        return WithArguments(QCoreApplication::translate("ImportSummary", "ticket %1 line %2 won %3 on %4"),
                      {m.captured(1), m.captured(3), category, m.captured(5)});
    }
    // A line of unknown form, an empty one included, is shown unchanged.
    return line;
}

}  // namespace

QString ImportSummaryText(const std::string& english) {
    const QString text = QString::fromStdString(english);
    if (ShownLanguage() == Language::English) return text;
    // Empty parts are kept by split, so join restores the same line breaks, a final one too.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) line = LineText(line);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace morvane
