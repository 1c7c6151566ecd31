#pragma once
// Each analysis's report laid out as a table with stable field and column
// names; each analysis's entry of the report table; and the one entry that
// works out any analysis.
#include "history/DrawHistory.h"
#include "report/AnalysisReports.h"
#include "report/ReportOptions.h"
#include "report/ReportTable.h"

namespace morvane {

ReportTable TableOf(const FrequencyReport& r);
ReportTable TableOf(const RegressionReport& r);
ReportTable TableOf(const ConjunctionReport& r);
ReportTable TableOf(const OverdueReport& r);
ReportTable TableOf(const PatternsReport& r);
ReportTable TableOf(const SkippingReport& r);
ReportTable TableOf(const ChartReport& r);
ReportTable TableOf(const TrendReport& r);

// Each analysis worked out and laid out, as the report table calls it.
ReportTable FrequencyTable(const DrawHistory& h, const ReportSettings& s);
ReportTable RegressionTable(const DrawHistory& h, const ReportSettings& s);
ReportTable ConjunctionTable(const DrawHistory& h, const ReportSettings& s);
ReportTable OverdueTable(const DrawHistory& h, const ReportSettings& s);
ReportTable PatternsTable(const DrawHistory& h, const ReportSettings& s);
ReportTable SkippingTable(const DrawHistory& h, const ReportSettings& s);
ReportTable ChartTable(const DrawHistory& h, const ReportSettings& s);
ReportTable TrendTable(const DrawHistory& h, const ReportSettings& s);
// The exact odds of the game and era the settings name; the history is not read.
ReportTable OddsTable(const DrawHistory& h, const ReportSettings& s);
// Is it chance? The draws of the settings' period against a fair draw.
ReportTable ChanceTable(const DrawHistory& h, const ReportSettings& s);
// Every stored draw with its date and where it came from.
ReportTable HistoryTable(const DrawHistory& h, const ReportSettings& s = {});

ReportTable MakeReport(const DrawHistory& h, Analysis analysis, const ReportSettings& s);

// `t` with the game it is of named first, as its field "game", unless it
// names one already (the odds name theirs).
ReportTable NamingTheGame(ReportTable t, const Game& game);

// "stand-in", "published", "entered" or "imported".
const char* ProvenanceName(Provenance p);

}  // namespace morvane
