// The frequency report: worked out by the screen's own analysis, then laid out as a table.
#include "report/AnalysisReports.h"

#include "analyses/FrequencyAnalysis.h"
#include "analyses/GamePeriods.h"
#include "analyses/PeriodOptions.h"
#include "report/ReportCells.h"

namespace morvane {

// Counts the draws of one period under the chosen bonus mode and gathers counts, range and
// settings into one value, from which TableOf builds the table without going back to the history.
FrequencyReport MakeFrequencyReport(const DrawHistory& h, const ReportSettings& s) {
    const HistoryPeriods periods = PeriodsOf(h);
    const FrequencyResult r = ComputeFrequency(periods.Draws(h.DrawArchive, s.period), h.game, s.bonusMode);
    // The same s.period picked the draws counted above, so the length given here belongs to them.
    // Values go in by position.
    return {s.bonusMode, s.period, periods.length[s.period], r.count, r.range.lowest, r.range.highest,
            h.game.numbers};
}

ReportTable TableOf(const FrequencyReport& r) {
    return CountsTable("frequency",
                       {{"bonus", BonusName(r.bonusMode)}, {"period", PeriodOptionName(r.period)},
                        {"draws", r.draws}, {"lowest", r.lowest}, {"highest", r.highest}},
                       r.count, r.numbers);
}

ReportTable FrequencyTable(const DrawHistory& h, const ReportSettings& s) { return TableOf(MakeFrequencyReport(h, s)); }

}  // namespace morvane
