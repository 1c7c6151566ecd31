#include <gtest/gtest.h>

#include <string>

#include "report/Json.h"
#include "report/ReportFormats.h"
#include "report/ReportTables.h"

namespace morvane {
namespace {

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

std::size_t Lines(const std::string& text) {
    std::size_t n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

// The header rows are what scripts read the columns by: they must not move.
TEST(ReportCsv, HeaderAndOneLinePerRow) {
    const DrawHistory h = InitialHistory();
    struct Case {
        Analysis analysis;
        const char* header;
        std::size_t rows;
    } cases[] = {
        {Analysis::Frequency, "number,count", 47},
        {Analysis::Regression,
         "period,draws,from,reg_factor,reg_factor_text,correlation,correlation_text,determination,"
         "determination_text,frequency,frequency_text",
         5},
        {Analysis::Conjunction, "number,count", 46},
        {Analysis::Overdue, "number,score,rating", 47},
        {Analysis::Patterns, "date,n1,n2,n3,n4,n5,n6,n7,bonus,indicated", 104},
        {Analysis::Skipping, "skip,or_more,count", 100},
        {Analysis::Chart, "number,count", 47},
        {Analysis::Trend, "date,drawn,height,level", 143},
        {Analysis::History, "draw,date,n1,n2,n3,n4,n5,n6,n7,bonus,source", 143},
        {Analysis::Odds, "category,matches,bonus,chance,fraction,one_in,odds,play_one_in,play_odds", 7},
        {Analysis::Chance,
         "number,count,expected,deviation,fair_low,fair_high,p,adjusted_p,stands_out,gap,gap_chance,"
         "numbers_that_long",
         47},
    };
    for (const Case& c : cases) {
        const std::string csv = ReportCsv(MakeReport(h, c.analysis, ReportSettings{}));
        EXPECT_EQ(FirstLine(csv), c.header);
        EXPECT_EQ(Lines(csv), c.rows + 1) << c.header;
    }
}

TEST(ReportCsv, QuotesTextsThatHoldCommasOrQuotes) {
    ReportTable t{"x", {}, {}, "rows", {{"a"}, {"b"}, {"c"}}, {{"1,2", "say \"hi\"", Cell()}}};
    EXPECT_EQ(ReportCsv(t), "a,b,c\n\"1,2\",\"say \"\"hi\"\"\",\n");
}

TEST(ReportText, FieldsThenAlignedColumnsWithoutMachineOnlyOnes) {
    ReportTable t{"x", {{"bonus", "included"}}, {}, "rows",
                  {{"number"}, {"exact", Shown::MachineOnly}, {"text"}},
                  {{1, 0.5, " 0.50"}, {47, 12.25, "12.25"}}};
    EXPECT_EQ(ReportText(t), "bonus: included\n\nnumber   text\n     1   0.50\n    47  12.25\n");
}

TEST(Json, WritesValuesAndEscapes) {
    const Json j = Json::Object{{"a", 1}, {"b", Json::Array{true, Json(), 0.1, "q\"\\\n"}}, {"c", -2.5}};
    EXPECT_EQ(j.Dump(), "{\"a\":1,\"b\":[true,null,0.1,\"q\\\"\\\\\\n\"],\"c\":-2.5}");
    EXPECT_EQ(JsonQuoted(std::string("\x01")), "\"\\u0001\"");
    EXPECT_EQ(ShortestDecimal(1000.0 / 7), "142.85714285714286");
}

}  // namespace
}  // namespace morvane
