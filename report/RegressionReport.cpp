// The regression report: worked out by the screen's own analysis, then laid out as a table.
#include "report/AnalysisReports.h"

#include "analyses/GamePeriods.h"
#include "analyses/PeriodOptions.h"
#include "analyses/RegressionAnalysis.h"
#include "history/GameCalendar.h"
#include "report/ReportCells.h"

namespace morvane {

// Makes one search over the draws of period 1 and reads the results of five periods from it. The
// search speaks in rows, the report in archive indices, and drawOfRow converts between them.
RegressionReport MakeRegressionReport(const DrawHistory& h, const ReportSettings& s) {
    const HistoryPeriods periods = PeriodsOf(h);
    const RegressionResult r =
        ComputeRegression(periods.Draws(h.DrawArchive, 1), periods.length, s.number, h.game, s.bonusMode);
    // Row 1 of the search is the first draw of period 1.
    const auto drawOfRow = [&](int row) { return periods.FirstDraw(1) + row - 1; };
    RegressionReport report;
    report.game = h.gameId;
    report.bonusMode = s.bonusMode;
    report.number = s.number;
    report.expectedFrequency = r.expectedFrequency;
    report.expectedText = r.expectedText;
    // Rows start at 1. If period 1 begins at archive index 900, row 1 is draw 900 and row 5 is
    // draw 904.
    for (int row = 1; row <= periods.length[1]; ++row)
        if (r.drawn[row]) report.drawnIn.push_back(drawOfRow(row));
    // The result's periods are indexed from 1 and the report's from 0, hence p - 1 below; `period`
    // keeps the 1-based value, which PeriodOptionName is given later.
    for (int p = 1; p <= 5; ++p) {
        const PeriodRegression& g = r.periods[p];
        RegressionPeriod& out = report.periods[p - 1];
        out.period = p;
        out.draws = g.length;
        // firstRow is a row of the search, so it must be converted before the calendar can date
        // it.
        out.firstDraw = drawOfRow(g.firstRow);
        out.factorDefined = g.factorDefined;
        out.factor = g.factor;
        out.correlationDefined = g.correlationDefined;
        out.correlation = g.correlation;
        // The squared correlation as a percentage: 0.5 gives 25. It is computed even when the
        // correlation is undefined, so readers must check correlationDefined first, as TableOf
        // does.
        out.determination = g.correlation * g.correlation * 100;
        out.frequency = g.frequency;
        out.factorText = g.factorText;
        out.correlationText = g.correlationText;
        out.determinationText = g.determinationText;
        out.frequencyText = g.frequencyText;
    }
    return report;
}

ReportTable TableOf(const RegressionReport& r) {
    const GameCalendar& calendar = GameCalendar::Of(r.game);
    ReportTable t;
    t.analysis = "regression";
    t.fields = {{"bonus", BonusName(r.bonusMode)}, {"number", r.number},
                {"expected_frequency_text", r.expectedText},
                {"expected_frequency", r.expectedFrequency}};
    ReportList drawn{"drawn_on", {}};
    for (int d : r.drawnIn) drawn.values.emplace_back(calendar.IsoDate(d));
    t.lists.push_back(std::move(drawn));
    t.rowsName = "periods";
    t.columns = {{"period"},
                 {"draws"},
                 {"from"},
                 {"reg_factor", Shown::MachineOnly},
                 {"reg_factor_text"},
                 {"correlation", Shown::MachineOnly},
                 {"correlation_text"},
                 {"determination", Shown::MachineOnly},
                 {"determination_text"},
                 {"frequency", Shown::MachineOnly},
                 {"frequency_text"}};
    // The cells must stand in the order of the columns above, as the writers match them by index.
    // An undefined real becomes none, while its text is passed on as the analysis worded it. The
    // determination has no flag of its own and follows the correlation's.
    for (const RegressionPeriod& p : r.periods)
        t.rows.push_back({PeriodOptionName(p.period), p.draws, calendar.IsoDate(p.firstDraw),
                          DefinedOr(p.factorDefined, p.factor), p.factorText,
                          DefinedOr(p.correlationDefined, p.correlation), p.correlationText,
                          DefinedOr(p.correlationDefined, p.determination), p.determinationText,
                          p.frequency, p.frequencyText});
    return t;
}

ReportTable RegressionTable(const DrawHistory& h, const ReportSettings& s) { return TableOf(MakeRegressionReport(h, s)); }

}  // namespace morvane
