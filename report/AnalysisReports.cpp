#include "report/AnalysisReports.h"

#include "analyses/ConjunctionAnalysis.h"
#include "analyses/FrequencyAnalysis.h"
#include "analyses/FrequencyChart.h"
#include "analyses/OverdueRating.h"
#include "analyses/PatternGrid.h"
#include "analyses/Periods.h"
#include "analyses/RegressionAnalysis.h"
#include "analyses/TrendGraph.h"

namespace morvane {
namespace {

// The overdue scale has 33 pixels per rating unit.
constexpr double kPixelsPerRating = 33.0;
// The trend line's zero stands at y 220.
constexpr int kTrendZeroY = 220;

}  // namespace

int DrawOfRow(const DrawHistory& h, int row) { return h.TotalDraws - 1 - (kRingSize - row); }

FrequencyReport MakeFrequencyReport(const DrawHistory& h, const ReportSettings& s) {
    const FrequencyResult r = ComputeFrequency(h.RecentDraws, PeriodFirstRow[s.period], s.bonusMode);
    return {s.bonusMode, s.period, PeriodLength[s.period], r.count, r.scale.lowest, r.scale.highest};
}

RegressionReport MakeRegressionReport(const DrawHistory& h, const ReportSettings& s) {
    const RegressionResult r = ComputeRegression(h.RecentDraws, s.number, s.bonusMode);
    RegressionReport report;
    report.bonusMode = s.bonusMode;
    report.number = s.number;
    report.expectedText = r.expectedText;
    for (int row = 1; row <= kRingSize; ++row)
        if (r.drawn[row]) report.drawnIn.push_back(DrawOfRow(h, row));
    for (int p = 1; p <= 5; ++p) {
        const PeriodRegression& g = r.periods[p];
        RegressionPeriod& out = report.periods[p - 1];
        out.period = p;
        out.draws = g.length;
        out.firstDraw = DrawOfRow(h, g.firstRow);
        out.factorDefined = g.factorDefined;
        out.factor = g.factor;
        out.correlationDefined = g.correlationDefined;
        out.correlation = g.correlation;
        out.determination = g.correlation * g.correlation * 100;
        out.frequency = g.frequency;
        out.factorText = g.factorText;
        out.correlationText = g.correlationText;
        out.determinationText = g.determinationText;
        out.frequencyText = g.frequencyText;
    }
    return report;
}

ConjunctionReport MakeConjunctionReport(const DrawHistory& h, const ReportSettings& s) {
    const ConjunctionResult r =
        ComputeConjunction(h.RecentDraws, PeriodFirstRow[s.period], s.number, s.bonusMode);
    return {s.bonusMode, s.period, s.number, PeriodLength[s.period], r.drawn, r.count,
            r.scale.lowest, r.scale.highest};
}

OverdueReport MakeOverdueReport(const DrawHistory& h, const ReportSettings& s) {
    const OverdueResult r = ComputeOverdue(h.RecentDraws, s.bonusMode);
    OverdueReport report;
    report.bonusMode = s.bonusMode;
    report.score = r.score;
    for (int n = 1; n <= kNumbers; ++n) report.rating[n] = r.height[n] / kPixelsPerRating;
    return report;
}

PatternsReport MakePatternsReport(const DrawHistory& h, const ReportSettings& s) {
    PatternsReport report;
    report.bonusMode = s.bonusMode;
    report.number = s.number;
    for (int row = 1; row <= kRingSize; ++row) {
        const Draw& d = h.RecentDraws[row];
        PatternDraw out;
        out.draw = DrawOfRow(h, row);
        for (int p = 1; p <= 8; ++p) {
            const MarkKind kind = PatternMarkKind(p, d[p], s.bonusMode, s.number);
            if (kind == MarkKind::Erased) continue;
            if (p <= 7) out.regular[p - 1] = d[p];
            else out.bonus = d[p];
            if (kind == MarkKind::Indicated) out.indicated = p;
        }
        report.draws.push_back(out);
    }
    return report;
}

SkippingReport MakeSkippingReport(const DrawHistory& h, const ReportSettings& s) {
    const int total = static_cast<int>(h.DrawArchive.size());
    const int length = SkipPeriodLength(s.period, total);
    return {s.bonusMode, s.period, s.number, length,
            CountSkips(h.DrawArchive, s.number, s.bonusMode, length)};
}

ChartReport MakeChartReport(const DrawHistory& h, const ReportSettings& s) {
    const FrequencyChartResult r = ComputeFrequencyChart(h.DrawArchive, s.draw, s.bonusMode);
    return {s.bonusMode, s.draw, r.count, r.lowest, r.highest};
}

TrendReport MakeTrendReport(const DrawHistory& h, const ReportSettings& s) {
    const TrendResult r = ComputeTrend(h.DrawArchive, s.draw, s.number, s.bonusMode);
    TrendReport report{s.bonusMode, s.number, s.draw, r.endDraw, r.span, {}};
    int hits = 0;
    for (std::size_t k = 0; k < r.points.size(); ++k) {
        const int draw = s.draw + static_cast<int>(k);
        // The line rises at a step exactly when the draw holds the number.
        const int before = k == 0 ? kTrendZeroY : r.points[k - 1].y;
        const bool drawn = r.points[k].y < before;
        if (drawn) ++hits;
        const double level = 47.0 * hits / s.bonusMode - static_cast<double>(k + 1);
        report.steps.push_back({draw, drawn, kTrendZeroY - r.points[k].y, level});
    }
    return report;
}

}  // namespace morvane
