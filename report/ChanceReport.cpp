// Is it chance? The draws of a period against a fair draw, laid out as a table.
#include "analyses/PeriodOptions.h"
#include "history/GameCalendar.h"
#include "report/AnalysisReports.h"
#include "report/ChanceOfHistory.h"
#include "report/ReportCells.h"

namespace morvane {
namespace {

// Said beside the gaps, where a player would look for a number that is due.
constexpr const char* kNoMemory =
    "A fair draw has no memory: a number long absent is no more likely to come up in the next "
    "draw.";

}  // namespace

ReportTable ChanceTable(const DrawHistory& h, const ReportSettings& s) {
    const GameCalendar& calendar = GameCalendar::Of(h.gameId);
    const int first = PeriodFirstDraw(h, s.period);
    const ChanceResult r = IsItChance(ChanceInputOf(h, first, s.bonusMode));
    const bool any = r.draws > 0;
    ReportTable t{"chance",
                  {{"bonus", BonusName(s.bonusMode)},
                   {"period", PeriodOptionName(s.period)},
                   {"draws", r.draws},
                   {"stand_ins", r.standIns},
                   {"from", any ? Cell(calendar.IsoDate(first)) : Cell()},
                   {"to", any ? Cell(calendar.IsoDate(h.TotalDraws - 1)) : Cell()},
                   {"statistic", r.whole.statistic},
                   {"degrees", r.whole.degrees},
                   {"p", r.whole.p},
                   {"smallest_adjusted_p", r.smallestAdjusted},
                   {"smallest_adjusted_gap_chance", r.smallestGapAdjusted},
                   {"verdict", r.verdict},
                   {"gap_note", kNoMemory}},
                  {},
                  "numbers",
                  {{"number"},
                   {"count"},
                   {"expected"},
                   {"deviation", Shown::MachineOnly},
                   {"fair_low"},
                   {"fair_high"},
                   {"p"},
                   {"adjusted_p"},
                   {"stands_out"},
                   {"gap"},
                   {"gap_raw_chance"},
                   {"gap_chance"},
                   {"gap_stands_out"},
                   {"numbers_that_long"},
                   {"stand_ins", Shown::CsvOnly}},
                  {}};
    // The gap's raw chance is this number's alone; its chance, adjusted for
    // testing every number's gap, is the one the verdict weighs.
    for (const NumberChance& c : r.numbers)
        t.rows.push_back({c.number, c.count, c.expected, c.deviation, c.low, c.high, c.p,
                          c.adjusted, c.standsOut, c.gap, c.gapChance, c.gapAdjusted,
                          c.gapStandsOut, c.numbersThatLong, r.standIns});
    return t;
}

}  // namespace morvane
