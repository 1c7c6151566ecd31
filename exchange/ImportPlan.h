#pragma once
// What importing a results file would make of the history.
#include <string>
#include <vector>

#include "exchange/DrawRanges.h"
#include "exchange/ImportProblems.h"
#include "exchange/ResultsFile.h"
#include "history/DrawHistory.h"

namespace morvane {

struct ImportSummary {
    GameId game;
    int rowsRead = 0, rowsSkipped = 0;
    int replaced = 0;  // draws of the history the file holds too
    int changed = 0;   // of those, the ones whose numbers differ
    int added = 0;     // draws after the history's last
    int size = 0;      // draws in the history after the import
    std::vector<DrawRange> standIns;  // stand-ins still in use after the import
    DrawNumbersOff drawNumbersOff;    // told as a warning
    std::vector<std::string> warnings;  // the file's rows kept but told
    // The extra draws, counted apart from the main ones: those of the dates
    // the file holds are the file's.
    int extrasReplaced = 0, extrasChanged = 0, extrasAdded = 0, extrasDropped = 0, extrasSize = 0;
};

struct ImportPlan {
    DrawHistory history;  // the history after the import; only when `problems` is empty
    ImportSummary summary;
    ProblemList problems;
};

// The file's draws replace the history's draws of the same dates and may
// extend it, and the extra draws of each of its dates become those the file
// gives; the draws it adds or changes count as imported, and a draw it
// repeats unchanged keeps its provenance. The result must run from the
// game's first draw without a gap and hold as many draws as the game allows.
// A parse with problems, or of another game than `current`'s, plans nothing.
ImportPlan PlanImport(const DrawHistory& current, const ParsedResults& parsed);

// The summary, one fact a line, and a warning line when DRAW NUMBERs are
// off; a game other than Lotto Super 7 is named first, and the extra draws
// of a game that has them are counted apart.
std::string FormatImportSummary(const ImportSummary& summary);

}  // namespace morvane
