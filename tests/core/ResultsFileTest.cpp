#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/CsvLines.h"
#include "exchange/ImportProblems.h"
#include "exchange/ResultsFile.h"
#include "history/DrawCalendar.h"
#include "history/IsoDates.h"
#include "support/ResultsFiles.h"

namespace morvane {
namespace {

const std::string kOfficialHeader =
    "\"PRODUCT\",\"DRAW NUMBER\",\"SEQUENCE NUMBER\",\"DRAW DATE\",\"NUMBER DRAWN 1\",\"NUMBER DRAWN 2\","
    "\"NUMBER DRAWN 3\",\"NUMBER DRAWN 4\",\"NUMBER DRAWN 5\",\"NUMBER DRAWN 6\",\"NUMBER DRAWN 7\",\"BONUS NUMBER\"\n";
const std::string kBuiltInHeader = "draw,date,n1,n2,n3,n4,n5,n6,n7,bonus\n";

// Draw 0 and draw 1 of the built-in history.
const Draw kFirst{{12, 16, 34, 38, 41, 45, 46, 36}};
const Draw kSecond{{3, 16, 18, 23, 24, 39, 47, 26}};

std::vector<CsvLine> ReadLines(std::string_view text) {
    std::vector<CsvLine> lines;
    CsvLineReader reader(text);
    for (CsvLine line; reader.Next(line);) lines.push_back(line);
    return lines;
}

TEST(CsvLines, FieldsQuotesAndLineEnds) {
    const auto lines = ReadLines("\xEF\xBB\xBF" "a, \"b,c\" ,\"say \"\"hi\"\"\",\r\n\n \"open,x\n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].fields, (std::vector<std::string>{"a", "b,c", "say \"hi\"", ""}));
    EXPECT_FALSE(lines[0].malformed);
    EXPECT_TRUE(lines[1].empty);
    EXPECT_EQ(lines[2].number, 3);
    EXPECT_TRUE(lines[2].malformed);
}

struct GoodFile {
    const char* name;
    std::string text;
};

class ReadsEachForm : public ::testing::TestWithParam<GoodFile> {};

