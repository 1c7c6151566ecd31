#pragma once
// Each analysis's report laid out as a table with stable field and column
// names, and the one entry that works out any analysis by name.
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
// Every stored draw with its date and where it came from.
ReportTable HistoryTable(const DrawHistory& h);

ReportTable MakeReport(const DrawHistory& h, Analysis analysis, const ReportSettings& s);

// "stand-in", "published", "entered" or "imported".
const char* ProvenanceName(Provenance p);

}  // namespace morvane
