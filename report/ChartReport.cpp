// The chart report: worked out by the screen's own analysis, then laid out as a table.
#include "report/AnalysisReports.h"

#include "analyses/FrequencyChart.h"
#include "history/GameCalendar.h"
#include "report/ReportCells.h"

namespace morvane {

ChartReport MakeChartReport(const DrawHistory& h, const ReportSettings& s) {
    // The numbers of the era of the chart's last draw, each draw counted in its own.
    const FrequencyChartResult r = ComputeFrequencyChart(h, s.draw, s.bonusMode);
    return {h.gameId,  s.bonusMode, s.draw, r.count, r.range.lowest, r.range.highest,
            r.numbers, r.inPlay,    !PartlyInPlay(r).empty()};
}

ReportTable TableOf(const ChartReport& r) {
    const GameCalendar& calendar = GameCalendar::Of(r.game);
    ReportTable t = CountsTable("chart",
                                {{"bonus", BonusName(r.bonusMode)}, {"from", calendar.IsoDate(0)},
                                 {"to", calendar.IsoDate(r.lastDraw)}, {"draws", r.lastDraw + 1},
                                 {"lowest", r.lowest}, {"highest", r.highest}},
                                r.count, r.numbers);
    // Where the chart's draws span ranges, each number's count beside the
    // draws it could have been drawn in.
    if (r.partlyInPlay) {
        t.columns.push_back({"in_play"});
        for (std::size_t i = 0; i < t.rows.size(); ++i) t.rows[i].emplace_back(r.inPlay[i + 1]);  // row i: number i + 1
    }
    return t;
}

ReportTable ChartTable(const DrawHistory& h, const ReportSettings& s) { return TableOf(MakeChartReport(h, s)); }

}  // namespace morvane
