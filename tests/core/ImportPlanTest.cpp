/*
 * Checks how a results file becomes a new history: ParseResults reads the text, PlanImport merges
 * its rows into the current history, and the plan carries either problems or the merged history
 * with a summary. The tests work in memory and compare counts, sources and message texts exactly,
 * so a change of wording has to be made here too. Draw indexes start at 0 with 1994-06-10 and go
 * up by one a week, which is how the expected dates follow from the indexes. The last tests check
 * that an export can be imported again and how the status text describes the history file.
 */
#include <gtest/gtest.h>

#include <string>

#include "exchange/HistoryStatus.h"
#include "exchange/ImportPlan.h"
#include "exchange/ResultsExport.h"
#include "exchange/ResultsFile.h"
#include "history/GameCalendar.h"
#include "history/IsoDates.h"
#include "support/OfficialFiles.h"
#include "support/ResultsFiles.h"
#include "support/TempDir.h"
#include "support/TestHistories.h"

namespace morvane {
namespace {

const std::string kHeader = "draw,date,n1,n2,n3,n4,n5,n6,n7,bonus\n";

// Makes one line under kHeader, its date worked out from the index. Positions of a Draw start at
// 1, with the bonus at 8: Row(3, {{1, 2, 3, 4, 5, 6, 7, 8}}) gives "3,1994-07-01,1,2,3,4,5,6,7,8".
std::string Row(int index, const Draw& d) {
    std::string row = std::to_string(index) + "," + IsoDateOfDraw(index);
    for (int p = 1; p <= 8; ++p) row += "," + std::to_string(d[p]);
    return row + "\n";
}

// Parses and plans in one step. Problems found by the parse are passed on in the plan, so callers
// need to look at plan.problems only.
ImportPlan Plan(const DrawHistory& current, const std::string& text) {
    return PlanImport(current, ParseResults(text));
}

// The four rows cover each kind of change: 3 gets other numbers, 141 comes with the same ones, and
// 143 and 144 follow the last draw, 142. Hence two replaced, one of them changed, and two added.
// Only draws whose numbers are new become Imported.
TEST(ImportPlan, ReplacesAndExtendsAndMarksWhatItChangesImported) {
    const DrawHistory current = InitialHistory();  // 143 draws
    const Draw changed{{1, 2, 3, 4, 5, 6, 7, 8}};
    const ImportPlan plan = Plan(current, kHeader + Row(3, changed) + Row(141, current.DrawArchive[141]) +
                                               Row(143, changed) + Row(144, changed));
    ASSERT_TRUE(plan.problems.empty()) << FormatProblems("f", plan.problems);
    EXPECT_EQ(plan.summary.replaced, 2);
    EXPECT_EQ(plan.summary.changed, 1);
    EXPECT_EQ(plan.summary.added, 2);
    EXPECT_EQ(plan.summary.size, 145);
    ASSERT_EQ(plan.history.DrawArchive.size(), 145u);
    EXPECT_EQ(plan.history.DrawArchive[3], changed);
    EXPECT_EQ(plan.history.DrawArchive[144], changed);
    EXPECT_EQ(plan.history.DrawArchive[4], current.DrawArchive[4]);
    EXPECT_EQ(plan.history.TotalDraws, 145);
    EXPECT_EQ(plan.history.RecentDraws[kRingSize].values, changed.values);
    for (int i : {3, 143, 144}) EXPECT_EQ(plan.history.Sources[i], Provenance::Imported) << i;
    // Draw 141 comes again unchanged: still the published draw it was.
    EXPECT_EQ(plan.history.Sources[141], Provenance::Published);
    EXPECT_EQ(plan.history.Sources[4], Provenance::StandIn);
    EXPECT_EQ(plan.history.Sources[142], Provenance::Published);
    // Stand-ins were 3..38, 40..102 and 105..140; draw 3 is now imported.
    EXPECT_EQ(plan.summary.standIns, (std::vector<DrawRange>{{4, 38}, {40, 102}, {105, 140}}));
    EXPECT_EQ(FormatImportSummary(plan.summary),
              "rows read: 4\nrows skipped: 0\ndraws replaced: 2 (1 with other numbers)\ndraws added: 2\n"
              "history: 145 draws, 1994-06-10..1997-03-14\n"
              "stand-ins remaining: 134: 1994-07-08..1995-03-03 (35 draws), 1995-03-17..1996-05-24 (63 draws), "
              "1996-06-14..1997-02-14 (36 draws)\n");
}

// The date decides where a row goes, so a wrong draw number is only a warning and the import still
// succeeds.
TEST(ImportPlan, DrawNumbersOffTheirPositionAreAWarningInTheSummary) {
    std::string text = ExportResults(InitialHistory());
    for (const char* number : {"\"4\",\"0\",\"1994-07-01\"", "\"6\",\"0\",\"1994-07-15\""})
        text.replace(text.find(number), 3, "\"9\"");
    const ImportPlan plan = Plan(InitialHistory(), text);
    ASSERT_TRUE(plan.problems.empty()) << FormatProblems("f", plan.problems);
    EXPECT_EQ(plan.summary.changed, 0);
    const std::string summary = FormatImportSummary(plan.summary);
    EXPECT_TRUE(summary.ends_with("\nwarning: 2 rows give a DRAW NUMBER other than the draw's position from "
                                  "1994-06-10 (first on line 5: 9 for draw 4); the draws are placed by their "
                                  "dates\n"))
        << summary;
}

TEST(ImportPlan, AGapAfterTheHistoryIsRefusedWithTheMissingDates) {
    const Draw d{{1, 2, 3, 4, 5, 6, 7, 8}};
    const ImportPlan plan = Plan(InitialHistory(), kHeader + Row(144, d) + Row(146, d) + Row(150, d));
    EXPECT_EQ(plan.problems, (std::vector<ImportProblem>{
                                 {0, "the history would have a gap: no draw on 1997-03-07 (1 draw), "
                                     "1997-03-21 (1 draw), 1997-04-04..1997-04-18 (3 draws)"}}));
}

// 1994-06-11 is the day after the first draw, so the parse rejects the row. The history then stays
// empty instead of being a copy of the current one.
TEST(ImportPlan, AParseWithProblemsPlansNothing) {
    const ImportPlan plan = Plan(InitialHistory(), kHeader + "0,1994-06-11,1,2,3,4,5,6,7,8\n");
    ASSERT_EQ(plan.problems.size(), 1u);
    EXPECT_EQ(plan.problems[0].line, 2);
    EXPECT_TRUE(plan.history.DrawArchive.empty());
}

TEST(ImportPlan, TheFullGameFrom1994To2009Imports) {
    const ImportPlan plan = Plan(InitialHistory(), testing::SyntheticResultsFile(798));
    ASSERT_TRUE(plan.problems.empty()) << FormatProblems("f", plan.problems);
    // The 79 skipped rows count as read but not as draws: 877 - 79 = 798, of which 143 replace and
    // 655 are added.
    EXPECT_EQ(plan.summary.rowsRead, 798 + 79);
    EXPECT_EQ(plan.summary.rowsSkipped, 79);
    EXPECT_EQ(plan.summary.replaced, 143);
    EXPECT_EQ(plan.summary.added, 655);
    EXPECT_EQ(plan.history.TotalDraws, 798);
    EXPECT_EQ(IsoDateOfDraw(plan.summary.size - 1), "2009-09-18");
    EXPECT_TRUE(plan.summary.standIns.empty());
}

TEST(ImportPlan, TheLargestHistoryFitsAndOneMoreDoesNot) {
    // Lotto 6/49's 10,000th draw falls in the 2070s: read as if that day had come.
    const Game& game = GameOf(GameId::Lotto649);
    const GameCalendar& calendar = GameCalendar::Of(game);
    // Indexes start at 0, so maxDraws - 1 is the last draw that fits and maxDraws the first that
    // does not.
    const std::string last = calendar.IsoDate(game.maxDraws - 1), next = calendar.IsoDate(game.maxDraws);
    const testing::OfficialFile full = testing::WholeLifeFile(game, last);
    ASSERT_EQ(full.draws, game.maxDraws);
    const ImportPlan plan = PlanImport(StartingHistory(game.id), ParseResults(full.text, {.today = next}));
    EXPECT_TRUE(plan.problems.empty()) << FormatProblems("f", plan.problems);
    EXPECT_EQ(static_cast<int>(plan.history.DrawArchive.size()), game.maxDraws);
    const std::string oneMore = testing::OfficialHeader(game) + "\"649\",10001,0,\"" + next + "\",1,2,3,4,5,6,7\r\n";
    // today is the date of the extra draw itself, so the row is not refused as lying in the future
    // and the size limit is what remains.
    const ImportPlan over = PlanImport(plan.history, ParseResults(oneMore, {.today = next}));
    EXPECT_EQ(over.problems,
              (std::vector<ImportProblem>{{2, next + " would be draw 10001, the history holds at most 10000"}}));
}

TEST(ImportPlan, LottoSuper7EndsWithItsLastDraw) {
    const ImportPlan last = Plan(InitialHistory(), testing::SyntheticResultsFile(798));
    EXPECT_TRUE(last.problems.empty()) << FormatProblems("f", last.problems);
    // 2009-09-25 is one week after the last draw, so the row would leave no gap. It is refused
    // because the game has ended.
    const ImportPlan after = Plan(last.history, kHeader + "799,2009-09-25,1,2,3,4,5,6,7,8\n");
    EXPECT_EQ(after.problems, (std::vector<ImportProblem>{
                                  {2, "2009-09-25 is after the last draw of Lotto Super 7, 2009-09-18; "
                                      "Lotto Max followed it"}}));
}

// Export and import must fit each other: the draws come back unchanged and a second export gives
// the same bytes. Sources are not compared here.
TEST(ResultsExport, ImportingTheExportChangesNoDrawAndExportsTheSameBytes) {
    const DrawHistory before = testing::MadeUpHistory(300);
    const std::string exported = ExportResults(before);
    const ImportPlan plan = Plan(InitialHistory(), exported);
    ASSERT_TRUE(plan.problems.empty()) << FormatProblems("f", plan.problems);
    EXPECT_EQ(plan.history.DrawArchive, before.DrawArchive);
    EXPECT_EQ(ExportResults(plan.history), exported);
    std::string firstRow = "\"LOTTO SUPER 7\",\"1\",\"0\",\"1994-06-10\"";
    for (int p = 1; p <= 8; ++p) firstRow += ",\"" + std::to_string(before.DrawArchive[0][p]) + "\"";
    // Takes the line after the header, one character longer than firstRow, so the newline must
    // follow the bonus directly.
    EXPECT_EQ(exported.substr(exported.find('\n') + 1, firstRow.size() + 1), firstRow + "\n");
}

// The draws described are those of the history passed in; of the file, only its presence and size
// show. Five bytes of plain text are therefore enough to stand for a written file.
TEST(HistoryStatus, NamesTheFileTheSpanAndTheStandIns) {
    testing::TempDir dir;
    const std::string path = dir.File("history.sqlite");
    const std::string standIns =
        "stand-ins in use: 135: 1994-07-01..1995-03-03 (36 draws), 1995-03-17..1996-05-24 (63 draws), "
        "1996-06-14..1997-02-14 (36 draws)\n";
    EXPECT_EQ(FormatHistoryStatus(path, InitialHistory()),
              "history file: " + path + " (not written yet: the built-in history is in use)\n"
              "history: 143 draws, 1994-06-10..1997-02-28\n" + standIns);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fputs("12345", f);
    std::fclose(f);
    EXPECT_EQ(FormatHistoryStatus(path, InitialHistory()),
              "history file: " + path + " (5 bytes)\nhistory: 143 draws, 1994-06-10..1997-02-28\n" + standIns);
}

}  // namespace
}  // namespace morvane
