// The translations are whole: every text of the window's code is in
// translations/morvane_fr_CA.ts with a finished French translation whose
// %1..%9 and %n are the source's, and every %n text has its English plural
// forms in morvane_en.ts. A seeded file shows each fault is found.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <string>

#include "support/TempDir.h"
#include "support/TranslationFile.h"

namespace morvane {
namespace {

using testing::ReadTsFile;
using testing::TranslationFaults;
using testing::TsMessage;

// The build has to define MORVANE_SOURCE_DIR as a quoted string. The paths appended below bring
// their own leading slash.
const QString kSource = QStringLiteral(MORVANE_SOURCE_DIR);

// A problem fails the test without stopping it, and the caller goes on with whatever was read.
// This check matters to the callers that expect no faults: an unreadable file that gave an empty
// list would otherwise pass them.
std::vector<TsMessage> Read(const QString& path) {
    QString problem;
    std::vector<TsMessage> messages = ReadTsFile(path, problem);
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    return messages;
}

// Joining the lines lets a failure print as a difference of two texts, line by line, and makes the
// order of the lines count. An empty list gives "", which the tests below compare with to say "no
// faults".
std::string Joined(const QStringList& lines) { return lines.join(QLatin1Char('\n')).toStdString(); }

TEST(TranslationFaults, EachSeededFaultIsFoundAndTheFineMessagesPass) {
    const std::vector<TsMessage> seeded = Read(kSource + QStringLiteral("/tests/data/translations/faults.ts"));
    // Nine of the eleven messages are faulty when two plural forms are asked for, so two must pass
    // unreported; one of them is the "%n number(s) of %1" used below.
    ASSERT_EQ(seeded.size(), 11u);
    // Each line reads context, source, then the fault. For markers, the translation's come first
    // and the source's after "for", so a lost %1 leaves two spaces where its list is empty.
    // Repeats count: %1,%1 does not match a single %1.
    const QStringList expected{
        QStringLiteral("Seeded | Not translated yet: unfinished"),
        QStringLiteral("Seeded | Translated, still marked: unfinished"),
        QStringLiteral("Seeded | Gone from the code: vanished"),
        QStringLiteral("Seeded | Lost marker: %1: markers  for %1"),
        QStringLiteral("Seeded | Wrong marker: %1: markers %2 for %1"),
        QStringLiteral("Seeded | One marker, twice: %1: markers %1,%1 for %1"),
        QStringLiteral("Seeded | Blank: empty"),
        QStringLiteral("Seeded | %n draw(s): markers  for %n"),
        QStringLiteral("Seeded | %n line(s): 1 forms"),
    };
    EXPECT_EQ(Joined(TranslationFaults(seeded, 2)), Joined(expected));
    // The same file read as a language of one form finds the numerus messages' forms wrong instead.
    EXPECT_TRUE(TranslationFaults(seeded, 1).contains(QStringLiteral("Seeded | %n number(s) of %1: 2 forms")));
}

TEST(TranslationFaults, AFileThatIsNotThereOrNotXmlIsSaidSo) {
    QString problem;
    EXPECT_TRUE(ReadTsFile(kSource + QStringLiteral("/tests/data/translations/none.ts"), problem).empty());
    EXPECT_FALSE(problem.isEmpty());
    // Cleared so that the second check cannot pass on the text left by the first.
    problem.clear();
    ReadTsFile(kSource + QStringLiteral("/tests/data/translations/../../../README.md"), problem);
    EXPECT_FALSE(problem.isEmpty());
}

TEST(Translations, TheFrenchTranslationIsFinishedWithTheSourcesMarkers) {
    const std::vector<TsMessage> french = Read(kSource + QStringLiteral("/translations/morvane_fr_CA.ts"));
    // A nearly empty file would have no faults to report, so the size is checked first.
    EXPECT_GT(french.size(), 300u);
    EXPECT_EQ(Joined(TranslationFaults(french, 2)), "");
}

TEST(Translations, EveryPluralTextHasItsEnglishFormsAndOnlyThose) {
    const std::vector<TsMessage> english = Read(kSource + QStringLiteral("/translations/morvane_en.ts"));
    EXPECT_EQ(Joined(TranslationFaults(english, 2)), "");
    QSet<QString> plural, frenchPlural;
    for (const TsMessage& m : english) {
        // The English file is there for plural forms alone; a text without %n forms in it is a
        // failure.
        EXPECT_TRUE(m.numerus) << m.source.toStdString();
        plural.insert(m.context + QLatin1Char('|') + m.source);
    }
    for (const TsMessage& m : Read(kSource + QStringLiteral("/translations/morvane_fr_CA.ts")))
        if (m.numerus) frenchPlural.insert(m.context + QLatin1Char('|') + m.source);
    // Keyed by context and source, the sets must match both ways: a plural text known to only one
    // of the two files fails here.
    EXPECT_EQ(plural, frenchPlural);
    EXPECT_FALSE(plural.isEmpty());
}

// What `make translations` would make of the files now: a text of the code
// missing from them comes in unfinished, one the code no longer has goes.
TEST(Translations, AnUpdateFromTheCodeChangesNothing) {
    const testing::TempDir temp;
    // File names are appended to this path as they are, so it has to end with a slash for the
    // copies to land in the folder the script is given.
    const QString folder = QString::fromStdString(temp.File(""));
    for (const char* file : {"morvane_fr_CA.ts", "morvane_en.ts"})
        ASSERT_TRUE(QFile::copy(kSource + QStringLiteral("/translations/") + QLatin1String(file),
                                folder + QLatin1String(file)));
    QProcess update;
    update.start(QStringLiteral("bash"), {kSource + QStringLiteral("/scripts/update-translations.sh"),
                                          QStringLiteral(MORVANE_LUPDATE), folder});
    // This is also false when bash could not be started, so the exit code below is read only from
    // a process that ended.
    ASSERT_TRUE(update.waitForFinished(60000));
    ASSERT_EQ(update.exitCode(), 0) << update.readAllStandardError().toStdString();
    for (const char* file : {"morvane_fr_CA.ts", "morvane_en.ts"}) {
        SCOPED_TRACE(file);
        const std::vector<TsMessage> updated = Read(folder + QLatin1String(file));
        const std::vector<TsMessage> kept = Read(kSource + QStringLiteral("/translations/") + QLatin1String(file));
        EXPECT_EQ(Joined(TranslationFaults(updated, 2)), "") << "run make translations and translate these";
        // Compared in file order, so a text that was added, dropped or moved by the update shows
        // up, even where its translation has no fault.
        QStringList updatedTexts, keptTexts;
        for (const TsMessage& m : updated) updatedTexts.push_back(m.context + QLatin1Char('|') + m.source);
        for (const TsMessage& m : kept) keptTexts.push_back(m.context + QLatin1Char('|') + m.source);
        EXPECT_EQ(Joined(updatedTexts), Joined(keptTexts)) << "run make translations";
    }
}

}  // namespace
}  // namespace morvane
