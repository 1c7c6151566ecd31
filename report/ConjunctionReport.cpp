// The conjunction report: worked out by the screen's own analysis, then laid out as a table.
#include "report/AnalysisReports.h"

#include "analyses/ConjunctionAnalysis.h"
#include "analyses/GamePeriods.h"
#include "analyses/PeriodOptions.h"
#include "report/ReportCells.h"

namespace morvane {

// Counts over one period of the history and keeps the result together with the settings behind it
// in one value. TableOf reads that value alone, so laying out the table needs no history, and
// ConjunctionTable chains the two steps.
ConjunctionReport MakeConjunctionReport(const DrawHistory& h, const ReportSettings& s) {
    const HistoryPeriods periods = PeriodsOf(h);
    const ConjunctionResult r =
        ComputeConjunction(periods.Draws(h.DrawArchive, s.period), s.number, h.game, s.bonusMode);
    // Filled by position, so the order here has to follow that of ConjunctionReport.
    return {s.bonusMode, s.period, s.number, periods.length[s.period], r.drawn, r.count,
            r.range.lowest, r.range.highest, h.game.numbers};
}

// The chosen number goes in twice, as a field and as CountsTable's last argument.
ReportTable TableOf(const ConjunctionReport& r) {
    return CountsTable("conjunction",
                       {{"bonus", BonusName(r.bonusMode)}, {"period", PeriodOptionName(r.period)},
                        {"draws", r.draws}, {"number", r.number}, {"drawn", r.drawn},
                        {"lowest", r.lowest}, {"highest", r.highest}},
                       r.count, r.numbers, r.number);
}

ReportTable ConjunctionTable(const DrawHistory& h, const ReportSettings& s) { return TableOf(MakeConjunctionReport(h, s)); }

}  // namespace morvane
