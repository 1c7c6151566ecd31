/*
 * Turns worked-out analysis reports into tables of one common shape: named fields about the whole
 * view, then rows of cells. MakeReport picks the analysis, has its report made from the history
 * and settings, and hands it to the matching TableOf overload; the history listing has no report
 * step and reads the archive directly. Rows carry no column names, so a row must list its cells in
 * the order of the columns. Draws are held as zero-based archive indexes and become ISO dates on
 * the way out.
 */
#include "report/ReportTables.h"

#include "analyses/PeriodOptions.h"
#include "history/Draw.h"
#include "history/IsoDates.h"

namespace morvane {
namespace {

// Any mode other than 8 is written as excluded.
Cell BonusName(int bonusMode) { return bonusMode == 8 ? "included" : "excluded"; }

// A value that the analysis leaves undefined is written as none.
Cell DefinedOr(bool defined, double value) { return defined ? Cell(value) : Cell(); }

// A number as a cell, none for 0 (a position not shown).
Cell NumberOrNone(int n) { return n == 0 ? Cell() : Cell(n); }

// Shared layout for the analyses that give one count per number. `count` is indexed by the number
// itself, so its entry 0 is not read. The default skip of 0 leaves nothing out, because the rows
// start at 1; a skip of 5 gives rows 1..4, then 6..kNumbers.
ReportTable CountsTable(const char* analysis, std::vector<ReportField> fields, const NumberCounts& count,
                        int skip = 0) {
    ReportTable t{analysis, std::move(fields), {}, "numbers", {{"number"}, {"count"}}, {}};
    for (int n = 1; n <= kNumbers; ++n)
        if (n != skip) t.rows.push_back({n, count[n]});
    return t;
}

}  // namespace

const char* ProvenanceName(Provenance p) {
    // Without a default label a compiler can warn when a new source has no name here; a value
    // outside the list ends at the empty text below.
    switch (p) {
    case Provenance::StandIn: return "stand-in";
    case Provenance::Published: return "published";
    case Provenance::Entered: return "entered";
    case Provenance::Imported: return "imported";
    }
    return "";
}

ReportTable TableOf(const FrequencyReport& r) {
    return CountsTable("frequency",
                       {{"bonus", BonusName(r.bonusMode)}, {"period", PeriodOptionName(r.period)},
                        {"draws", r.draws}, {"lowest", r.lowest}, {"highest", r.highest}},
                       r.count);
}

ReportTable TableOf(const RegressionReport& r) {
    ReportTable t;
    t.analysis = "regression";
    // The mode serves as a factor in the expected percentage: mode 8 gives 800.0 / kNumbers.
    // Starting from 100.0 keeps the division real.
    t.fields = {{"bonus", BonusName(r.bonusMode)}, {"number", r.number},
                {"expected_frequency_text", r.expectedText},
                {"expected_frequency", 100.0 * r.bonusMode / kNumbers}};
    ReportList drawn{"drawn_on", {}};
    for (int d : r.drawnIn) drawn.values.emplace_back(IsoDateOfDraw(d));
    t.lists.push_back(std::move(drawn));
    t.rowsName = "periods";
    // Most measures come as a pair, the full-precision real for scripts and then its rounded text.
    // The cells pushed below follow this order, so a column added here needs its cell at the same
    // place there.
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
    // An undefined factor or correlation becomes an empty cell instead of a misleading real, while
    // its text is still written as the report gives it. The determination has no flag of its own
    // and goes by that of the correlation.
    for (const RegressionPeriod& p : r.periods)
        t.rows.push_back({PeriodOptionName(p.period), p.draws, IsoDateOfDraw(p.firstDraw),
                          DefinedOr(p.factorDefined, p.factor), p.factorText,
                          DefinedOr(p.correlationDefined, p.correlation), p.correlationText,
                          DefinedOr(p.correlationDefined, p.determination), p.determinationText,
                          p.frequency, p.frequencyText});
    return t;
}

// The tested number is passed as the skip, so it has no row of its own among its companions; it is
// named in the fields instead.
ReportTable TableOf(const ConjunctionReport& r) {
    return CountsTable("conjunction",
                       {{"bonus", BonusName(r.bonusMode)}, {"period", PeriodOptionName(r.period)},
                        {"draws", r.draws}, {"number", r.number}, {"drawn", r.drawn},
                        {"lowest", r.lowest}, {"highest", r.highest}},
                       r.count, r.number);
}

ReportTable TableOf(const OverdueReport& r) {
    ReportTable t{"overdue", {{"bonus", BonusName(r.bonusMode)}}, {}, "numbers",
                  {{"number"}, {"score"}, {"rating"}}, {}};
    for (int n = 1; n <= kNumbers; ++n) t.rows.push_back({n, r.score[n], r.rating[n]});
    return t;
}

ReportTable TableOf(const PatternsReport& r) {
    ReportTable t{"patterns", {{"bonus", BonusName(r.bonusMode)}, {"number", r.number}}, {}, "draws", {}, {}};
    t.columns = {{"date"}, {"n1"}, {"n2"}, {"n3"}, {"n4"}, {"n5"}, {"n6"}, {"n7"}, {"bonus"}, {"indicated"}};
    // A row must come to ten cells to fit the columns: the date, seven regular numbers, the bonus
    // and the indication. Positions not shown arrive as 0 and are written as none, which keeps the
    // later cells in their places.
    for (const PatternDraw& d : r.draws) {
        std::vector<Cell> row{IsoDateOfDraw(d.draw)};
        for (int n : d.regular) row.emplace_back(n);
        row.push_back(NumberOrNone(d.bonus));
        // Here 0 means the number is not indicated in this draw and 8 means the bonus position;
        // any other value counts as a regular position.
        row.push_back(d.indicated == 0 ? Cell() : Cell(d.indicated == 8 ? "bonus" : "regular"));
        t.rows.push_back(std::move(row));
    }
    return t;
}

ReportTable TableOf(const SkippingReport& r) {
    ReportTable t{"skipping",
                  {{"bonus", BonusName(r.bonusMode)}, {"period", PeriodOptionName(r.period)},
                   {"draws", r.periodDraws}, {"number", r.number}},
                  {}, "skips", {{"skip"}, {"or_more"}, {"count"}}, {}};
    // The index into the counts is the skip length itself. Only row 99 is flagged or_more, as the
    // last step that also stands for longer skips.
    for (int s = 0; s < static_cast<int>(r.counts.size()); ++s)
        t.rows.push_back({s, s == 99, r.counts[s]});
    return t;
}

ReportTable TableOf(const ChartReport& r) {
    // The chart starts at the first stored draw, index 0, so a last draw of 99 makes 100 draws.
    return CountsTable("chart",
                       {{"bonus", BonusName(r.bonusMode)}, {"from", IsoDateOfDraw(0)},
                        {"to", IsoDateOfDraw(r.lastDraw)}, {"draws", r.lastDraw + 1},
                        {"lowest", r.lowest}, {"highest", r.highest}},
                       r.count);
}

ReportTable TableOf(const TrendReport& r) {
    // Both end draws belong to the span, hence the 1 added: draws 10 to 19 are ten draws.
    ReportTable t{"trend",
                  {{"bonus", BonusName(r.bonusMode)}, {"number", r.number},
                   {"from", IsoDateOfDraw(r.startDraw)}, {"to", IsoDateOfDraw(r.endDraw)},
                   {"span", r.span}, {"draws", r.endDraw - r.startDraw + 1}},
                  {}, "steps", {{"date"}, {"drawn"}, {"height"}, {"level"}}, {}};
    for (const TrendStep& s : r.steps) t.rows.push_back({IsoDateOfDraw(s.draw), s.drawn, s.height, s.level});
    return t;
}

ReportTable HistoryTable(const DrawHistory& h) {
    ReportTable t{"history", {{"total_draws", h.TotalDraws}}, {}, "draws", {}, {}};
    t.columns = {{"draw"}, {"date"}, {"n1"}, {"n2"}, {"n3"}, {"n4"}, {"n5"}, {"n6"}, {"n7"}, {"bonus"}, {"source"}};
    for (int i = 0; i < static_cast<int>(h.DrawArchive.size()); ++i) {
        const Draw& d = h.DrawArchive[i];
        std::vector<Cell> row{i + 1, IsoDateOfDraw(i)};  // the draw number of the results files
        // Positions in a draw count from 1, with the bonus at 8. The cast to int selects the
        // whole-number cell.
        for (int p = 1; p <= 8; ++p) row.emplace_back(static_cast<int>(d[p]));
        // Sources may be shorter than the archive; a draw beyond its end gets an empty text, and
        // the row keeps its full width.
        row.emplace_back(i < static_cast<int>(h.Sources.size()) ? ProvenanceName(h.Sources[i]) : "");
        t.rows.push_back(std::move(row));
    }
    return t;
}

ReportTable MakeReport(const DrawHistory& h, Analysis analysis, const ReportSettings& s) {
    switch (analysis) {
    case Analysis::Frequency: return TableOf(MakeFrequencyReport(h, s));
    case Analysis::Regression: return TableOf(MakeRegressionReport(h, s));
    case Analysis::Conjunction: return TableOf(MakeConjunctionReport(h, s));
    case Analysis::Overdue: return TableOf(MakeOverdueReport(h, s));
    case Analysis::Patterns: return TableOf(MakePatternsReport(h, s));
    case Analysis::Skipping: return TableOf(MakeSkippingReport(h, s));
    case Analysis::Chart: return TableOf(MakeChartReport(h, s));
    case Analysis::Trend: return TableOf(MakeTrendReport(h, s));
    // The listing covers the whole archive, so the settings play no part in it.
    case Analysis::History: return HistoryTable(h);
    }
    return {};
}

}  // namespace morvane
