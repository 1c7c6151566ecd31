// An update's plan: the official archive read as the game's results and
// planned onto its history, refused when it is not the game's results of
// now; and its one line of summary, in every count's singular and plural.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "report/ResultsUpdate.h"
#include "support/OfficialFiles.h"
#include "support/TempDir.h"
#include "support/ZipFiles.h"

namespace morvane {
namespace {

const Game& Max() { return GameOf(GameId::Max); }

// Takes the entries through a real ZIP file on disk and hands back its bytes, because PlanUpdate
// is given the archive as a string beside its name. A failed WriteZip is reported by an EXPECT, so
// the test still runs on with whatever was read.
std::string Archive(const testing::ZipEntries& entries) {
    const testing::TempDir dir;
    EXPECT_EQ(testing::WriteZip(dir.File("r.zip"), entries), "");
    // Binary mode keeps the bytes as they are; a text mode that translates line breaks would spoil
    // the archive.
    std::ifstream in(dir.File("r.zip"), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// One whole-life Lotto Max file in an archive, so the tests below vary nothing but the day on
// which the results end.
std::string MaxArchive(const std::string& lastDay) {
    return Archive({{"LOTTOMAX.csv", testing::WholeLifeFile(Max(), lastDay).text}});
}

TEST(ResultsUpdate, TheArchiveIsPlannedOntoTheHistoryAndToldInOneLine) {
    const testing::OfficialFile file = testing::WholeLifeFile(Max(), "2026-12-18");
    const UpdatePlan first = PlanUpdate(Max(), "LOTTOMAX.zip", MaxArchive("2026-12-18"), StartingHistory(GameId::Max), {});
    // The later plans start from this plan's history, so an ASSERT ends the test here if there is
    // none to build on.
    ASSERT_EQ(first.problem, "");
    EXPECT_TRUE(first.Changes());
    // The expected count comes from the generated file itself, so it stays right when that file's
    // length changes.
    EXPECT_EQ(first.plan.history.TotalDraws, file.draws);
    EXPECT_EQ(FormatUpdateSummary(Max(), first.plan.summary, first.plan.history, first.wins),
              "Lotto Max: " + std::to_string(file.draws) + " new draws and " + std::to_string(file.extras) +
                  " MAXMILLIONS draws, to Friday 2026-12-18\n");

    // The same archive again, now onto the history the first plan made: every draw is known
    // already, so the plan changes nothing.
    const UpdatePlan again = PlanUpdate(Max(), "LOTTOMAX.zip", MaxArchive("2026-12-18"), first.plan.history, {});
    ASSERT_EQ(again.problem, "");
    EXPECT_FALSE(again.Changes());
    EXPECT_EQ(FormatUpdateSummary(Max(), again.plan.summary, again.plan.history, again.wins),
              "Lotto Max: no new draws; the newest is of Friday 2026-12-18\n");

    // The file ends four days later, on the next draw. It still holds the game's whole life, yet
    // added counts just the one draw the history lacked.
    const UpdatePlan newer = PlanUpdate(Max(), "LOTTOMAX.zip", MaxArchive("2026-12-22"), first.plan.history, {});
    ASSERT_EQ(newer.problem, "");
    EXPECT_TRUE(newer.Changes());
    EXPECT_EQ(newer.plan.summary.added, 1);
    EXPECT_EQ(newer.plan.history.TotalDraws, file.draws + 1);
}

TEST(ResultsUpdate, WhatIsNotTheGamesResultsOfNowIsRefused) {
    const UpdatePlan base = PlanUpdate(Max(), "LOTTOMAX.zip", MaxArchive("2026-12-18"), StartingHistory(GameId::Max), {});
    ASSERT_EQ(base.problem, "");
    struct Case {
        const char* what;
        std::string archive;
        std::string problem;
    };
    // Each message is compared whole and starts with the name given to PlanUpdate. The third case
    // passes bare CSV text under a name ending in .zip, so the bytes decide, not the name. The two
    // files of the last case hold no results at all, so that refusal has to come from their
    // number.
    const std::vector<Case> cases{
        {"an older file", MaxArchive("2026-06-30"),
         "a.zip: the file ends on Tuesday 2026-06-30, before the newest draw of the history, of Friday 2026-12-18: "
         "it is not the game's results of now"},
        {"the other game's", Archive({{"649.csv", testing::WholeLifeFile(GameOf(GameId::Lotto649)).text}}),
         "a.zip: the file holds Lotto 6/49 results (PRODUCT 649), not Lotto Max results"},
        {"a CSV, not an archive", testing::WholeLifeFile(Max(), "2026-12-25").text, "a.zip is not a ZIP archive"},
        {"two results files", Archive({{"a.csv", "1"}, {"b.csv", "2"}}),
         "a.zip holds 2 CSV files (a.csv, b.csv), not the one results file of an archive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The base history is const and each case plans onto it afresh, so no case depends on the
        // one before.
        const UpdatePlan update = PlanUpdate(Max(), "a.zip", c.archive, base.plan.history, {});
        EXPECT_EQ(update.problem, c.problem);
        EXPECT_FALSE(update.Changes());
    }
    // A file that ends on the history's newest draw is no refusal: it brings nothing new.
    EXPECT_EQ(PlanUpdate(Max(), "a.zip", MaxArchive("2026-12-18"), base.plan.history, {}).problem, "");
}

TEST(ResultsUpdate, TheSummaryCountsInSingularAndPlural) {
    const UpdatePlan update = PlanUpdate(Max(), "LOTTOMAX.zip", MaxArchive("2026-12-18"), StartingHistory(GameId::Max), {});
    ASSERT_EQ(update.problem, "");
    struct Case {
        int added, extras, changed;
        std::vector<TicketWin> wins;
        std::string line;
    };
    const TicketWin family{.name = "Family", .draw = 0, .matches = 4, .bonus = false, .category = "4/7", .line = 0};
    // The expected text is taken from WinLine, so this test fixes where a win stands in the
    // summary and leaves its wording to that function.
    const std::string family0 = WinLine(family);
    // The parts come in a set order, joined by "; ": new draws, corrected draws, wins. With 0
    // draws and 3 extras the word "new" moves to the MAXMILLIONS count.
    const std::vector<Case> cases{
        {1, 0, 0, {}, "Lotto Max: 1 new draw, to Friday 2026-12-18"},
        {2, 1, 0, {}, "Lotto Max: 2 new draws and 1 MAXMILLIONS draw, to Friday 2026-12-18"},
        {0, 3, 0, {}, "Lotto Max: 3 new MAXMILLIONS draws, to Friday 2026-12-18"},
        {0, 1, 0, {}, "Lotto Max: 1 new MAXMILLIONS draw, to Friday 2026-12-18"},
        {0, 0, 1, {}, "Lotto Max: no new draws; the newest is of Friday 2026-12-18; 1 draw corrected"},
        {2, 0, 2, {family}, "Lotto Max: 2 new draws, to Friday 2026-12-18; 2 draws corrected; " + family0},
        {1, 0, 0, {family, family}, "Lotto Max: 1 new draw, to Friday 2026-12-18; " + family0 + "; " + family0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A copy of a real plan's summary: the three counts are overwritten for the case, and any
        // other field keeps its real value.
        ImportSummary summary = update.plan.summary;
        summary.added = c.added;
        summary.extrasAdded = c.extras;
        summary.changed = c.changed;
        EXPECT_EQ(FormatUpdateSummary(Max(), summary, update.plan.history, c.wins), c.line + "\n");
    }
    // Without counts, and on the starting history, the line names no newest draw.
    ImportSummary none{};
    EXPECT_EQ(FormatUpdateSummary(Max(), none, StartingHistory(GameId::Max), {}), "Lotto Max: no new draws\n");
}

}  // namespace
}  // namespace morvane