TEST_P(ReadsEachForm, TwoDrawsInIndexOrder) {
    const ParsedResults parsed = ParseResults(GetParam().text);
    ASSERT_TRUE(parsed.problems.empty()) << FormatProblems("f", parsed.problems);
    ASSERT_EQ(parsed.draws.size(), 2u);
    EXPECT_EQ(parsed.draws[0].index, 0);
    EXPECT_EQ(parsed.draws[0].draw, kFirst);
    EXPECT_EQ(parsed.draws[1].index, 1);
    EXPECT_EQ(parsed.draws[1].draw, kSecond);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ReadsEachForm,
    ::testing::Values(
        GoodFile{"official_quoted",
                 kOfficialHeader +
                     "\"LOTTO SUPER 7\",\"1\",\"0\",\"1994-06-10\",\"12\",\"16\",\"34\",\"38\",\"41\",\"45\",\"46\",\"36\"\n"
                     "\"LOTTO SUPER 7\",\"2\",\"0\",\"1994-06-17\",\"3\",\"16\",\"18\",\"23\",\"24\",\"39\",\"47\",\"26\"\n"},
        GoodFile{"official_unquoted_lower_case_bom_crlf",
                 "\xEF\xBB\xBFproduct,draw number,sequence number,draw date,number drawn 1,number drawn 2,"
                 "number drawn 3,number drawn 4,number drawn 5,number drawn 6,number drawn 7,bonus number\r\n"
                 "LOTTO SUPER 7,1,0,1994-06-10,12,16,34,38,41,45,46,36\r\n"
                 "LOTTO SUPER 7,2,0,1994-06-17,3,16,18,23,24,39,47,26\r\n"},
        // Columns in another order, numbers unsorted, a wrong DRAW NUMBER, no final line end.
        GoodFile{"official_columns_reordered",
                 "BONUS NUMBER,DRAW DATE,NUMBER DRAWN 7,NUMBER DRAWN 6,NUMBER DRAWN 5,NUMBER DRAWN 4,"
                 "NUMBER DRAWN 3,NUMBER DRAWN 2,NUMBER DRAWN 1,DRAW NUMBER\n"
                 "26,1994-06-17,47,39,24,23,18,16,3,900\n"
                 "36,1994-06-10,46,45,41,38,34,16,12,900"},
        GoodFile{"built_in", kBuiltInHeader +
                                 "0,1994-06-10,12,16,34,38,41,45,46,36\n"
                                 "1,1994-06-17,3,16,18,23,24,39,47,26\n"},
        GoodFile{"built_in_quoted_same_draw_twice",
                 "\"Draw\",\"Date\",\"N1\",\"N2\",\"N3\",\"N4\",\"N5\",\"N6\",\"N7\",\"Bonus\"\n"
                 "\"0\",\"1994-06-10\",\"46\",\"45\",\"41\",\"38\",\"34\",\"16\",\"12\",\"36\"\n"
                 "\"5\",\"1994-06-17\",\"3\",\"16\",\"18\",\"23\",\"24\",\"39\",\"47\",\"26\"\n"
                 "\"0\",\"1994-06-10\",\"12\",\"16\",\"34\",\"38\",\"41\",\"45\",\"46\",\"36\"\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResultsFile, OnlySequenceZeroRowsAreDrawsAndOthersAreCounted) {
    const ParsedResults parsed = ParseResults(
        kOfficialHeader +
        "LOTTO SUPER 7,1,0,1994-06-10,12,16,34,38,41,45,46,36\n"
        "LOTTO SUPER 7,1,1,1994-06-10,1,2,3,4,5,6,7,8\n"
        "LOTTO SUPER 7,1,2,1994-06-10,1,2,3,4,5,6,7,1\n");
    ASSERT_TRUE(parsed.problems.empty()) << FormatProblems("f", parsed.problems);
    EXPECT_EQ(parsed.rowsRead, 3);
    EXPECT_EQ(parsed.rowsSkipped, 2);
    ASSERT_EQ(parsed.draws.size(), 1u);
    EXPECT_EQ(parsed.draws[0].draw, kFirst);
}

const std::string kTwoProducts = kOfficialHeader +
                                 "LOTTO SUPER 7,1,0,1994-06-10,12,16,34,38,41,45,46,36\n"
                                 "LOTTO 6/49,1,0,1994-06-10,1,2,3,4,5,6,7,8\n";

TEST(ResultsFile, SeveralProductsAreRefusedAndListed) {
    const ParsedResults parsed = ParseResults(kTwoProducts);
    EXPECT_TRUE(parsed.draws.empty());
    EXPECT_EQ(parsed.products, (std::vector<std::string>{"LOTTO SUPER 7", "LOTTO 6/49"}));
    ASSERT_EQ(parsed.problems.size(), 1u);
    EXPECT_EQ(parsed.problems[0].text, "the file holds results of 2 products: LOTTO SUPER 7, LOTTO 6/49; pick one");
}

TEST(ResultsFile, ANamedProductIsReadAndTheOthersSkipped) {
    const ParsedResults parsed = ParseResults(kTwoProducts, "lotto super 7");
    ASSERT_TRUE(parsed.problems.empty()) << FormatProblems("f", parsed.problems);
    EXPECT_EQ(parsed.rowsSkipped, 1);
    ASSERT_EQ(parsed.draws.size(), 1u);
    EXPECT_EQ(parsed.draws[0].draw, kFirst);
    const ParsedResults absent = ParseResults(kTwoProducts, "LOTTO MAX");
    ASSERT_EQ(absent.problems.size(), 1u);
    EXPECT_EQ(absent.problems[0].text, "the file holds no results of LOTTO MAX, only of: LOTTO SUPER 7, LOTTO 6/49");
}

struct BadFile {
    const char* name;
    std::string rows;  // after the built-in layout's header, from line 2
    ImportProblem expected;
};

class RefusesBadRow : public ::testing::TestWithParam<BadFile> {};

TEST_P(RefusesBadRow, NamesTheLineAndWhatIsWrong) {
    const ParsedResults parsed = ParseResults(kBuiltInHeader + "0,1994-06-10,12,16,34,38,41,45,46,36\n" + GetParam().rows);
    ASSERT_EQ(parsed.problems.size(), 1u) << FormatProblems("f", parsed.problems);
    EXPECT_EQ(parsed.problems[0], GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RefusesBadRow,
    ::testing::Values(
        BadFile{"not_a_friday", "1,1996-07-04,1,2,3,4,5,6,7,8\n", {3, "1996-07-04 is a Thursday, not a Friday"}},
        BadFile{"before_the_first_draw", "1,1994-06-03,1,2,3,4,5,6,7,8\n",
                {3, "1994-06-03 is before the first draw, 1994-06-10"}},
        BadFile{"no_such_date", "1,1996-02-30,1,2,3,4,5,6,7,8\n",
                {3, "'1996-02-30' is not a date of the form YYYY-MM-DD"}},
        BadFile{"date_of_another_form", "1,5/7/1996,1,2,3,4,5,6,7,8\n",
                {3, "'5/7/1996' is not a date of the form YYYY-MM-DD"}},
        BadFile{"number_48", "1,1996-07-05,1,2,3,4,48,6,7,8\n", {3, "1996-07-05 has 48, numbers run 1..47"}},
        BadFile{"number_0", "1,1996-07-05,1,2,3,4,5,6,7,0\n", {3, "1996-07-05 has 0, numbers run 1..47"}},
        BadFile{"duplicate_number", "1,1996-07-05,9,2,3,4,5,6,9,8\n", {3, "1996-07-05 has 9 twice"}},
        BadFile{"bonus_among_numbers", "1,1996-07-05,1,2,3,4,5,6,7,3\n",
                {3, "1996-07-05 has its bonus 3 among its numbers"}},
        BadFile{"six_numbers", "1,1996-07-05,1,2,3,4,5,6,8\n", {3, "the line has 9 fields, the header has 10"}},
        BadFile{"a_number_left_blank", "1,1996-07-05,1,2,3,4,5,6,,8\n", {3, "1996-07-05 has no n7"}},
        BadFile{"text_in_a_number", "1,1996-07-05,1,2,x3,4,5,6,7,8\n",
                {3, "1996-07-05 has 'x3' for n3, not a number"}},
        BadFile{"empty_line", "\n1,1994-06-17,3,16,18,23,24,39,47,26\n", {3, "the line is empty"}},
        BadFile{"unclosed_quote", "1,\"1994-06-17,3,16,18,23,24,39,47,26\n",
                {3, "a quote is not closed, or text follows a closing quote"}},
        BadFile{"conflicting_duplicate_date", "1,1994-06-17,3,16,18,23,24,39,47,26\n9,1994-06-10,1,2,3,4,5,6,7,8\n",
                {4, "1994-06-10 is also on line 2, with other numbers"}},
        BadFile{"the_4680th_draw", "1,2084-02-11,1,2,3,4,5,6,7,8\n",
                {3, "2084-02-11 would be draw 4680, the history holds at most 4679"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResultsFile, TheLastPossibleDrawIsAccepted) {
    ASSERT_EQ(IsoDateOfDraw(kMaxTotalDraws - 1), "2084-02-04");
    const ParsedResults parsed = ParseResults(kBuiltInHeader + "1,2084-02-04,1,2,3,4,5,6,7,8\n", {}, "2084-02-04");
    ASSERT_TRUE(parsed.problems.empty()) << FormatProblems("f", parsed.problems);
    EXPECT_EQ(parsed.draws[0].index, kMaxTotalDraws - 1);
}

TEST(ResultsFile, AnUnknownHeaderOrAMissingColumnIsRefusedOnLineOne) {
    const ParsedResults unknown = ParseResults("when,a,b,c\n1,2,3,4\n");
    ASSERT_EQ(unknown.problems.size(), 1u);
    EXPECT_EQ(unknown.problems[0], (ImportProblem{1, "the header names no DRAW DATE or date column: not a results file"}));
    const ParsedResults lacking = ParseResults("draw,date,n1,n2,n3,n4,n5,n6,bonus\n");
    ASSERT_EQ(lacking.problems.size(), 1u);
    EXPECT_EQ(lacking.problems[0], (ImportProblem{1, "the header lacks the column(s) N7"}));
    EXPECT_EQ(ParseResults("").problems, (std::vector<ImportProblem>{{0, "the file is empty"}}));
    EXPECT_EQ(ParseResults(kBuiltInHeader).problems, (std::vector<ImportProblem>{{0, "the file holds no draws"}}));
}

TEST(ResultsFile, EveryBadRowIsReportedAndTheListStopsAtItsLimit) {
    std::string text = kBuiltInHeader;
    for (int i = 0; i < 60; ++i) text += std::to_string(i) + "," + IsoDateOfDraw(i) + ",1,2,3,4,5,6,7,48\n";
    text += "60," + IsoDateOfDraw(60) + ",1,2,3,4,5,6,7,8\n";
    const ParsedResults parsed = ParseResults(text);
    ASSERT_EQ(parsed.problems.size(), 60u);
    ASSERT_EQ(parsed.problems.Listed().size(), kListedProblems);
    EXPECT_EQ(parsed.problems[49], (ImportProblem{51, IsoDateOfDraw(49) + " has 48, numbers run 1..47"}));
    const std::string report = FormatProblems("r.csv", parsed.problems);
    EXPECT_EQ(report.substr(0, report.find('\n')), "r.csv: line 2: 1994-06-10 has 48, numbers run 1..47");
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 51);
    EXPECT_TRUE(report.ends_with("\nr.csv: and 10 more problems\n")) << report;
}

}  // namespace
}  // namespace morvane
