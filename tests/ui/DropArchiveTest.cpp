// The official ZIP archive dropped on the main menu imports as its CSV does;
// a wrong archive is told and writes nothing.
#include <gtest/gtest.h>

#include <QUrl>

#include <filesystem>
#include <fstream>

#include "history/HistoryDatabase.h"
#include "support/Drops.h"
#include "support/Harness.h"
#include "support/ResultsFiles.h"
#include "support/TempDir.h"
#include "support/ZipFiles.h"

namespace morvane {
namespace {

using testing::Harness;
using testing::TempDir;

QUrl Local(const std::string& path) { return QUrl::fromLocalFile(QString::fromStdString(path)); }

// The harness opens with 143 draws and the file holds 798, so the question must announce 798 - 143
// = 655 added. Reading the database back and comparing it with the history in memory shows that
// the import reached both.
TEST(DropArchive, AConfirmedArchiveImportsItsResultsFile) {
    Harness h;
    const TempDir dir;
    ASSERT_EQ(testing::WriteZip(dir.File("results.zip"), {{"results.csv", testing::SyntheticResultsFile(798)}}), "");
    // The one scripted answer accepts the import; the question it answers is kept in
    // h.dialogs.questions for the checks below.
    h.dialogs.confirmations = {true};
    ASSERT_TRUE(testing::Drop(h, {Local(dir.File("results.zip"))}));
    ASSERT_EQ(h.dialogs.questions.size(), 1u);
    EXPECT_NE(h.dialogs.questions[0].find("Import the draw results of results.zip?"), std::string::npos);
    EXPECT_NE(h.dialogs.questions[0].find("draws added: 655"), std::string::npos);
    EXPECT_EQ(h.state.history.TotalDraws, 798);
    const LoadedHistory saved = ReadHistoryDatabase(HistoryDatabasePath(), GameId::Super7);
    ASSERT_EQ(saved.status, LoadedHistory::Status::Loaded);
    EXPECT_EQ(saved.history.DrawArchive, h.state.history.DrawArchive);
}

// Each case must be refused before any question is asked, leaving the 143 opening draws and no
// database file.
TEST(DropArchive, AWrongArchiveIsToldAndWritesNothing) {
    const TempDir dir;
    ASSERT_EQ(testing::WriteZip(dir.File("two.zip"), {{"a.csv", testing::SyntheticResultsFile(200)},
                                                      {"b.csv", testing::SyntheticResultsFile(300)}}),
              "");
    ASSERT_EQ(testing::WriteZip(dir.File("whole.zip"), {{"a.csv", testing::SyntheticResultsFile(798)}}), "");
    std::string bytes;
    {
        std::ifstream in(dir.File("whole.zip"), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // A ZIP archive closes with an end record of at least 22 bytes, so losing the last 10 bytes
    // cuts into it. The unnamed stream is destroyed at the end of the statement, which flushes and
    // closes the file before it is dropped.
    std::ofstream(dir.File("cut.zip"), std::ios::binary) << bytes.substr(0, bytes.size() - 10);
    const std::vector<std::pair<std::string, std::string>> cases{
        {dir.File("two.zip"), " holds 2 CSV files (a.csv, b.csv), not the one results file of an archive"},
        {dir.File("cut.zip"), " is a damaged or truncated ZIP archive"},
    };
    for (const auto& [file, why] : cases) {
        SCOPED_TRACE(file);
        Harness h;
        // True here means that the drop was taken, not that it imported something: both refused
        // archives expect it.
        ASSERT_TRUE(testing::Drop(h, {Local(file)}));
        EXPECT_TRUE(h.dialogs.questions.empty());
        ASSERT_EQ(h.dialogs.messages.size(), 1u);
        EXPECT_EQ(h.dialogs.messages[0], "Morvane: Nothing was imported: " + file + why + ".");
        EXPECT_EQ(h.state.history.TotalDraws, 143);
        EXPECT_FALSE(std::filesystem::exists(HistoryDatabasePath()));
    }
}

}  // namespace
}  // namespace morvane
