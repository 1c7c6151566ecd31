// The odds and the chance test as `report` lays them out from the history.
#include <gtest/gtest.h>

#include <numeric>

#include "report/AnalysisReports.h"
#include "report/ChanceOfHistory.h"
#include "report/ReportFormats.h"
#include "support/DrawFixtures.h"

namespace morvane {
namespace {

TEST(PeriodFirstDraw, TheLastDrawsOfEachPeriod) {
    const DrawHistory h = InitialHistory();  // 143 draws
    const struct {
        int period, first;
    } cases[] = {{1, 39}, {2, 91}, {3, 117}, {4, 130}, {5, 137}, {6, 0}};
    for (const auto& c : cases) EXPECT_EQ(PeriodFirstDraw(h, c.period), c.first) << c.period;
    const DrawHistory least = HistoryFromArchive(testing::CyclicArchive(104));
    EXPECT_EQ(PeriodFirstDraw(least, 1), 0);
    EXPECT_EQ(PeriodFirstDraw(least, 2), 52);
}

// Starting at index 103 of 104 leaves one draw, the one made by hand, so its balls can be checked
// by value. The bonus arrives apart from the seven regular numbers, and a span under one rule
// gives a single era.
TEST(ChanceInputOf, TheRegularNumbersAndTheBonusOfEachDraw) {
    std::vector<Draw> archive = testing::CyclicArchive(104);
    archive.back() = testing::MakeDraw({10, 11, 12, 13, 14, 15, 16}, 47);
    const DrawHistory h = HistoryFromArchive(archive);
    const ChanceInput in = ChanceInputOf(h, 103, BonusMode::Included);
    ASSERT_EQ(in.eras.size(), 1u);
    EXPECT_EQ(in.eras[0], (DrawRule{47, 7, true}));
    EXPECT_TRUE(in.countBonus);
    ASSERT_EQ(in.draws.size(), 1u);
    EXPECT_EQ(in.draws[0].regular[0], 10);
    EXPECT_EQ(in.draws[0].regular[6], 16);
    EXPECT_EQ(in.draws[0].bonus, 47);
    // The bonus mode reaches the chance test as the countBonus flag, and a start of 0 keeps all
    // 104 draws.
    EXPECT_FALSE(ChanceInputOf(h, 0, BonusMode::Excluded).countBonus);
    EXPECT_EQ(ChanceInputOf(h, 0, BonusMode::Excluded).draws.size(), 104u);
}

TEST(ChanceTable, CountsOfThePeriodWithAndWithoutTheBonus) {
    const DrawHistory h = InitialHistory();
    const struct {
        BonusMode mode;
        int period, draws, perDraw;
        const char* from;
    } cases[] = {{BonusMode::Excluded, 6, 143, 7, "1994-06-10"},
                 {BonusMode::Included, 6, 143, 8, "1994-06-10"},
                 {BonusMode::Excluded, 2, 52, 7, "1996-03-08"}};
    for (const auto& c : cases) {
        const ReportTable t = ChanceTable(h, {c.mode, c.period, 1, 0});
        EXPECT_EQ(t.Field("draws"), Cell(c.draws));
        EXPECT_EQ(t.Field("from"), Cell(c.from));
        EXPECT_EQ(t.Field("to"), Cell("1997-02-28"));
        ASSERT_EQ(t.rows.size(), 47u);
        // The sum catches a ball lost or counted too often: 143 draws of 7 make 1001, of 8 with
        // the bonus 1144, and 52 draws of 7 make 364.
        long long total = 0;
        for (std::size_t r = 0; r < t.rows.size(); ++r) {
            total += std::get<long long>(t.At(r, "count").value);
            // Fair draws spread their balls evenly over 47 numbers, so every row expects the same
            // count, 1001 / 47 or about 21.30 in the first case.
            EXPECT_NEAR(std::get<double>(t.At(r, "expected").value), c.draws * c.perDraw / 47.0,
                        1e-9);
        }
        EXPECT_EQ(total, c.draws * c.perDraw);
        // With a start of 0, rfind can match only at the very beginning, so a result of 0 means
        // that the verdict opens with these words.
        EXPECT_EQ(std::get<std::string>(t.Field("verdict").value)
                      .rfind("These " + std::to_string(c.draws), 0),
                  0u);
    }
}

// The stand-ins among the draws tested: a field, the verdict's last words
// and, since CSV holds no fields, a column of every row. Of the built-in
// history's draws 1, 2, 3, 40, 104, 105, 142 and 143 are published.
TEST(ChanceTable, SaysHowManyOfTheDrawsAreStandIns) {
    // Published draws are numbered from 1, indexes from 0. Period 1 starts at index 39, which is
    // draw 40, and so holds five published draws: 104 - 5 = 99. Period 2 starts at draw 92 and
    // holds four: 52 - 4 = 48.
    const DrawHistory builtIn = InitialHistory();
    std::vector<Provenance> typed(104, Provenance::Imported);
    // Index 100 lies within even the short periods: of 104 draws, the last 13 start at index 91
    // and the last 6 at 98.
    typed[100] = Provenance::StandIn;
    const DrawHistory entered = HistoryFromArchive(testing::CyclicArchive(104));
    const DrawHistory oneStandIn = HistoryFromArchive(testing::CyclicArchive(104), typed);
    const struct {
        const DrawHistory* history;
        int period, draws, standIns;
        const char* said;
    } cases[] = {
        {&builtIn, 6, 143, 135, " 135 of these 143 draws are stand-ins, not real results."},
        {&builtIn, 1, 104, 99, " 99 of these 104 draws are stand-ins, not real results."},
        {&builtIn, 2, 52, 48, " 48 of these 52 draws are stand-ins, not real results."},
        {&oneStandIn, 6, 104, 1, " 1 of these 104 draws is a stand-in, not a real result."},
        {&oneStandIn, 5, 6, 1, " 1 of these 6 draws is a stand-in, not a real result."},
        {&oneStandIn, 4, 13, 1, " 1 of these 13 draws is a stand-in, not a real result."},
        {&entered, 6, 104, 0, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.standIns) + " of " + std::to_string(c.draws));
        const ReportTable t = ChanceTable(*c.history, {BonusMode::Excluded, c.period, 1, 0});
        EXPECT_EQ(t.Field("draws"), Cell(c.draws));
        EXPECT_EQ(t.Field("stand_ins"), Cell(c.standIns));
        const std::string verdict = std::get<std::string>(t.Field("verdict").value);
        if (c.said) {
            const std::string said = c.said;
            // Asserted first because a shorter verdict would make the unsigned subtraction below
            // wrap round, and substr would throw.
            ASSERT_GT(verdict.size(), said.size());
            EXPECT_EQ(verdict.substr(verdict.size() - said.size()), said);
        } else {
            EXPECT_EQ(verdict.find("stand-in"), std::string::npos) << verdict;
        }
        const std::string csv = FormatReport(t, ReportFormat::Csv);
        // The comma and the newline bound the last cell, so a count of 1 cannot match the end of
        // 11.
        const std::string tail = "," + std::to_string(c.standIns) + "\n";
        std::size_t rows = 0;
        // `at` is the newline before a row, at first the header's; the loop stops at the newline
        // that ends the text.
        for (std::size_t at = csv.find('\n'); at + 1 < csv.size(); at = csv.find('\n', at + 1)) {
            const std::size_t end = csv.find('\n', at + 1);
            EXPECT_EQ(csv.substr(end - tail.size() + 1, tail.size()), tail);
            ++rows;
        }
        // A CSV of the header alone would pass the loop without one comparison, so the rows are
        // counted too.
        EXPECT_EQ(rows, 47u);
        EXPECT_NE(FormatReport(t, ReportFormat::Text)
                      .find("\nstand_ins: " + std::to_string(c.standIns) + "\n"),
                  std::string::npos);
    }
}

TEST(OddsTable, TheGameAndEraOfTheSettings) {
    const DrawHistory h = InitialHistory();
    // Era -1 gives the game's latest era, 0 its first. The top odds are the number of possible
    // lines: 47 choose 7 is 62,891,499 and 50 choose 7 is 99,884,400. Game 2 stays at 49 choose 6,
    // so only the date and the number of categories tell its eras apart.
    const struct {
        int game, era;
        const char* from;
        std::size_t categories;
        const char* top;
    } cases[] = {{0, -1, "1994-06-10", 7, "1 in 62,891,499"},
                 {1, 0, "2009-09-25", 7, "1 in 85,900,584"},
                 {1, -1, "2019-05-14", 9, "1 in 99,884,400"},
                 {2, 0, "1982-06-12", 5, "1 in 13,983,816"},
                 {2, 1, "2004-06-02", 6, "1 in 13,983,816"},
                 {2, -1, "2013-09-18", 7, "1 in 13,983,816"}};
    for (const auto& c : cases) {
        const ReportTable t = OddsTable(h, {.game = c.game, .era = c.era});
        EXPECT_EQ(t.Field("era_from"), Cell(c.from));
        ASSERT_EQ(t.rows.size(), c.categories) << c.from;
        EXPECT_EQ(t.At(0, "odds"), Cell(c.top));
    }
    // An era left out means the latest, as -1 does. A play here is three lines, so the jackpot's
    // 99,884,400 becomes 33,294,800.
    const ReportTable max = OddsTable(h, {.game = 1});
    EXPECT_EQ(max.At(0, "play_odds"), Cell("1 in 33,294,800"));
    EXPECT_EQ(max.At(3, "category"), Cell("5/7 + bonus"));
    EXPECT_EQ(max.At(4, "bonus"), Cell("not held"));
}

// A play of three lines: the prizes it wins on average and the chance that
// it wins any, each named as what it is, in the text, the JSON and the CSV;
// the per-line figures as they were.
TEST(OddsTable, APlaysPrizesOnAverageAndItsChanceOfAPrize) {
    const DrawHistory h = InitialHistory();
    // The average is three times the line's chance: 17.66 / 3 = 5.89. The chance of any prize is 1
    // - (1 - 1/17.66)^3, about 0.1604 or 1 in 6.23; it is rarer because a play that wins two
    // prizes counts once.
    const struct {
        int game, era;
        const char* line;     // any prize, one line
        const char* average;  // prizes per play, on average
        const char* chance;   // that a play wins a prize
    } cases[] = {{0, -1, "1 in 17.66", "1 in 5.89", "1 in 6.23"},
                 {1, 0, "1 in 19.80", "1 in 6.60", "1 in 6.95"},
                 {1, -1, "1 in 20.94", "1 in 6.98", "1 in 7.32"}};
    for (const auto& c : cases) {
        const ReportTable t = OddsTable(h, {.game = c.game, .era = c.era});
        EXPECT_EQ(t.Field("any_prize_odds"), Cell(c.line));
        EXPECT_EQ(t.Field("any_prize_per_play"), Cell(c.average));
        EXPECT_EQ(t.Field("prizes_per_play_odds"), Cell(c.average));
        EXPECT_EQ(t.Field("play_any_prize_odds"), Cell(c.chance));
        const std::string text = FormatReport(t, ReportFormat::Text);
        // The newlines put round each line below make the match a whole line, so a longer figure
        // with the same start fails.
        for (const std::string line : {std::string("any_prize_per_play: ") + c.average,
                                       std::string("prizes_per_play_odds: ") + c.average,
                                       std::string("play_any_prize_odds: ") + c.chance})
            EXPECT_NE(text.find("\n" + line + "\n"), std::string::npos) << line << "\n" << text;
        EXPECT_NE(FormatReport(t, ReportFormat::Json).find(std::string("\"play_any_prize_odds\":\"") + c.chance + "\""),
                  std::string::npos);
    }
    // Lotto Max 1..50: the jackpot's chance a play is its average; 3/7's is rarer.
    const ReportTable max = OddsTable(h, {.game = 1});
    EXPECT_EQ(max.Field("prizes_per_play"), Cell("95411/665896"));
    // At 1 in 99,884,400 a line, the two odds differ by only a third of a unit in 33,294,800,
    // which whole numbers do not show.
    EXPECT_EQ(max.At(0, "play_chance_odds"), max.At(0, "play_odds"));
    EXPECT_EQ(max.At(8, "category"), Cell("3/7"));
    EXPECT_EQ(max.At(8, "play_odds"), Cell("1 in 8.50"));
    // A line wins 3/7 about once in 25.5 draws: 25.5 / 3 gives the 8.50 above, while 1 - (1 -
    // 1/25.5)^3 gives 1 in 8.84.
    EXPECT_EQ(max.At(8, "play_chance_odds"), Cell("1 in 8.84"));
    const std::string csv = FormatReport(max, ReportFormat::Csv);
    EXPECT_NE(csv.find("\n3/7,3,not held,"), std::string::npos) << csv;
    EXPECT_NE(csv.find(",1 in 8.50,"), std::string::npos) << csv;
    // 3/7 is the last row and its chance a play the last column, so the CSV must end on this
    // figure.
    EXPECT_TRUE(csv.ends_with(",1 in 8.84\n")) << csv;
    // A play of one line: its chance is the line's.
    const ReportTable one = OddsTable(h, {.game = 2});
    EXPECT_EQ(one.Field("play_any_prize"), one.Field("any_prize"));
    EXPECT_EQ(one.Field("play_any_prize_odds"), one.Field("any_prize_odds"));
}

}  // namespace
}  // namespace morvane
