// The trend report: worked out by the screen's own analysis, then laid out as a table.
#include "report/AnalysisReports.h"

#include "analyses/TrendGraph.h"
#include "history/GameCalendar.h"
#include "report/ReportCells.h"

namespace morvane {
namespace {

// The height is the trend graph's as drawn: its zero line stands at row 220.
constexpr int kTrendZeroRow = 220;

}  // namespace

TrendReport MakeTrendReport(const DrawHistory& h, const ReportSettings& s) {
    // Each draw steps by the range of its own era.
    const TrendResult r = ComputeTrendSteps(h, s.draw, s.number, s.bonusMode);
    TrendReport report{h.gameId, s.bonusMode, s.number, s.draw, r.endDraw, r.span, {}};
    for (std::size_t k = 0; k < r.steps.size(); ++k) {
        const int draw = s.draw + static_cast<int>(k);
        const int height = kTrendZeroRow - TrendRow(r, k, kTrendZeroRow);
        report.steps.push_back({draw, r.steps[k].drawn, height, TrendLevel(r, k)});
    }
    return report;
}

ReportTable TableOf(const TrendReport& r) {
    const GameCalendar& calendar = GameCalendar::Of(r.game);
    ReportTable t{"trend",
                  {{"bonus", BonusName(r.bonusMode)}, {"number", r.number},
                   {"from", calendar.IsoDate(r.startDraw)}, {"to", calendar.IsoDate(r.endDraw)},
                   {"span", r.span}, {"draws", r.endDraw - r.startDraw + 1}},
                  {}, "steps", {{"date"}, {"drawn"}, {"height"}, {"level"}}, {}};
    for (const TrendStep& s : r.steps) t.rows.push_back({calendar.IsoDate(s.draw), s.drawn, s.height, s.level});
    return t;
}

ReportTable TrendTable(const DrawHistory& h, const ReportSettings& s) { return TableOf(MakeTrendReport(h, s)); }

}  // namespace morvane
