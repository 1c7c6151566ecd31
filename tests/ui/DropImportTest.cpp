// A results file dropped on the main menu: asked, then imported all or nothing.
#include <gtest/gtest.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "history/HistoryDatabase.h"
#include "resources/CommandIds.h"
#include "support/Drops.h"
#include "support/Harness.h"
#include "support/ResultsFiles.h"
#include "support/TempDir.h"

namespace morvane {
namespace {

using testing::Drop;
using testing::Harness;
using testing::TempDir;

// Writes the text in binary, so its bytes and line ends stay as given, and returns the full path.
// The unnamed stream closes at the semicolon, so the file is complete when the caller drops it. A
// failed write is not reported here.
std::string WriteFile(const TempDir& dir, const std::string& name, const std::string& text) {
    const std::string path = dir.File(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

bool SavedFileExists() { return std::filesystem::exists(HistoryDatabasePath()); }

// Follows one import through the question, the history in memory, the saved database and the
// chart's date screen. 143 opening draws and 655 added make 798.
TEST(DropImport, AConfirmedDropImportsTheWholeFileAndTheChartCountsIt) {
    Harness h;
    const TempDir dir;
    const std::string file = WriteFile(dir, "results.csv", testing::SyntheticResultsFile(798));
    h.dialogs.confirmations = {true};
    ASSERT_TRUE(Drop(h, {QUrl::fromLocalFile(QString::fromStdString(file))}));

    ASSERT_EQ(h.dialogs.questions.size(), 1u);
    EXPECT_NE(h.dialogs.questions[0].find("Import the draw results of results.csv?"),
              std::string::npos);
    EXPECT_NE(h.dialogs.questions[0].find("draws added: 655"), std::string::npos);
    EXPECT_TRUE(h.dialogs.messages.empty());
    EXPECT_EQ(h.state.history.TotalDraws, 798);
    const LoadedHistory saved = ReadHistoryDatabase(HistoryDatabasePath(), GameId::Super7);
    ASSERT_EQ(saved.status, LoadedHistory::Status::Loaded);
    EXPECT_EQ(saved.history.DrawArchive, h.state.history.DrawArchive);
    // Sources runs beside the draws and counts from 0, so 797 is the last of 798, a draw that came
    // from the file.
    EXPECT_EQ(saved.history.Sources[797], Provenance::Imported);

    // The date screen is opened after the import, so its count must come from the new history and
    // not from the 143 draws the program started with.
    h.Click(Button::OpenFrequencyChartDate);
    EXPECT_EQ(h.state.DateCountText, "Friday September 18, 2009     (798 Draws)");
}

// The two refusals differ in when they come: a good file is refused by the answer to its question,
// a bad one before any question is asked.
TEST(DropImport, CancelOrABadFileWritesNothing) {
    const TempDir dir;
    const std::string good = WriteFile(dir, "good.csv", testing::SyntheticResultsFile(200));
    std::string badText = testing::SyntheticResultsFile(200);
    // Three characters become four, which puts an x in front of the field after the last ",0," and
    // leaves the rest alone. Rows before it stay good, so this also shows that a late error undoes
    // the whole import. Were ",0," not found, replace would throw std::out_of_range.
    badText.replace(badText.rfind(",0,"), 3, ",0,x");  // spoils the last row's date
    const std::string bad = WriteFile(dir, "bad.csv", badText);
    {
        Harness h;
        h.dialogs.confirmations = {false};
        ASSERT_TRUE(Drop(h, {QUrl::fromLocalFile(QString::fromStdString(good))}));
        EXPECT_EQ(h.dialogs.questions.size(), 1u);
        EXPECT_EQ(h.state.history.TotalDraws, 143);
        EXPECT_FALSE(SavedFileExists());
    }
    {
        Harness h;
        // No confirmation is scripted, since a file that fails to parse must be told in a message
        // without a question.
        ASSERT_TRUE(Drop(h, {QUrl::fromLocalFile(QString::fromStdString(bad))}));
        EXPECT_TRUE(h.dialogs.questions.empty());
        ASSERT_EQ(h.dialogs.messages.size(), 1u);
        EXPECT_NE(h.dialogs.messages[0].find("Nothing was imported from bad.csv"),
                  std::string::npos);
        EXPECT_NE(h.dialogs.messages[0].find("bad.csv: line "), std::string::npos);
        EXPECT_EQ(h.state.history.TotalDraws, 143);
        EXPECT_FALSE(SavedFileExists());
    }
}

// What is no results file is told in a message, and nothing is asked or
// written; before, a folder dropped here ended the program.
TEST(DropImport, WhatIsNoResultsFileIsToldAndWritesNothing) {
    const TempDir dir;
    std::filesystem::create_directory(dir.File("folder"));
    // Opening a pipe for reading normally waits for a writer, and there is none here, so the kind
    // of file has to be known before such an open or the test would hang.
    ASSERT_EQ(mkfifo(dir.File("pipe").c_str(), 0600), 0);
    const std::string big = WriteFile(dir, "big.csv", "");
    // 20 << 20 is 20,971,520 bytes, above the limit of 16 MiB (16,777,216). Resizing extends the
    // empty file with zeros, without building that text in memory.
    std::filesystem::resize_file(big, std::uintmax_t{20} << 20);
    // Builds little-endian UTF-16 by hand: the byte order mark FF FE, then each ASCII character
    // followed by a zero byte.
    std::string wide = "\xFF\xFE";
    for (const char c : testing::SyntheticResultsFile(200)) wide += {c, '\0'};
    // The text in why is searched for within the message, so a case may give just the part that
    // matters, as the UTF-16 one does with the bare file name.
    struct Case {
        std::string file, why;
    };
    const std::vector<Case> cases{
        {dir.File("folder"), dir.File("folder") + " is a folder, not a file"},
        {dir.File("pipe"), dir.File("pipe") + " is a named pipe, not a file"},
        {"/dev/zero", "/dev/zero is a device, not a file"},
        {big, big + " is larger than 16 MiB, the most Morvane reads"},
        {WriteFile(dir, "wide.csv", wide), "wide.csv: the file is UTF-16; save it as UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Harness h;
        ASSERT_TRUE(Drop(h, {QUrl::fromLocalFile(QString::fromStdString(c.file))}));
        EXPECT_TRUE(h.dialogs.questions.empty());
        ASSERT_EQ(h.dialogs.messages.size(), 1u);
        EXPECT_NE(h.dialogs.messages[0].find(c.why), std::string::npos) << h.dialogs.messages[0];
        EXPECT_EQ(h.state.history.TotalDraws, 143);
        EXPECT_FALSE(SavedFileExists());
    }
}

// Here Drop returns false: two files, a web address and an empty list are turned away without a
// message or a question. The content "x" is no results file, but it plays no part, as the refusal
// comes first.
TEST(DropImport, TakesOnlyOneLocalFile) {
    Harness h;
    const TempDir dir;
    const QUrl a = QUrl::fromLocalFile(QString::fromStdString(WriteFile(dir, "a.csv", "x")));
    const QUrl b = QUrl::fromLocalFile(QString::fromStdString(WriteFile(dir, "b.csv", "x")));
    EXPECT_FALSE(Drop(h, {a, b}));
    EXPECT_FALSE(Drop(h, {QUrl("https://example.org/results.csv")}));
    EXPECT_FALSE(Drop(h, {}));
    EXPECT_TRUE(h.dialogs.messages.empty());
    EXPECT_TRUE(h.dialogs.questions.empty());
}

}  // namespace
}  // namespace morvane

namespace morvane {
namespace {

// The stand-in line under the title picture, as the main menu last painted it.
bool StandInLineIsBlank(const ScreenWindow& menu) {
    // Both end rows count, so 25 rows are scanned over the full width, and a single pixel of
    // another colour makes the line not blank.
    for (int y = 204; y <= 228; ++y)
        for (int x = 0; x < ScreenWindow::kWidth; ++x)
            if (testing::PixelAt(menu, x, y) != colour::LightGrey) return false;
    return true;
}

// Checks the line by its logged text and by its pixels. WriteFile and Drop are in reach because an
// unnamed namespace reopened in the same source file is the same namespace.
TEST(StandInLine, SaysHowManyDrawsAreStandInsUntilTheRealResultsAreIn) {
    testing::Harness h;
    ScreenWindow& menu = h.Painted();
    EXPECT_EQ(testing::TextsEqual(menu.TextLog(), "135 of 143 draws are stand-ins, not the real results: "
                                                  "drop the official results file here.").size(),
              1u);
    // Shows that the pixel check does see the line when it is there; without this, the blank
    // result after the import would prove little.
    EXPECT_FALSE(StandInLineIsBlank(menu));

    const testing::TempDir dir;
    const std::string file = WriteFile(dir, "results.csv", testing::SyntheticResultsFile(798));
    h.dialogs.confirmations = {true};
    ASSERT_TRUE(Drop(h, {QUrl::fromLocalFile(QString::fromStdString(file))}));
    // The menu must be painted again before its pixels are read, or they could still show the line
    // from before the import.
    h.app->MainMenu().FlushPaint();
    EXPECT_TRUE(StandInLineIsBlank(h.app->MainMenu()));
}

}  // namespace
}  // namespace morvane
