// The patterns report: worked out by the screen's own analysis, then laid out as a table.
#include "report/AnalysisReports.h"
#include "report/ReportTables.h"

#include "analyses/PatternGrid.h"
#include "history/IsoDates.h"
#include "report/ReportCells.h"

namespace morvane {

PatternsReport MakePatternsReport(const DrawHistory& h, const ReportSettings& s) {
    PatternsReport report;
    report.bonusMode = s.bonusMode;
    report.number = s.number;
    for (int row = 1; row <= kRingSize; ++row) {
        const Draw& d = h.RecentDraws[row];
        PatternDraw out;
        out.draw = DrawOfRow(h, row);
        for (int p = 1; p <= 8; ++p) {
            const MarkKind kind = PatternMarkKind(p, d[p], h.game.CountedPositions(s.bonusMode), s.number);
            if (kind == MarkKind::Erased) continue;
            if (p <= 7) out.regular[p - 1] = d[p];
            else out.bonus = d[p];
            if (kind == MarkKind::Indicated) out.indicated = p;
        }
        report.draws.push_back(out);
    }
    return report;
}

ReportTable TableOf(const PatternsReport& r) {
    ReportTable t{"patterns", {{"bonus", BonusName(r.bonusMode)}, {"number", r.number}}, {}, "draws", {}, {}};
    t.columns = {{"date"}, {"n1"}, {"n2"}, {"n3"}, {"n4"}, {"n5"}, {"n6"}, {"n7"}, {"bonus"}, {"indicated"}};
    for (const PatternDraw& d : r.draws) {
        std::vector<Cell> row{IsoDateOfDraw(d.draw)};
        for (int n : d.regular) row.emplace_back(n);
        row.push_back(NumberOrNone(d.bonus));
        row.push_back(d.indicated == 0 ? Cell() : Cell(d.indicated == 8 ? "bonus" : "regular"));
        t.rows.push_back(std::move(row));
    }
    return t;
}

ReportTable PatternsTable(const DrawHistory& h, const ReportSettings& s) { return TableOf(MakePatternsReport(h, s)); }

}  // namespace morvane
