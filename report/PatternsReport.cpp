// The patterns report: worked out by the screen's own analysis, then laid out as a table.
#include "report/AnalysisReports.h"

#include "analyses/GamePeriods.h"
#include "analyses/PatternGrid.h"
#include "history/GameCalendar.h"
#include "report/ReportCells.h"

namespace morvane {

// Walks the draws from the start of period 1 to the newest, keeping archive indices rather than
// dates; TableOf turns them into dates through the game's calendar.
PatternsReport MakePatternsReport(const DrawHistory& h, const ReportSettings& s) {
    PatternsReport report;
    report.game = h.gameId;
    report.bonusMode = s.bonusMode;
    report.number = s.number;
    report.drawn = h.game.drawn;
    const HistoryPeriods periods = PeriodsOf(h);
    for (int i = periods.FirstDraw(1); i < periods.total; ++i) {
        const Draw& d = h.DrawArchive[i];
        PatternDraw out;
        out.draw = i;
        // Positions count from 1: the regular ones come first, then the bonus. With 6 drawn and 1
        // bonus, p = 1..6 go to regular[0..5] and p = 7 goes to the bonus.
        for (int p = 1; p <= h.game.drawn + h.game.bonus; ++p) {
            const MarkKind kind = PatternMarkKind(p, d[p], h.game.CountedPositions(s.bonusMode), s.number);
            // A skipped position keeps the starting value of its PatternDraw field.
            if (kind == MarkKind::Erased) continue;
            if (p <= h.game.drawn) out.regular[p - 1] = d[p];
            else out.bonus = d[p];
            // This keeps the position, not the number, so that TableOf can tell regular from bonus
            // by comparing it with `drawn`.
            if (kind == MarkKind::Indicated) out.indicated = p;
        }
        report.draws.push_back(out);
    }
    return report;
}

ReportTable TableOf(const PatternsReport& r) {
    const GameCalendar& calendar = GameCalendar::Of(r.game);
    ReportTable t{"patterns", {{"bonus", BonusName(r.bonusMode)}, {"number", r.number}}, {}, "draws", {}, {}};
    t.columns = {{"date"}};
    AddNumberColumns(t.columns, r.drawn);
    t.columns.insert(t.columns.end(), {Column{"bonus"}, Column{"indicated"}});
    for (const PatternDraw& d : r.draws) {
        std::vector<Cell> row{calendar.IsoDate(d.draw)};
        for (int p = 0; p < r.drawn; ++p) row.emplace_back(d.regular[p]);
        row.push_back(NumberOrNone(d.bonus));
        // 0 means no indicated position. With 6 drawn, 6 gives "regular" and 7 gives "bonus".
        row.push_back(d.indicated == 0 ? Cell() : Cell(d.indicated > r.drawn ? "bonus" : "regular"));
        t.rows.push_back(std::move(row));
    }
    return t;
}

ReportTable PatternsTable(const DrawHistory& h, const ReportSettings& s) { return TableOf(MakePatternsReport(h, s)); }

}  // namespace morvane
