// The chart report: worked out by the screen's own analysis, then laid out as a table.
#include "report/AnalysisReports.h"
#include "report/ReportTables.h"

#include "analyses/FrequencyChart.h"
#include "history/IsoDates.h"
#include "report/ReportCells.h"

namespace morvane {

ChartReport MakeChartReport(const DrawHistory& h, const ReportSettings& s) {
    const FrequencyChartResult r = ComputeFrequencyChart(h.DrawArchive, s.draw, h.game, s.bonusMode);
    return {s.bonusMode, s.draw, r.count, r.range.lowest, r.range.highest, h.game.numbers};
}

ReportTable TableOf(const ChartReport& r) {
    return CountsTable("chart",
                       {{"bonus", BonusName(r.bonusMode)}, {"from", IsoDateOfDraw(0)},
                        {"to", IsoDateOfDraw(r.lastDraw)}, {"draws", r.lastDraw + 1},
                        {"lowest", r.lowest}, {"highest", r.highest}},
                       r.count, r.numbers);
}

ReportTable ChartTable(const DrawHistory& h, const ReportSettings& s) { return TableOf(MakeChartReport(h, s)); }

}  // namespace morvane
