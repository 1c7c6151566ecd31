// The frequency chart and `report chart` across Lotto Max's change of range:
// a chart of the 1..49 era holds 49 numbers; one reaching 2019-05-14 holds 50,
// and tells for each number the draws it was in play for. Games of one range
// report as they always did.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analyses/FrequencyChart.h"
#include "history/DrawHistory.h"
#include "history/GameCalendar.h"
#include "history/IsoDates.h"
#include "report/AnalysisReports.h"
#include "report/ReportFormats.h"
#include "support/GameHistories.h"
#include "support/NamedModes.h"

namespace morvane {
namespace {

constexpr BonusMode kModes[] = {BonusMode::Included, BonusMode::Excluded};

int DrawOn(GameId game, const char* iso) { return GameCalendar::Of(game).DrawOn(*ReadDayNumber(iso)).value(); }

// Each number's count over draws 0..last, and the draws of them whose
// era's range holds it, counted draw by draw.
struct ByHand {
    std::vector<int> count, inPlay;
};
ByHand CountByHand(const DrawHistory& h, int last, BonusMode mode) {
    const GameCalendar& calendar = GameCalendar::Of(h.gameId);
    ByHand r{std::vector<int>(kMostNumbers + 1), std::vector<int>(kMostNumbers + 1)};
    for (int i = 0; i <= last; ++i) {
        const GameShape shape = calendar.ShapeOf(i);
        for (int p = 1; p <= shape.CountedPositions(mode); ++p) ++r.count[h.DrawArchive[static_cast<std::size_t>(i)][p]];
        for (int n = 1; n <= shape.numbers; ++n) ++r.inPlay[n];
    }
    return r;
}

ReportSettings Settings(BonusMode mode, int draw) { return {.bonusMode = mode, .period = 1, .number = 1, .draw = draw}; }

TEST(ChartEras, TheChartHoldsTheNumbersOfItsLastDrawsEraAndTheirDrawsInPlay) {
    const DrawHistory h = testing::WholeLifeHistory(GameId::Max);
    const int newest = static_cast<int>(h.DrawArchive.size()) - 1;
    const struct {
        int draw, numbers;
        std::vector<int> partly;
    } cases[] = {
        {0, 49, {}},
        {DrawOn(GameId::Max, "2015-06-05"), 49, {}},
        {DrawOn(GameId::Max, "2019-05-10"), 49, {}},
        {DrawOn(GameId::Max, "2019-05-14"), 50, {50}},
        {newest, 50, {50}},
    };
    for (const auto& c : cases) {
        for (const BonusMode mode : kModes) {
            SCOPED_TRACE(::testing::Message() << GameCalendar::Of(GameId::Max).IsoDate(c.draw) << " " << mode);
            const FrequencyChartResult r = ComputeFrequencyChart(h, c.draw, mode);
            const ByHand expected = CountByHand(h, c.draw, mode);
            EXPECT_EQ(r.numbers, c.numbers);
            EXPECT_EQ(r.draws, c.draw + 1);
            EXPECT_EQ(PartlyInPlay(r), c.partly);
            int lowest = expected.count[1], highest = expected.count[1];
            for (int n = 1; n <= c.numbers; ++n) {
                EXPECT_EQ(r.count[n], expected.count[n]) << n;
                EXPECT_EQ(r.inPlay[n], expected.inPlay[n]) << n;
                lowest = std::min(lowest, expected.count[n]);
                highest = std::max(highest, expected.count[n]);
            }
            EXPECT_EQ(r.range.lowest, lowest);
            EXPECT_EQ(r.range.highest, highest);

            // The report holds the same numbers, and the in-play column
            // where some number's draws in play are fewer than the chart's.
            const ReportTable t = ChartTable(h, Settings(mode, c.draw));
            ASSERT_EQ(t.rows.size(), static_cast<std::size_t>(c.numbers));
            EXPECT_EQ(t.Field("lowest"), Cell(lowest));
            EXPECT_EQ(t.Field("draws"), Cell(c.draw + 1));
            EXPECT_EQ(t.columns.size(), c.partly.empty() ? 2u : 3u);
            for (int n = 1; n <= c.numbers; ++n) {
                const std::size_t row = static_cast<std::size_t>(n - 1);
                EXPECT_EQ(t.At(row, "count"), Cell(expected.count[n])) << n;
                if (!c.partly.empty()) EXPECT_EQ(t.At(row, "in_play"), Cell(expected.inPlay[n])) << n;
            }
        }
    }
}

// The in-play column in every format: its own column in CSV and text, its
// own key in JSON, beside the count.
TEST(ChartEras, EveryFormatGivesTheDrawsInPlay) {
    const DrawHistory h = testing::WholeLifeHistory(GameId::Max);
    const int newest = static_cast<int>(h.DrawArchive.size()) - 1;
    const ByHand expected = CountByHand(h, newest, BonusMode::Included);
    const ReportTable t = ChartTable(h, Settings(BonusMode::Included, newest));
    const std::string fifty = std::to_string(expected.count[50]), fiftyInPlay = std::to_string(expected.inPlay[50]);
    const std::string all = std::to_string(newest + 1);
    ASSERT_NE(fiftyInPlay, all);

    const std::string csv = FormatReport(t, ReportFormat::Csv);
    EXPECT_EQ(csv.substr(0, csv.find('\n')), "number,count,in_play");
    EXPECT_NE(csv.find("\n1," + std::to_string(expected.count[1]) + "," + all + "\n"), std::string::npos);
    EXPECT_EQ(csv.substr(csv.rfind('\n', csv.size() - 2) + 1), "50," + fifty + "," + fiftyInPlay + "\n");

    const std::string json = FormatReport(t, ReportFormat::Json);
    EXPECT_NE(json.find("{\"number\":50,\"count\":" + fifty + ",\"in_play\":" + fiftyInPlay + "}"), std::string::npos);

    const std::string text = FormatReport(t, ReportFormat::Text);
    EXPECT_NE(text.find("number  count  in_play\n"), std::string::npos);
    EXPECT_NE(text.find("    50  " + std::string(5 - fifty.size(), ' ') + fifty + "  " +
                        std::string(7 - fiftyInPlay.size(), ' ') + fiftyInPlay + "\n"),
              std::string::npos);
}

// Games of one range: the report of every format is the two columns it
// always was, number and count, one row a number, and nothing of draws in play.
TEST(ChartEras, AGameOfOneRangeReportsNumberAndCountAlone) {
    const struct {
        DrawHistory history;
        int draw;
    } cases[] = {
        {InitialHistory(), 142},
        {InitialHistory(), 30},
        {testing::WholeLifeHistory(GameId::Lotto649), 4000},
        {testing::WholeLifeHistory(GameId::Max), DrawOn(GameId::Max, "2019-05-10")},
    };
    for (const auto& c : cases) {
        for (const BonusMode mode : kModes) {
            SCOPED_TRACE(::testing::Message() << GameOf(c.history.gameId).name << " draw " << c.draw << " " << mode);
            const ByHand expected = CountByHand(c.history, c.draw, mode);
            const int numbers = GameCalendar::Of(c.history.gameId).ShapeOf(c.draw).numbers;
            std::string csv = "number,count\n";
            for (int n = 1; n <= numbers; ++n) csv += std::to_string(n) + "," + std::to_string(expected.count[n]) + "\n";
            const ReportTable t = ChartTable(c.history, Settings(mode, c.draw));
            EXPECT_EQ(FormatReport(t, ReportFormat::Csv), csv);
            EXPECT_EQ(FormatReport(t, ReportFormat::Json).find("in_play"), std::string::npos);
            EXPECT_EQ(FormatReport(t, ReportFormat::Text).find("in_play"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace morvane
