// The trend report: worked out by the screen's own analysis, then laid out as a table.
#include "report/AnalysisReports.h"
#include "report/ReportTables.h"

#include "analyses/TrendGraph.h"
#include "history/IsoDates.h"
#include "report/ReportCells.h"

namespace morvane {
namespace {

// The height is the trend graph's as drawn: its zero line stands at row 220.
constexpr int kTrendZeroRow = 220;

}  // namespace

TrendReport MakeTrendReport(const DrawHistory& h, const ReportSettings& s) {
    const TrendResult r = ComputeTrend(h.DrawArchive, s.draw, s.number, h.game, s.bonusMode);
    TrendReport report{s.bonusMode, s.number, s.draw, r.endDraw, r.span, {}};
    for (std::size_t k = 0; k < r.steps.size(); ++k) {
        const int draw = s.draw + static_cast<int>(k);
        const int hits = r.steps[k].hits;
        const double level = static_cast<double>(r.numbers) * hits / r.positions - static_cast<double>(k + 1);
        const int height = kTrendZeroRow - TrendRow(r, k, kTrendZeroRow);
        report.steps.push_back({draw, r.steps[k].drawn, height, level});
    }
    return report;
}

ReportTable TableOf(const TrendReport& r) {
    ReportTable t{"trend",
                  {{"bonus", BonusName(r.bonusMode)}, {"number", r.number},
                   {"from", IsoDateOfDraw(r.startDraw)}, {"to", IsoDateOfDraw(r.endDraw)},
                   {"span", r.span}, {"draws", r.endDraw - r.startDraw + 1}},
                  {}, "steps", {{"date"}, {"drawn"}, {"height"}, {"level"}}, {}};
    for (const TrendStep& s : r.steps) t.rows.push_back({IsoDateOfDraw(s.draw), s.drawn, s.height, s.level});
    return t;
}

ReportTable TrendTable(const DrawHistory& h, const ReportSettings& s) { return TableOf(MakeTrendReport(h, s)); }

}  // namespace morvane
