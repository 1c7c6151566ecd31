#include <gtest/gtest.h>

#include <string>

#include <stdexcept>

#include "report/AnalysisReports.h"
#include "report/Json.h"
#include "report/ReportFormats.h"
#include "support/StrictJson.h"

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
        const char* analysis;
        const char* header;
        std::size_t rows;
    } cases[] = {
        {"frequency", "number,count", 47},
        {"regression",
         "period,draws,from,reg_factor,reg_factor_text,correlation,correlation_text,determination,"
         "determination_text,frequency,frequency_text",
         5},
        {"conjunction", "number,count", 46},
        {"overdue", "number,score,rating", 47},
        {"patterns", "date,n1,n2,n3,n4,n5,n6,n7,bonus,indicated", 104},
        {"skipping", "skip,or_more,count", 100},
        {"chart", "number,count", 47},
        {"trend", "date,drawn,height,level", 143},
        {"history", "draw,date,n1,n2,n3,n4,n5,n6,n7,bonus,source", 143},
        {"odds", "category,matches,bonus,chance,fraction,one_in,odds,play_one_in,play_odds,play_chance,play_chance_odds", 7},
        {"chance",
         "number,count,expected,deviation,fair_low,fair_high,p,adjusted_p,stands_out,gap,gap_raw_chance,"
         "gap_chance,gap_stands_out,numbers_that_long,stand_ins",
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

// Each kind of column in the outputs that carry it: a CSV-only one repeats
// a field, which CSV cannot hold, and stays out of the text and the JSON.
TEST(ReportFormats, EachOutputCarriesItsColumns) {
    const ReportTable t{"x", {{"draws", 2}}, {}, "rows",
                        {{"n"}, {"exact", Shown::MachineOnly}, {"text", Shown::TextOnly}, {"draws", Shown::CsvOnly}},
                        {{1, 0.5, "half", 2}}};
    EXPECT_EQ(ReportCsv(t), "n,exact,draws\n1,0.5,2\n");
    EXPECT_EQ(ReportText(t), "draws: 2\n\nn  text\n1  half\n");
    EXPECT_EQ(ReportJsonText(t), "{\"analysis\":\"x\",\"draws\":2,\"rows\":[{\"n\":1,\"exact\":0.5}]}");
}

TEST(Json, WritesValuesAndEscapes) {
    const Json j = Json::Object{{"a", 1}, {"b", Json::Array{true, Json(), 0.1, "q\"\\\n"}}, {"c", -2.5}};
    EXPECT_EQ(j.Dump(), "{\"a\":1,\"b\":[true,null,0.1,\"q\\\"\\\\\\n\"],\"c\":-2.5}");
    EXPECT_EQ(JsonQuoted(std::string("\x01")), "\"\\u0001\"");
    EXPECT_EQ(ShortestDecimal(1000.0 / 7), "142.85714285714286");
}

// A key twice in one object is a fault of the code that writes it: it is
// refused before anything reaches a reader that would lose one of the two.
TEST(Json, RefusesAKeyTwiceInOneObject) {
    EXPECT_THROW(Json(Json::Object{{"draws", 143}, {"draws", Json::Array{}}}).Dump(), std::logic_error);
    EXPECT_EQ(Json(Json::Object{{"a", Json::Object{{"a", 1}}}, {"b", Json::Array{Json::Object{{"a", 2}}}}}).Dump(),
              "{\"a\":{\"a\":1},\"b\":[{\"a\":2}]}");
    std::string out;
    JsonWriter w(out);
    w.BeginObject();
    w.Key("tickets");
    w.BeginArray();
    w.EndArray();
    EXPECT_THROW(w.Key("tickets"), std::logic_error);
}

// Every analysis in every bonus mode, as strict JSON: one document, no key twice.
TEST(ReportJson, EveryReportIsOneStrictDocument) {
    const DrawHistory h = InitialHistory();
    for (const AnalysisInfo& a : ReportAnalyses())
        for (const BonusMode bonusMode : {BonusMode::Included, BonusMode::Excluded}) {
            ReportSettings settings;
            settings.bonusMode = bonusMode;
            const std::string json = FormatReport(MakeReport(h, a.name, settings), ReportFormat::Json);
            EXPECT_EQ(testing::StrictJsonProblem(json), "") << a.name;
            EXPECT_EQ(json.back(), '\n');
        }
}

// The document written as it goes is the value's, byte for byte, for every
// analysis of Lotto Super 7 and of a game with MAXMILLIONS draws and a field "game".
TEST(ReportJson, WrittenAsItGoesItIsTheValuesDocument) {
    DrawHistory max = GameHistory(GameId::Max, std::vector<Draw>(300, Draw{{1, 2, 3, 4, 5, 6, 7, 8}}));
    max.ExtraDraws = {{299, 1, Draw{{11, 12, 13, 14, 15, 16, 17, 0}}, Provenance::Imported}};
    for (const DrawHistory& h : {InitialHistory(), max})
        for (const AnalysisInfo& a : ReportAnalyses()) {
            const ReportTable t = NamingTheGame(MakeReport(h, a.name, {}), GameOf(h.gameId));
            EXPECT_EQ(ReportJsonText(t), ReportJson(t).Dump()) << a.name;
        }
}

// The history numbers its draws as the results files do, from 1.
TEST(ReportJson, HistoryCountsAndNumbersItsDraws) {
    const auto doc = testing::ParseJson(FormatReport(HistoryTable(InitialHistory()), ReportFormat::Json));
    EXPECT_EQ(doc["total_draws"], 143);
    ASSERT_EQ(doc["draws"].size(), 143u);
    EXPECT_EQ(doc["draws"][0]["draw"], 1);
    EXPECT_EQ(doc["draws"][0]["date"], "1994-06-10");
    EXPECT_EQ(doc["draws"][142]["draw"], 143);
    EXPECT_EQ(doc["draws"][142]["date"], "1997-02-28");
}

}  // namespace
}  // namespace morvane
