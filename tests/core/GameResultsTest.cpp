#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/ImportPlan.h"
#include "exchange/ResultsFile.h"
#include "history/GameCalendar.h"
#include "history/IsoDates.h"
#include "support/OfficialFiles.h"
#include "support/ResultsFiles.h"

namespace morvane {
namespace {

using testing::OfficialHeader;
using testing::WholeLifeFile;

// Being fixed, it keeps the refusal of later dates the same on whatever day the tests run.
// 2026-12-25 is a Friday, a Lotto Max draw day, and is refused just for lying after it.
constexpr const char* kToday = "2026-12-24";

// The address of this entry is what the parser takes as its game option, and what it gives back as
// the game it recognised.
const Game& Max() { return GameOf(GameId::Max); }
const Game& Lotto649() { return GameOf(GameId::Lotto649); }

// A row of `game` in the official layout, quoted or not; its DRAW NUMBER is
// the position of the date's draw, 1 for a date that has none.
std::string Row(const Game& game, const std::string& date, const std::string& numbers, int sequence = 0) {
    // The date may be one that has no draw, or that cannot be read; both leave the draw empty
    // instead of failing here, so that the parser is the one to judge the date.
    const std::optional<int> day = ReadDayNumber(date);
    const std::optional<int> draw = day ? GameCalendar::Of(game).DrawOn(*day) : std::nullopt;
    // Calendar positions start at 0 and DRAW NUMBER at 1: 2009-10-02, the second Lotto Max draw,
    // is at position 1 and gets 2. The numbers must fill the game's columns with the bonus last,
    // eight values for Lotto Max and seven for Lotto 6/49. Sequence 0 is the main draw.
    return std::string(game.products[0]) + "," + std::to_string(draw ? *draw + 1 : 1) + "," +
           std::to_string(sequence) + "," + date + "," + numbers + "\n";
}

struct RowCase {
    // Becomes part of the test's name, so it must be unique in its list and hold only letters,
    // digits and underscores.
    const char* name;
    GameId game;
    std::string date, numbers;  // the numbers and the bonus, comma-separated
    std::string problem;        // empty when the row is a draw
};

class ChecksEachGameByDate : public ::testing::TestWithParam<RowCase> {};

TEST_P(ChecksEachGameByDate, TheDrawDaysAndRangeOfTheDatesEra) {
    const RowCase& c = GetParam();
    const Game& game = GameOf(c.game);
    // The game is not named in the options, so the parser must find it from the PRODUCT column.
    const ParsedResults parsed = ParseResults(OfficialHeader(game) + Row(game, c.date, c.numbers), {.today = kToday});
    // Holds for refused rows too: a bad date or number does not keep the game from being
    // recognised.
    EXPECT_EQ(parsed.game, &game);
    if (c.problem.empty()) {
        EXPECT_TRUE(parsed.problems.empty()) << FormatProblems("f", parsed.problems);
        // Stops the test here if there is no draw, since the next line reads the first one.
        ASSERT_EQ(parsed.draws.size(), 1u);
        // The draw carries its position in the game's calendar, not its date, so the position is
        // turned back into a date to compare.
        EXPECT_EQ(GameCalendar::Of(game).IsoDate(parsed.draws[0].index), c.date);
    } else {
        EXPECT_EQ(parsed.problems, (std::vector<ImportProblem>{{2, c.problem}}));
    }
}

// Several cases stand on either side of a change in the rules. A 50 is refused for Lotto Max on
// 2019-05-10 and taken on 2019-05-14; a Tuesday is refused in 2015, while the message for 2020
// allows Tuesday or Friday; a Lotto 6/49 Wednesday is refused in 1984 and taken in 1985.
INSTANTIATE_TEST_SUITE_P(
    Rows, ChecksEachGameByDate,
    ::testing::Values(
        RowCase{"super7_a_friday", GameId::Super7, "1995-01-06", "1,2,3,4,5,6,47,8", ""},
        RowCase{"super7_a_saturday", GameId::Super7, "1995-01-07", "1,2,3,4,5,6,7,8",
                "1995-01-07 is a Saturday, not a Friday"},
        RowCase{"super7_its_last_draw", GameId::Super7, "2009-09-18", "1,2,3,4,5,6,7,8", ""},
        RowCase{"super7_after_its_last_draw", GameId::Super7, "2009-09-25", "1,2,3,4,5,6,7,8",
                "2009-09-25 is after the last draw of Lotto Super 7, 2009-09-18; Lotto Max followed it"},
        RowCase{"super7_48", GameId::Super7, "1995-01-06", "1,2,3,4,5,6,48,8", "1995-01-06 has 48, numbers run 1..47"},
        RowCase{"max_a_friday_in_2015", GameId::Max, "2015-01-02", "1,2,3,4,5,6,49,8", ""},
        RowCase{"max_a_tuesday_in_2015", GameId::Max, "2015-01-06", "1,2,3,4,5,6,7,8",
                "2015-01-06 is a Tuesday, not a Friday"},
        RowCase{"max_a_50_before_2019_05_14", GameId::Max, "2019-05-10", "1,2,3,4,5,6,50,8",
                "2019-05-10 has 50, numbers run 1..49"},
        RowCase{"max_a_50_on_2019_05_14", GameId::Max, "2019-05-14", "1,2,3,4,5,6,50,8", ""},
        RowCase{"max_a_wednesday_in_2020", GameId::Max, "2020-01-08", "1,2,3,4,5,6,7,8",
                "2020-01-08 is a Wednesday, not a Tuesday or Friday"},
        RowCase{"max_a_51", GameId::Max, "2020-01-03", "1,2,3,4,5,6,51,8", "2020-01-03 has 51, numbers run 1..50"},
        RowCase{"max_before_its_first_draw", GameId::Max, "2009-09-18", "1,2,3,4,5,6,7,8",
                "2009-09-18 is before the first draw, 2009-09-25"},
        RowCase{"max_after_today", GameId::Max, "2026-12-25", "1,2,3,4,5,6,7,8",
                "2026-12-25 is after today, 2026-12-24: no draw has been held then"},
        RowCase{"649_six_numbers_on_a_saturday", GameId::Lotto649, "1983-01-01", "1,2,3,4,5,49,7", ""},
        RowCase{"649_a_wednesday_in_1984", GameId::Lotto649, "1984-03-07", "1,2,3,4,5,6,7",
                "1984-03-07 is a Wednesday, not a Saturday"},
        RowCase{"649_a_wednesday_in_1985", GameId::Lotto649, "1985-09-11", "1,2,3,4,5,6,7", ""},
        RowCase{"649_a_50", GameId::Lotto649, "2000-01-01", "1,2,3,4,5,50,7", "2000-01-01 has 50, numbers run 1..49"},
        RowCase{"649_its_bonus_among_them", GameId::Lotto649, "2000-01-01", "1,2,3,4,5,6,6",
                "2000-01-01 has its bonus 6 among its numbers"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each file's problem is the file's as a whole, in one line.
struct FileCase {
    const char* name;
    std::string text;
    // Null when no game is named, which leaves the parser to go by PRODUCT, or by its absence.
    const Game* game;  // as --game names it
    // Its line is 0 when the products are at fault and 1 when the header's columns are.
    ImportProblem problem;
};

class RefusesAFileOfAnotherGame : public ::testing::TestWithParam<FileCase> {};

TEST_P(RefusesAFileOfAnotherGame, InOneLineNamingBoth) {
    const FileCase& c = GetParam();
    const ParsedResults parsed = ParseResults(c.text, {.game = c.game, .today = kToday});
    EXPECT_EQ(parsed.problems, (std::vector<ImportProblem>{c.problem}));
    // Rows that would be sound for their own game must not come through beside the problem.
    EXPECT_TRUE(parsed.draws.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusesAFileOfAnotherGame,
    ::testing::Values(
        FileCase{"a_649_file_as_max", WholeLifeFile(Lotto649(), "1990-01-01").text, &Max(),
                 {0, "the file holds Lotto 6/49 results (PRODUCT 649), not Lotto Max results"}},
        FileCase{"a_super7_file_as_max", testing::SyntheticResultsFile(30), &Max(),
                 {0, "the file holds Lotto Super 7 results (PRODUCT LOTTO SUPER 7), not Lotto Max results"}},
        FileCase{"an_unknown_product", OfficialHeader(Max()) + "DAILY GRAND,1,0,2009-09-25,1,2,3,4,5,6,7,8\n", nullptr,
                 {0, "PRODUCT 'DAILY GRAND' names no game Morvane knows (LOTTO SUPER 7, LOTTO MAX, 649); "
                     "name its game with --game NAME, NAME one of super7, max, 649"}},
        // Without PRODUCT a file is Lotto Super 7's, whose draws have seven numbers.
        FileCase{"six_numbers_without_product",
                 "DRAW DATE,NUMBER DRAWN 1,NUMBER DRAWN 2,NUMBER DRAWN 3,NUMBER DRAWN 4,NUMBER DRAWN 5,"
                 "NUMBER DRAWN 6,BONUS NUMBER\n1994-06-10,1,2,3,4,5,6,7\n1994-06-17,1,2,3,4,5,6,7\n",
                 nullptr,
                 {1, "the file's draws have 6 numbers (NUMBER DRAWN 1 to NUMBER DRAWN 6), a Lotto Super 7 draw has 7"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The text is that of the an_unknown_product case above. Naming the game in the options is all
// that turns its refusal into one accepted draw.
TEST(GameResults, AFileOfAnUnknownProductIsReadAsTheGameNamed) {
    const ParsedResults parsed =
        ParseResults(OfficialHeader(Max()) + "DAILY GRAND,1,0,2009-09-25,1,2,3,4,5,6,7,8\n", {.game = &Max(), .today = kToday});
    EXPECT_TRUE(parsed.problems.empty()) << FormatProblems("f", parsed.problems);
    EXPECT_EQ(parsed.draws.size(), 1u);
}

TEST(GameResults, ADrawNumberOffItsPositionIsRefusedOutsideLottoSuper7) {
    // The first row's number fits its date. The second is a week later and so draw 2, but it says
    // 3, and the problem is told on its line, which is also 3.
    const ParsedResults parsed = ParseResults(OfficialHeader(Max()) + "LOTTO MAX,1,0,2009-09-25,1,2,3,4,5,6,7,8\n"
                                                                      "LOTTO MAX,3,0,2009-10-02,1,2,3,4,5,6,7,8\n",
                                              {.today = kToday});
    EXPECT_EQ(parsed.problems,
              (std::vector<ImportProblem>{{3, "2009-10-02 has DRAW NUMBER 3, but it is draw 2 from the first draw, 2009-09-25"}}));
}

struct ExtraCase {
    const char* name;
    std::string rows;  // after the main draws of 2020-01-03 and 2020-01-07
    // Empty when the rows are all taken. Line numbers start at 4 here, after the header and the
    // two main draws.
    std::vector<ImportProblem> problems;
};

class ChecksMaxMillionsRows : public ::testing::TestWithParam<ExtraCase> {};

TEST_P(ChecksMaxMillionsRows, ByTheRangeOfTheirDateAndTheirMainDraw) {
    const std::string text = OfficialHeader(Max()) + Row(Max(), "2020-01-03", "1,2,3,4,5,6,7,8") +
                             Row(Max(), "2020-01-07", "1,2,3,4,5,6,7,8") + GetParam().rows;
    // Problems are compared in order and in full, so a complaint that merely follows from an
    // earlier one would fail the case.
    EXPECT_EQ(ParseResults(text, {.today = kToday}).problems, GetParam().problems);
}

// A refused row still counts as present when later rows are checked. With sequence 1 refused for
// its 51, sequence 2 passes without complaint, but sequence 3 is still told that draw 2 is
// missing. A refused main draw likewise spares its MAXMILLIONS rows the message that they have no
// main draw.
INSTANTIATE_TEST_SUITE_P(
    Rows, ChecksMaxMillionsRows,
    ::testing::Values(
        ExtraCase{"two_on_a_date", Row(Max(), "2020-01-03", "9,10,11,12,13,14,50,0", 1) +
                                       Row(Max(), "2020-01-03", "9,10,11,12,13,14,49,0", 2), {}},
        ExtraCase{"a_bonus", Row(Max(), "2020-01-03", "9,10,11,12,13,14,15,16", 1),
                  {{4, "2020-01-03 has '16' for BONUS NUMBER in a MAXMILLIONS row, which has no bonus: 0"}}},
        ExtraCase{"a_51", Row(Max(), "2020-01-03", "9,10,11,12,13,14,51,0", 1),
                  {{4, "2020-01-03 has 51, numbers run 1..50"}}},
        ExtraCase{"a_number_twice", Row(Max(), "2020-01-03", "9,10,11,12,13,14,9,0", 1),
                  {{4, "2020-01-03 has 9 twice"}}},
        ExtraCase{"on_a_date_without_a_main_draw", Row(Max(), "2020-01-10", "9,10,11,12,13,14,15,0", 1),
                  {{4, "2020-01-10 has a MAXMILLIONS row but no main draw (SEQUENCE NUMBER 0) in the file"}}},
        ExtraCase{"a_sequence_missing", Row(Max(), "2020-01-07", "9,10,11,12,13,14,15,0", 1) +
                                            Row(Max(), "2020-01-07", "9,10,11,12,13,14,16,0", 3),
                  {{5, "2020-01-07 has MAXMILLIONS draw 3 but no draw 2"}}},
        // A refused row is told once: the rows after it are not missing it too.
        ExtraCase{"a_bad_first_of_two", Row(Max(), "2020-01-03", "9,10,11,12,13,14,51,0", 1) +
                                            Row(Max(), "2020-01-03", "9,10,11,12,13,14,15,0", 2),
                  {{4, "2020-01-03 has 51, numbers run 1..50"}}},
        ExtraCase{"a_bad_main_draw", Row(Max(), "2020-01-10", "1,2,3,4,5,6,51,8") +
                                         Row(Max(), "2020-01-10", "9,10,11,12,13,14,15,0", 1),
                  {{4, "2020-01-10 has 51, numbers run 1..50"}}},
        ExtraCase{"a_missing_draw_after_a_bad_one", Row(Max(), "2020-01-03", "9,10,11,12,13,14,51,0", 1) +
                                                        Row(Max(), "2020-01-03", "9,10,11,12,13,14,15,0", 3),
                  {{4, "2020-01-03 has 51, numbers run 1..50"}, {5, "2020-01-03 has MAXMILLIONS draw 3 but no draw 2"}}},
        ExtraCase{"the_same_sequence_with_other_numbers", Row(Max(), "2020-01-03", "9,10,11,12,13,14,15,0", 1) +
                                                              Row(Max(), "2020-01-03", "9,10,11,12,13,14,16,0", 1),
                  {{5, "2020-01-03 has MAXMILLIONS draw 1 also on line 4, with other numbers"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Draws are compared as sets of seven numbers within one date. 7,6,5,4,3,2,1 equals the main draw
// 1..7, whereas 1,2,3,4,5,6,8 does not, since the main draw's bonus is left out. The same numbers
// on another date give no warning.
TEST(GameResults, AMaxMillionsDrawRepeatingAnotherOfItsDateIsKeptAndTold) {
    struct Case {
        const char* name;
        std::string rows;  // after the main draw of 2020-01-03, 1..7 and a bonus of 8, on line 2
        // The number of MAXMILLIONS draws kept, the repeated ones included.
        std::size_t extras;
        std::vector<std::string> warnings;
    };
    const Case cases[] = {
        {"none", Row(Max(), "2020-01-03", "9,10,11,12,13,14,15,0", 1) + Row(Max(), "2020-01-03", "9,10,11,12,13,14,16,0", 2),
         2, {}},
        {"the_main_draw_again", Row(Max(), "2020-01-03", "7,6,5,4,3,2,1,0", 1), 1,
         {"line 3: 2020-01-03 has MAXMILLIONS draw 1 equal to its main draw (line 2)"}},
        {"the_main_draw_with_its_bonus", Row(Max(), "2020-01-03", "1,2,3,4,5,6,8,0", 1), 1, {}},
        {"two_alike", Row(Max(), "2020-01-03", "9,10,11,12,13,14,15,0", 1) + Row(Max(), "2020-01-03", "20,21,22,23,24,25,26,0", 2) +
                          Row(Max(), "2020-01-03", "15,14,13,12,11,10,9,0", 3),
         3, {"line 5: 2020-01-03 has MAXMILLIONS draw 3 equal to its MAXMILLIONS draw 1 (line 3)"}},
        {"alike_on_other_dates", Row(Max(), "2020-01-03", "9,10,11,12,13,14,15,0", 1) +
                                     Row(Max(), "2020-01-07", "1,2,3,4,5,6,9,8") + Row(Max(), "2020-01-07", "9,10,11,12,13,14,15,0", 1),
         2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = OfficialHeader(Max()) + Row(Max(), "2020-01-03", "1,2,3,4,5,6,7,8") + c.rows;
        const ParsedResults parsed = ParseResults(text, {.today = kToday});
        // A repeat is told as a warning and must not appear among the problems.
        EXPECT_TRUE(parsed.problems.empty()) << FormatProblems("f", parsed.problems);
        EXPECT_EQ(parsed.warnings, c.warnings);
        // Kept all the same: such a row may be a correction.
        EXPECT_EQ(parsed.extras.size(), c.extras);
        // Filled in by hand with just the game and the warnings, so the formatting is checked
        // without planning an import.
        ImportSummary summary;
        summary.game = GameId::Max;
        summary.warnings = parsed.warnings;
        const std::string told = FormatImportSummary(summary);
        // Each warning must stand whole, with its prefix before it and a line break after it.
        for (const std::string& w : c.warnings) EXPECT_NE(told.find("warning: " + w + "\n"), std::string::npos) << told;
        if (c.warnings.empty()) EXPECT_EQ(told.find("warning"), std::string::npos) << told;
    }
}

// For Lotto 6/49 a row with a sequence other than 0 is counted as skipped. Its bonus of 0, outside
// 1..49, raises no problem, and it does not become an extra draw.
TEST(GameResults, OtherGamesSkipTheirRowsOfOtherSequences) {
    const std::string text = OfficialHeader(Lotto649()) + Row(Lotto649(), "1982-06-12", "1,2,3,4,5,6,7") +
                             Row(Lotto649(), "1982-06-12", "11,12,13,14,15,16,0", 1);
    const ParsedResults parsed = ParseResults(text, {.today = kToday});
    EXPECT_TRUE(parsed.problems.empty()) << FormatProblems("f", parsed.problems);
    EXPECT_EQ(parsed.rowsSkipped, 1);
    EXPECT_TRUE(parsed.extras.empty());
}

// Lotto Max from its first draw to 2019-06-01, without the draw of Tuesday 2019-05-14.
TEST(GameImport, AMissingTuesdayIsNamed) {
    std::string text = WholeLifeFile(Max(), "2019-06-01").text;
    std::string kept;
    // Walks the text line by line, keeping each line's break. It relies on the text ending with a
    // line break: if find came back empty, end + 1 would wrap to 0 and the walk would start over.
    for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
        end = text.find('\n', start);
        const std::string line = text.substr(start, end - start + 1);
        // The generated file quotes its dates, so the quotes are part of the search. This drops
        // the date's MAXMILLIONS rows along with its main draw; left behind, they would be refused
        // for having no main draw.
        if (line.find("\"2019-05-14\"") == std::string::npos) kept += line;
    }
    // The remaining rows keep DRAW NUMBERs that fit their dates, so the gap is left for the plan
    // to find.
    const ImportPlan plan = PlanImport(StartingHistory(GameId::Max), ParseResults(kept, {.today = kToday}));
    EXPECT_EQ(plan.problems, (std::vector<ImportProblem>{{0, "the history would have a gap: no draw on 2019-05-14 (1 draw)"}}));
}

TEST(GameImport, AFileStartingAfterTheFirstDrawLeavesAGap) {
    // The one row is the fourth Saturday from the first draw. The three before it, 1982-06-12,
    // 06-19 and 06-26, are missing.
    const ImportPlan plan = PlanImport(StartingHistory(GameId::Lotto649),
                                       ParseResults(OfficialHeader(Lotto649()) + Row(Lotto649(), "1982-07-03", "1,2,3,4,5,6,7"),
                                                    {.today = kToday}));
    // Neighbouring missing draws are told as one range with their count, where the test above has
    // a single date.
    EXPECT_EQ(plan.problems, (std::vector<ImportProblem>{
                                 {0, "the history would have a gap: no draw on 1982-06-12..1982-06-26 (3 draws)"}}));
}

}  // namespace
}  // namespace morvane
