/*
 * Feeds whole results files, written as strings, to ParseResults and checks the draws, the row
 * counts and the exact wording and line of each problem. Small shared pieces, two headers and two
 * known draws, are joined into the files. The larger groups are tables of cases run by one
 * parameterized test each, and the name in a case becomes part of its test's name. Where the
 * current day could matter, the tests pass a fixed one, so that results do not change with the
 * clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/CsvLines.h"
#include "exchange/ImportProblems.h"
#include "exchange/ResultsFile.h"
#include "history/DrawCalendar.h"
#include "history/GameCalendar.h"
#include "history/IsoDates.h"
#include "support/OfficialFiles.h"
#include "support/ResultsFiles.h"

namespace morvane {
namespace {

const std::string kOfficialHeader =
    "\"PRODUCT\",\"DRAW NUMBER\",\"SEQUENCE NUMBER\",\"DRAW DATE\",\"NUMBER DRAWN 1\",\"NUMBER DRAWN 2\","
    "\"NUMBER DRAWN 3\",\"NUMBER DRAWN 4\",\"NUMBER DRAWN 5\",\"NUMBER DRAWN 6\",\"NUMBER DRAWN 7\",\"BONUS NUMBER\"\n";
// Ends in a line feed, so rows can be appended directly; the case with mixed line ends cuts that
// last character off and puts a CR in its place.
const std::string kBuiltInHeader = "draw,date,n1,n2,n3,n4,n5,n6,n7,bonus\n";

// Draw 0 and draw 1 of the built-in history.
const Draw kFirst{{12, 16, 34, 38, 41, 45, 46, 36}};
// The seven numbers ascending, then the bonus. Files may give the seven in another order and must
// still compare equal to this.
const Draw kSecond{{3, 16, 18, 23, 24, 39, 47, 26}};

// One CsvLine is reused for each call of Next, so Next has to reset every field of it; push_back
// keeps a copy of each state.
std::vector<CsvLine> ReadLines(std::string_view text) {
    std::vector<CsvLine> lines;
    CsvLineReader reader(text);
    for (CsvLine line; reader.Next(line);) lines.push_back(line);
    return lines;
}

TEST(CsvLines, FieldsQuotesAndLineEnds) {
    // The literal is split after the byte order mark because a hex escape takes in all hex digits
    // that follow, and the letter a is one. On the first line the mark and the blanks around the
    // quoted field go, the doubled quotes become single ones, and the comma at the end yields a
    // fourth, empty field.
    const auto lines = ReadLines("\xEF\xBB\xBF" "a, \"b,c\" ,\"say \"\"hi\"\"\",\r\n\n \"open,x\n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].fields, (std::vector<std::string>{"a", "b,c", "say \"hi\"", ""}));
    EXPECT_FALSE(lines[0].malformed);
    EXPECT_TRUE(lines[1].empty);
    EXPECT_EQ(lines[2].number, 3);
    EXPECT_TRUE(lines[2].malformed);
}

// One way of writing the same two draws; the expected result is fixed in the test, so a case holds
// only its text.
struct GoodFile {
    const char* name;
    std::string text;
};

// Adds nothing to the fixture but the parameter type, which each table of cases needs for itself.
class ReadsEachForm : public ::testing::TestWithParam<GoodFile> {};

// The index comes from the date, not from the file's own numbering: one case numbers both rows
// 900, another calls the draw of 1994-06-17 number 5, and both must give index 1. Rows may also
// come latest first and still end up in index order.
TEST_P(ReadsEachForm, TwoDrawsInIndexOrder) {
    const ParsedResults parsed = ParseResults(GetParam().text);
    ASSERT_TRUE(parsed.problems.empty()) << FormatProblems("f", parsed.problems);
    ASSERT_EQ(parsed.draws.size(), 2u);
    EXPECT_EQ(parsed.draws[0].index, 0);
    EXPECT_EQ(parsed.draws[0].draw, kFirst);
    EXPECT_EQ(parsed.draws[1].index, 1);
    EXPECT_EQ(parsed.draws[1].draw, kSecond);
}

// The forms differ in header case, quoting, line ends and column order. The reordered file has no
// PRODUCT or SEQUENCE NUMBER column, so both may be absent. The last form has three rows but
// yields two draws: its first and third rows hold the same date and the same numbers in opposite
// order, which counts as one draw and not as a conflict. The function at the end makes the test
// names, so each name must be unique and use only letters, digits and underscores.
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
        GoodFile{"official_cr_only_line_ends",
                 "PRODUCT,DRAW NUMBER,SEQUENCE NUMBER,DRAW DATE,NUMBER DRAWN 1,NUMBER DRAWN 2,NUMBER DRAWN 3,"
                 "NUMBER DRAWN 4,NUMBER DRAWN 5,NUMBER DRAWN 6,NUMBER DRAWN 7,BONUS NUMBER\r"
                 "LOTTO SUPER 7,1,0,1994-06-10,12,16,34,38,41,45,46,36\r"
                 "LOTTO SUPER 7,2,0,1994-06-17,3,16,18,23,24,39,47,26\r"},
        GoodFile{"built_in_mixed_line_ends", kBuiltInHeader.substr(0, kBuiltInHeader.size() - 1) + "\r" +
                                                 "0,1994-06-10,12,16,34,38,41,45,46,36\r\n"
                                                 "1,1994-06-17,3,16,18,23,24,39,47,26"},
        GoodFile{"built_in", kBuiltInHeader +
                                 "0,1994-06-10,12,16,34,38,41,45,46,36\n"
                                 "1,1994-06-17,3,16,18,23,24,39,47,26\n"},
        GoodFile{"built_in_quoted_same_draw_twice",
                 "\"Draw\",\"Date\",\"N1\",\"N2\",\"N3\",\"N4\",\"N5\",\"N6\",\"N7\",\"Bonus\"\n"
                 "\"0\",\"1994-06-10\",\"46\",\"45\",\"41\",\"38\",\"34\",\"16\",\"12\",\"36\"\n"
                 "\"5\",\"1994-06-17\",\"3\",\"16\",\"18\",\"23\",\"24\",\"39\",\"47\",\"26\"\n"
                 "\"0\",\"1994-06-10\",\"12\",\"16\",\"34\",\"38\",\"41\",\"45\",\"46\",\"36\"\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Skipped rows count in rowsRead too: three read, two skipped, one draw. The numbers of a skipped
// row are not judged, since the row with sequence 2 repeats 1 as its bonus and still raises no
// problem.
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

// Built when the program starts, from kOfficialHeader, so it must stay below that string: globals
// of one source file are initialized in the order they are written. Its two rows share a date but
// not their numbers, so they cannot both be read as one game.
const std::string kTwoProducts = kOfficialHeader +
                                 "LOTTO SUPER 7,1,0,1994-06-10,12,16,34,38,41,45,46,36\n"
                                 "LOTTO 6/49,1,0,1994-06-10,1,2,3,4,5,6,7,8\n";

// With no product asked for, nothing is read in part: the draws stay empty. Products are listed in
// the order they first appear, spelled as in the file.
TEST(ResultsFile, SeveralProductsAreRefusedAndListed) {
    const ParsedResults parsed = ParseResults(kTwoProducts);
    EXPECT_TRUE(parsed.draws.empty());
    EXPECT_EQ(parsed.products, (std::vector<std::string>{"LOTTO SUPER 7", "LOTTO 6/49"}));
    ASSERT_EQ(parsed.problems.size(), 1u);
    EXPECT_EQ(parsed.problems[0].text, "the file holds results of 2 products: LOTTO SUPER 7, LOTTO 6/49; pick one");
}

TEST(ResultsFile, ANamedProductIsReadAndTheOthersSkipped) {
    // The name is given in lower case on purpose, as products match without regard to case.
    const ParsedResults parsed = ParseResults(kTwoProducts, "lotto super 7");
    ASSERT_TRUE(parsed.problems.empty()) << FormatProblems("f", parsed.problems);
    EXPECT_EQ(parsed.rowsSkipped, 1);
    ASSERT_EQ(parsed.draws.size(), 1u);
    EXPECT_EQ(parsed.draws[0].draw, kFirst);
    // When the product asked for is not there, the one problem lists what the file does hold, so
    // that the user can choose again.
    const ParsedResults absent = ParseResults(kTwoProducts, "LOTTO MAX");
    ASSERT_EQ(absent.problems.size(), 1u);
    EXPECT_EQ(absent.problems[0].text, "the file holds no results of LOTTO MAX, only of: LOTTO SUPER 7, LOTTO 6/49");
}

// Rows with one fault, and the single problem they must give, with its line number and full
// wording.
struct BadFile {
    const char* name;
    std::string rows;  // after the built-in layout's header, from line 2
    ImportProblem expected;
};

// The day the tables read their files on.
constexpr const char* kToday = "2025-06-13";

class RefusesBadRow : public ::testing::TestWithParam<BadFile> {};

TEST_P(RefusesBadRow, NamesTheLineAndWhatIsWrong) {
    const ParsedResults parsed =
        ParseResults(kBuiltInHeader + "0,1994-06-10,12,16,34,38,41,45,46,36\n" + GetParam().rows, {}, kToday);
    ASSERT_EQ(parsed.problems.size(), 1u) << FormatProblems("f", parsed.problems);
    EXPECT_EQ(parsed.problems[0], GetParam().expected);
}

// Each case isolates one rule. 1994-06-03 is a Friday, so only the start of the game is at fault,
// and 2009-09-19 is reported as past the last draw although it is also the wrong weekday. A line
// with too few fields is refused for its count, not for the numbers that end up in the wrong
// columns. The empty line is followed by a good draw to show that reading goes on. A conflict is
// reported on the later line, 4, and names the earlier one, 2.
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
        BadFile{"the_friday_after_its_last_draw", "1,2009-09-25,1,2,3,4,5,6,7,8\n",
                {3, "2009-09-25 is after the last draw of Lotto Super 7, 2009-09-18; Lotto Max followed it"}},
        BadFile{"a_saturday_after_its_last_draw", "1,2009-09-19,1,2,3,4,5,6,7,8\n",
                {3, "2009-09-19 is after the last draw of Lotto Super 7, 2009-09-18; Lotto Max followed it"}},
        BadFile{"a_date_in_2084", "1,2084-02-04,1,2,3,4,5,6,7,8\n",
                {3, "2084-02-04 is after the last draw of Lotto Super 7, 2009-09-18; Lotto Max followed it"}},
        BadFile{"a_control_character", "1,1996-07-05,1,2,3\x01,4,5,6,7,8\n",
                {3, "1996-07-05 has '3\\x01' for n3, not a number"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResultsFile, TodaysDrawIsRead) {
    // Lotto Max draws on Fridays, as 2025-06-13 is; Lotto Super 7 was last drawn in 2009.
    const Game& max = GameOf(GameId::Max);
    // Both results are dereferenced unchecked, so kToday must stay a real date on which Lotto Max
    // draws.
    const int draw = *GameCalendar::Of(max).DrawOn(*ReadDayNumber(kToday));
    // The calendar counts draws from 0 and DRAW NUMBER from 1, hence the + 1. A draw dated on the
    // given day itself must be read, so that day is still within the limit.
    const ParsedResults parsed = ParseResults(testing::OfficialHeader(max) + "\"LOTTO MAX\"," + std::to_string(draw + 1) +
                                                  ",0,\"2025-06-13\",1,2,3,4,5,6,7,8\r\n",
                                              {.today = kToday});
    ASSERT_TRUE(parsed.problems.empty()) << FormatProblems("f", parsed.problems);
    EXPECT_EQ(parsed.draws[0].index, draw);
}

struct ManyProblems {
    const char* name;
    std::string text;
    std::vector<ImportProblem> expected;
};

class ReportsEveryProblemOfALine : public ::testing::TestWithParam<ManyProblems> {};

// Compares the complete lists, so a missing problem, an extra one or a different order all fail.
TEST_P(ReportsEveryProblemOfALine, InTheOrderOfItsFields) {
    EXPECT_EQ(ParseResults(GetParam().text, {}, kToday).problems, GetParam().expected);
}

// Checking goes on after the first fault in a line. In the row with every kind, n1 is blank, n2 is
// x, and n3 to n5 are all 3: that repeat is one problem with its count, \"3 3 times\", followed by
// the bonus, which is also 3. In the official layout a bad SEQUENCE NUMBER is reported before a
// bad DRAW NUMBER, although its column comes later, and its message carries no date.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReportsEveryProblemOfALine,
    ::testing::Values(
        ManyProblems{"a_0_and_a_bonus_of_48",
                     kBuiltInHeader + "1,1996-07-05,0,2,3,4,5,6,7,48\n",
                     {{2, "1996-07-05 has 0, numbers run 1..47"}, {2, "1996-07-05 has 48, numbers run 1..47"}}},
        ManyProblems{"a_thursday_and_a_number_twice",
                     kBuiltInHeader + "1,1996-07-04,9,2,3,4,5,6,9,8\n",
                     {{2, "1996-07-04 is a Thursday, not a Friday"}, {2, "1996-07-04 has 9 twice"}}},
        ManyProblems{"every_kind_of_number_problem",
                     kBuiltInHeader + "1,1996-07-05,,x,3,3,3,6,7,3\n",
                     {{2, "1996-07-05 has no n1"},
                      {2, "1996-07-05 has 'x' for n2, not a number"},
                      {2, "1996-07-05 has 3 3 times"},
                      {2, "1996-07-05 has its bonus 3 among its numbers"}}},
        ManyProblems{"two_lines_of_two",
                     kBuiltInHeader + "1,1996-07-05,0,2,3,4,5,6,7,48\n2,2030-01-04,1,2,3,4,5,6,7,7\n",
                     {{2, "1996-07-05 has 0, numbers run 1..47"},
                      {2, "1996-07-05 has 48, numbers run 1..47"},
                      {3, "2030-01-04 is after the last draw of Lotto Super 7, 2009-09-18; Lotto Max followed it"},
                      {3, "2030-01-04 has its bonus 7 among its numbers"}}},
        ManyProblems{"a_sequence_number_a_draw_number_and_a_bonus",
                     kOfficialHeader + "LOTTO SUPER 7,x,y,1994-06-10,12,16,34,38,41,45,46,50\n",
                     {{2, "SEQUENCE NUMBER 'y' is not a number"},
                      {2, "1994-06-10 has 'x' for DRAW NUMBER, not a positive whole number"},
                      {2, "1994-06-10 has 50, numbers run 1..47"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The value is pasted into the row as it stands, so a case that needs quotes brings its own.
struct DrawNumberCase {
    const char* name;
    std::string value;
    std::string problem;  // empty when the row is read
};

class ChecksTheDrawNumber : public ::testing::TestWithParam<DrawNumberCase> {};

// The row is dated 1994-06-17, the second draw, so 2 is its true position. A different positive
// number, such as 900, is still read; a value that is no positive whole number costs the whole
// row, which is why no draws may remain.
TEST_P(ChecksTheDrawNumber, APositiveWholeNumberOrTheLineIsRefused) {
    const std::string text = kOfficialHeader + "LOTTO SUPER 7," + GetParam().value +
                             ",0,1994-06-17,3,16,18,23,24,39,47,26\n";
    const ParsedResults parsed = ParseResults(text, {}, kToday);
    if (GetParam().problem.empty()) {
        EXPECT_TRUE(parsed.problems.empty()) << FormatProblems("f", parsed.problems);
    } else {
        EXPECT_EQ(parsed.problems, (std::vector<ImportProblem>{{2, "1994-06-17 " + GetParam().problem}}));
        EXPECT_TRUE(parsed.draws.empty());
    }
}

// Twenty nines exceed even an unsigned 64-bit integer, so that value needs its own message and
// must not wrap round to a plausible number. The string with the NUL is built with an explicit
// length: without it, construction would stop at the NUL and leave a plain 2, which is a good
// value.
INSTANTIATE_TEST_SUITE_P(
    Values, ChecksTheDrawNumber,
    ::testing::Values(
        DrawNumberCase{"its_position", "2", ""},
        DrawNumberCase{"another_position", "900", ""},
        DrawNumberCase{"leading_zeros", "0002", ""},
        DrawNumberCase{"x", "x", "has 'x' for DRAW NUMBER, not a positive whole number"},
        DrawNumberCase{"empty", "", "has no DRAW NUMBER"},
        DrawNumberCase{"quoted_blank", "\" \"", "has ' ' for DRAW NUMBER, not a positive whole number"},
        DrawNumberCase{"zero", "0", "has '0' for DRAW NUMBER, not a positive whole number"},
        DrawNumberCase{"negative", "-3", "has '-3' for DRAW NUMBER, not a positive whole number"},
        DrawNumberCase{"plus_sign", "+2", "has '+2' for DRAW NUMBER, not a positive whole number"},
        DrawNumberCase{"fraction", "2.0", "has '2.0' for DRAW NUMBER, not a positive whole number"},
        DrawNumberCase{"twenty_digits", "99999999999999999999",
                       "has DRAW NUMBER 99999999999999999999, larger than any draw's number can be"},
        DrawNumberCase{"a_nul", std::string("2\0", 2), "has '2\\x00' for DRAW NUMBER, not a positive whole number"}),
    [](const auto& info) { return std::string(info.param.name); });

// Lotto Super 7's own numbering is not known to count from its first draw,
// so a DRAW NUMBER off its position is counted for the summary, not refused.
TEST(ResultsFile, DrawNumbersOffTheirPositionAreCountedAndTheDateDecides) {
    const ParsedResults parsed = ParseResults(kOfficialHeader +
                                                  "LOTTO SUPER 7,1,0,1994-06-10,12,16,34,38,41,45,46,36\n"
                                                  "LOTTO SUPER 7,7,0,1994-06-17,3,16,18,23,24,39,47,26\n"
                                                  "LOTTO SUPER 7,7,1,1994-06-17,1,2,3,4,5,6,7,8\n"
                                                  "LOTTO SUPER 7,2,0,1994-06-24,1,2,3,4,5,6,7,8\n",
                                              {}, kToday);
    ASSERT_TRUE(parsed.problems.empty()) << FormatProblems("f", parsed.problems);
    ASSERT_EQ(parsed.draws.size(), 3u);
    EXPECT_EQ(parsed.draws[1].draw, kSecond);
    EXPECT_EQ(parsed.drawNumbersOff.rows, 2);
    EXPECT_EQ(parsed.drawNumbersOff.firstLine, 3);
    EXPECT_EQ(parsed.drawNumbersOff.firstNumber, 7);
    EXPECT_EQ(parsed.drawNumbersOff.firstPosition, 2);
}

// ASCII text as a wide encoding writes it: each byte, then NULs, in the byte order asked for.
std::string Widened(const std::string& text, int width, bool bigEndian, std::string mark = {}) {
    // The mark is put in front as it is, not widened, so the caller must give it in the right
    // width and byte order.
    std::string wide = std::move(mark);
    for (const char c : text) {
        // With width 4 a comma, byte 2C, becomes 00 00 00 2C in big-endian order and 2C 00 00 00
        // in little-endian order. This holds for ASCII only, where one byte is one character.
        if (bigEndian) wide.append(width - 1, '\0');
        wide += c;
        if (!bigEndian) wide.append(width - 1, '\0');
    }
    return wide;
}

TEST(ResultsFile, TextInAWideEncodingOrWithAnEndlessLineIsRefusedAsAWhole) {
    const std::string file = kBuiltInHeader + "0,1994-06-10,12,16,34,38,41,45,46,36\n";
    const std::string utf16 = "the file is UTF-16; save it as UTF-8", utf32 = "the file is UTF-32; save it as UTF-8";
    struct Case {
        const char* what;
        std::string text;
        ImportProblem expected;
    };
    const std::vector<Case> cases{
        {"UTF-16 little-endian with its mark", Widened(file, 2, false, "\xFF\xFE"), {0, utf16}},
        {"UTF-16 big-endian with its mark", Widened(file, 2, true, "\xFE\xFF"), {0, utf16}},
        {"UTF-16 little-endian without a mark", Widened(file, 2, false), {0, utf16}},
        {"UTF-16 big-endian without a mark", Widened(file, 2, true), {0, utf16}},
        {"UTF-32 little-endian with its mark", Widened(file, 4, false, std::string("\xFF\xFE\0\0", 4)), {0, utf32}},
        {"UTF-32 big-endian without a mark", Widened(file, 4, true), {0, utf32}},
        {"a line of 4097 bytes", file + std::string(4097, '1') + "\n",
         {3, "the line is longer than 4096 bytes: this is no results file"}},
        {"a header of 5000 bytes after CR-only lines", "\r\r" + std::string(5000, 'x'),
         {3, "the line is longer than 4096 bytes: this is no results file"}},
    };
    // Each file must give this one problem and nothing about its rows or header.
    for (const Case& c : cases)
        EXPECT_EQ(ParseResults(c.text, {}, kToday).problems, (std::vector<ImportProblem>{c.expected})) << c.what;
    // A line of 4096 bytes is read as a line.
    EXPECT_EQ(ParseResults(file + std::string(4096, ' ') + "\n", {}, kToday).problems,
              (std::vector<ImportProblem>{{3, "the line is empty"}}));
}

TEST(ResultsFile, ProductsPastTheListedOnesAreStillFound) {
    std::string text = kOfficialHeader;
    // GAME 12 comes after the ten names that the message lists, so a search limited to that list
    // would miss it. All twelve rows have the same date and numbers, which does no harm as long as
    // one product is read.
    for (int p = 1; p <= 12; ++p) text += "GAME " + std::to_string(p) + ",1,0,1994-06-10,12,16,34,38,41,45,46,36\n";
    const ParsedResults all = ParseResults(text, {}, kToday);
    ASSERT_EQ(all.problems.size(), 1u);
    EXPECT_EQ(all.problems[0].text,
              "the file holds results of more than 10 products: GAME 1, GAME 2, GAME 3, GAME 4, GAME 5, GAME 6, "
              "GAME 7, GAME 8, GAME 9, GAME 10 and more; pick one");
    // GAME 12 names no game Morvane knows: read as the game named for it.
    const ParsedResults unnamed = ParseResults(text, "game 12", kToday);
    ASSERT_EQ(unnamed.problems.size(), 1u);
    EXPECT_EQ(unnamed.problems[0].text,
              "PRODUCT 'game 12' names no game Morvane knows (LOTTO SUPER 7, LOTTO MAX, 649); "
              "name its game with --game NAME, NAME one of super7, max, 649");
    // The product picks the rows and the game supplies the rules to judge them by, so a product
    // name that Morvane does not know can be read once its game is given. The other eleven rows
    // count as skipped.
    const ParsedResults twelfth = ParseResults(text, {.product = "game 12", .game = &GameOf(GameId::Super7), .today = kToday});
    ASSERT_TRUE(twelfth.problems.empty()) << FormatProblems("f", twelfth.problems);
    EXPECT_EQ(twelfth.rowsSkipped, 11);
    EXPECT_EQ(twelfth.draws.size(), 1u);
}

// The last day is itself allowed; the refusals of 2009-09-19 and 2009-09-25 above check the other
// side of that limit. Turning the index back into a date shows that the row landed on the right
// draw.
TEST(ResultsFile, TheLastDrawOfLottoSuper7IsAccepted) {
    const ParsedResults parsed = ParseResults(kBuiltInHeader + "1,2009-09-18,1,2,3,4,5,6,7,8\n", {}, kToday);
    ASSERT_TRUE(parsed.problems.empty()) << FormatProblems("f", parsed.problems);
    EXPECT_EQ(IsoDateOfDraw(parsed.draws[0].index), "2009-09-18");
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
    // Draw i stands on line i + 2. Taking the dates from IsoDateOfDraw keeps them valid, so the
    // bonus of 48 is the only fault in each of the 60 rows.
    for (int i = 0; i < 60; ++i) text += std::to_string(i) + "," + IsoDateOfDraw(i) + ",1,2,3,4,5,6,7,48\n";
    // A good row at the end, so 61 rows must still give 60 problems.
    text += "60," + IsoDateOfDraw(60) + ",1,2,3,4,5,6,7,8\n";
    const ParsedResults parsed = ParseResults(text);
    ASSERT_EQ(parsed.problems.size(), 60u);
    // size() counts every problem found, while Listed() keeps only the first kListedProblems.
    ASSERT_EQ(parsed.problems.Listed().size(), kListedProblems);
    EXPECT_EQ(parsed.problems[49], (ImportProblem{51, IsoDateOfDraw(49) + " has 48, numbers run 1..47"}));
    const std::string report = FormatProblems("r.csv", parsed.problems);
    EXPECT_EQ(report.substr(0, report.find('\n')), "r.csv: line 2: 1994-06-10 has 48, numbers run 1..47");
    // Fifty problems at one line each and the closing line make 51; that closing line covers the
    // remaining 60 - 50 = 10.
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 51);
    EXPECT_TRUE(report.ends_with("\nr.csv: and 10 more problems\n")) << report;
}

}  // namespace
}  // namespace morvane
