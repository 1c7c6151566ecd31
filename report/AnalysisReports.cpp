/*
 * Turns a ring row into an archive index: row kRingSize is the newest draw.
 */
#include "report/AnalysisReports.h"

namespace morvane {

int DrawOfRow(const DrawHistory& h, int row) { return h.TotalDraws - 1 - (kRingSize - row); }

}  // namespace morvane
