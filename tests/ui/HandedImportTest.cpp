// A results file handed to the running window (morvane FILE, morvane import
// FILE): imported without a question, into the file's game, which the window
// turns to; the command is answered first with the summary `morvane import`
// prints, then the window shows it.
#include <gtest/gtest.h>

#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/HandedImport.h"
#include "exchange/ResultsFile.h"
#include "history/HistoryDatabase.h"
#include "history/TicketStore.h"
#include "resources/CommandIds.h"
#include "support/Harness.h"
#include "support/OfficialFiles.h"
#include "support/ResultsFiles.h"
#include "support/TempDir.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using testing::Harness;
using testing::TempDir;

std::string Write(const TempDir& dir, const std::string& name, const std::string& text) {
    const std::string path = dir.File(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct Answered {
    int times = 0;
    bool imported = false;
    std::string text;
    std::size_t messagesBefore = 0;  // the messages shown when the answer came
};

// Hands `file` over as the channel does, keeping the answer.
Answered Hand(Harness& h, const std::string& file) {
    Answered a;
    ImportIntoWindow(*h.app, file, [&](bool imported, const std::string& text) {
        ++a.times;
        a.imported = imported;
        a.text = text;
        a.messagesBefore = h.dialogs.messages.size();
    });
    Harness::Settle();
    return a;
}

// The window shows Lotto Super 7; a file of Lotto Max turns it to Lotto Max,
// whose screens come alive with the draws.
TEST(HandedImport, ImportsIntoTheFilesGameWithoutAskingAndAnswersTheSummary) {
    Harness h;
    testing::RemoveSavedHistory(GameOf(GameId::Max));
    const TempDir dir;
    const testing::OfficialFile official = testing::WholeLifeFile(GameOf(GameId::Max), "2026-11-27");
    const Answered a = Hand(h, Write(dir, "LOTTOMAX.csv", official.text));  // a question would fail the test
    EXPECT_EQ(a.times, 1);
    EXPECT_TRUE(a.imported);
    EXPECT_EQ(a.messagesBefore, 0u) << "the command is answered before the window shows anything";
    EXPECT_EQ(a.text.rfind("game: Lotto Max\n", 0), 0u) << a.text;
    EXPECT_TRUE(Has(a.text, "draws added: " + std::to_string(official.draws) + "\n")) << a.text;
    EXPECT_EQ(h.state.history.gameId, GameId::Max);
    EXPECT_EQ(h.state.history.TotalDraws, official.draws);
    EXPECT_TRUE(h.app->MainMenu().Button(Button::OpenFrequencyAnalyzer)->isEnabled());
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(h.dialogs.messages[0], "Morvane: The draw results of LOTTOMAX.csv have been imported.\n\n" + a.text);
    const LoadedHistory saved = ReadHistoryDatabase(HistoryDatabasePath(GameOf(GameId::Max)), GameId::Max);
    ASSERT_EQ(saved.status, LoadedHistory::Status::Loaded);
    EXPECT_EQ(saved.history.TotalDraws, official.draws);
    EXPECT_TRUE(h.dialogs.questions.empty());
}

// The saved tickets' wins on the new draws end the summary, as import prints them.
TEST(HandedImport, TheSummaryTellsTheSavedTicketsWins) {
    Harness h;
    const TempDir dir;
    const std::string text = testing::SyntheticResultsFile(798);
    const ParsedResults parsed = ParseResults(text);
    ASSERT_TRUE(parsed.problems.empty());
    const Draw& last = parsed.draws.back().draw;
    SavedTicket ticket{"Lotto Super 7", "Family", {}, "2009-01-02", "", ""};
    for (int p = 1; p <= 7; ++p) ticket.numbers.push_back(last[p]);
    std::sort(ticket.numbers.begin(), ticket.numbers.end());
    ASSERT_EQ(AddTicket(HistoryDatabasePath(), LottoSuper7Game(), ticket).status, TicketSave::Status::Saved);
    const Answered a = Hand(h, Write(dir, "results.csv", text));
    ASSERT_TRUE(a.imported) << a.text;
    EXPECT_TRUE(Has(a.text, "ticket 'Family' won 7/7 jackpot on 2009-09-18\n")) << a.text;
}

// Refused, or the window busy: the answer says why, nothing is written, the
// history shown stays.
TEST(HandedImport, WhatIsRefusedOrComesWhileTheWindowIsBusyImportsNothing) {
    const TempDir dir;
    std::string spoiled = testing::SyntheticResultsFile(200);
    spoiled.replace(spoiled.rfind(",0,"), 3, ",0,x");
    const std::string bad = Write(dir, "bad.csv", spoiled);
    const std::string good = Write(dir, "good.csv", testing::SyntheticResultsFile(200));
    struct Case {
        const char* what;
        std::string file;
        bool onAScreen;
        std::string why;
        bool toldInTheWindow;
    };
    const std::vector<Case> cases{
        {"a bad row", bad, false, "Nothing was imported from bad.csv:\n\nbad.csv: line ", true},
        {"no such file", dir.File("missing.csv"), false, "Nothing was imported: ", true},
        {"a screen open", good, true, "Morvane's window shows a screen; go back to its main menu", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        if (c.onAScreen) h.Click(Button::OpenFrequencyAnalyzer);
        const Answered a = Hand(h, c.file);
        EXPECT_EQ(a.times, 1);
        EXPECT_FALSE(a.imported);
        EXPECT_TRUE(Has(a.text, c.why)) << a.text;
        EXPECT_EQ(h.dialogs.messages.size(), c.toldInTheWindow ? 1u : 0u);
        if (c.toldInTheWindow && !h.dialogs.messages.empty()) EXPECT_EQ(h.dialogs.messages[0], "Morvane: " + a.text);
        EXPECT_EQ(h.state.history.TotalDraws, 143);
        EXPECT_FALSE(fs::exists(HistoryDatabasePath()));
    }
}

}  // namespace
}  // namespace morvane
