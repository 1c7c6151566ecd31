// The overdue report: worked out by the screen's own analysis, then laid out as a table.
#include "report/AnalysisReports.h"

#include "analyses/GamePeriods.h"
#include "analyses/OverdueRating.h"
#include "report/ReportCells.h"

namespace morvane {

// ComputeOverdue works over the draws that HistoryPeriods gives for period 1. The scores are taken
// over as one block, while the steps are turned into ratings number by number.
OverdueReport MakeOverdueReport(const DrawHistory& h, const ReportSettings& s) {
    const HistoryPeriods periods = PeriodsOf(h);
    const OverdueResult r = ComputeOverdue(periods.Draws(h.DrawArchive, 1), periods.length, h.game, s.bonusMode);
    OverdueReport report;
    report.bonusMode = s.bonusMode;
    report.numbers = h.game.numbers;
    report.score = r.score;
    // Numbers start at 1, so this loop leaves index 0 alone; TableOf reads the same 1..numbers.
    for (int n = 1; n <= h.game.numbers; ++n) report.rating[n] = RatingOf(r.steps[n]);
    return report;
}

ReportTable TableOf(const OverdueReport& r) {
    ReportTable t{"overdue", {{"bonus", BonusName(r.bonusMode)}}, {}, "numbers",
                  {{"number"}, {"score"}, {"rating"}}, {}};
    for (int n = 1; n <= r.numbers; ++n) t.rows.push_back({n, r.score[n], r.rating[n]});
    return t;
}

ReportTable OverdueTable(const DrawHistory& h, const ReportSettings& s) { return TableOf(MakeOverdueReport(h, s)); }

}  // namespace morvane
