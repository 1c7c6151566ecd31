#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "cli/DataCommands.h"
#include "resources/CommandIds.h"
#include "support/Harness.h"
#include "support/ResultsFiles.h"
#include "support/TempDir.h"

namespace morvane {
namespace {

// The game's whole run imported from the command line: the program then
// starts with every draw, up to Friday September 18, 2009.
TEST(ImportedHistory, TheProgramStartsWithTheImportedDraws) {
    testing::RemoveSavedHistory();
    testing::TempDir dir;
    const std::string file = dir.File("results.csv");
    const std::string text = testing::SyntheticResultsFile(798);
    std::FILE* out = std::fopen(file.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
    ASSERT_EQ(RunImport({QStringLiteral("morvane import"), QString::fromStdString(file)}), 0);

    testing::Harness h(/*keepSavedHistory=*/true);
    EXPECT_TRUE(h.dialogs.messages.empty());
    EXPECT_EQ(h.state.history.TotalDraws, 798);
    h.Click(Button::OpenFrequencyChartDate);
    h.Painted();
    EXPECT_EQ(h.state.DateCountText, "Friday September 18, 2009     (798 Draws)");
    testing::RemoveSavedHistory();
}

}  // namespace
}  // namespace morvane
