// The skipping report: worked out by the screen's own analysis, then laid out as a table.
#include "report/AnalysisReports.h"

#include "analyses/GamePeriods.h"
#include "analyses/PeriodOptions.h"
#include "analyses/SkippingHabit.h"
#include "report/ReportCells.h"

namespace morvane {

SkippingReport MakeSkippingReport(const DrawHistory& h, const ReportSettings& s) {
    const HistoryPeriods periods = PeriodsOf(h);
    // Periods 1 to 5 have a length of their own; any other value, such as 0, takes the total, so
    // the index stays within 1 to 5.
    const int length = s.period >= 1 && s.period <= 5 ? periods.length[s.period] : periods.total;
    return {s.bonusMode, s.period, s.number, length,
            CountSkips(h.DrawArchive, s.number, h.game, s.bonusMode, length)};
}

ReportTable TableOf(const SkippingReport& r) {
    ReportTable t{"skipping",
                  {{"bonus", BonusName(r.bonusMode)}, {"period", PeriodOptionName(r.period)},
                   {"draws", r.periodDraws}, {"number", r.number}},
                  {}, "skips", {{"skip"}, {"or_more"}, {"count"}}, {}};
    // The index into the counts is the skip itself. Row 99 alone is marked "or_more": its count
    // stands for skips of 99 and longer, the others for exactly their own length.
    for (int s = 0; s < static_cast<int>(r.counts.size()); ++s)
        t.rows.push_back({s, s == 99, r.counts[s]});
    return t;
}

ReportTable SkippingTable(const DrawHistory& h, const ReportSettings& s) { return TableOf(MakeSkippingReport(h, s)); }

}  // namespace morvane
