// The chart report: worked out by the screen's own analysis, then laid out as a table.
#include "report/AnalysisReports.h"
#include "report/ReportTables.h"

#include "analyses/FrequencyChart.h"
#include "history/GameCalendar.h"
#include "report/ReportCells.h"

namespace morvane {

ChartReport MakeChartReport(const DrawHistory& h, const ReportSettings& s) {
    // The numbers of the era of the chart's last draw.
    const GameShape shape = ShapeOfDraw(h, s.draw);
    const FrequencyChartResult r = ComputeFrequencyChart(h.DrawArchive, s.draw, shape, s.bonusMode);
    return {h.gameId, s.bonusMode, s.draw, r.count, r.range.lowest, r.range.highest, shape.numbers};
}

ReportTable TableOf(const ChartReport& r) {
    const GameCalendar& calendar = GameCalendar::Of(r.game);
    return CountsTable("chart",
                       {{"bonus", BonusName(r.bonusMode)}, {"from", calendar.IsoDate(0)},
                        {"to", calendar.IsoDate(r.lastDraw)}, {"draws", r.lastDraw + 1},
                        {"lowest", r.lowest}, {"highest", r.highest}},
                       r.count, r.numbers);
}

ReportTable ChartTable(const DrawHistory& h, const ReportSettings& s) { return TableOf(MakeChartReport(h, s)); }

}  // namespace morvane
