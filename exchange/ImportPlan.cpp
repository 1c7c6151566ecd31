#include "exchange/ImportPlan.h"

namespace morvane {
namespace {

// The draws between the history's end and the file's last draw that neither holds.
std::vector<DrawRange> Gaps(int currentSize, const std::vector<ResultRow>& rows) {
    std::vector<DrawRange> gaps;
    int next = currentSize;
    for (const ResultRow& row : rows) {
        if (row.index < next) continue;
        for (int missing = next; missing < row.index; ++missing) ExtendRanges(gaps, missing);
        next = row.index + 1;
    }
    return gaps;
}

}  // namespace

ImportPlan PlanImport(const DrawHistory& current, const ParsedResults& parsed) {
    ImportPlan plan;
    plan.summary.rowsRead = parsed.rowsRead;
    plan.summary.rowsSkipped = parsed.rowsSkipped;
    plan.summary.drawNumbersOff = parsed.drawNumbersOff;
    plan.problems = parsed.problems;
    if (!plan.problems.empty()) return plan;

    const int currentSize = static_cast<int>(current.DrawArchive.size());
    const std::vector<DrawRange> gaps = Gaps(currentSize, parsed.draws);
    if (!gaps.empty()) {
        plan.problems.Add(0, "the history would have a gap: no draw on " + DescribeRanges(gaps));
        return plan;
    }
    std::vector<Draw> archive = current.DrawArchive;
    std::vector<Provenance> sources = current.Sources;
    sources.resize(archive.size(), Provenance::Entered);
    for (const ResultRow& row : parsed.draws) {
        if (row.index < currentSize) {
            ++plan.summary.replaced;
            // A draw the file repeats unchanged keeps where it came from, so
            // that restoring a backup leaves the stand-ins known as such.
            if (archive[row.index] == row.draw) continue;
            ++plan.summary.changed;
            archive[row.index] = row.draw;
            sources[row.index] = Provenance::Imported;
        } else {
            ++plan.summary.added;
            archive.push_back(row.draw);
            sources.push_back(Provenance::Imported);
        }
    }
    if (const std::string why = ValidateArchive(archive); !why.empty()) {
        plan.problems.Add(0, "the history would not be usable: " + why);
        return plan;
    }
    plan.summary.size = static_cast<int>(archive.size());
    plan.history = HistoryFromArchive(std::move(archive), std::move(sources));
    plan.summary.standIns = StandInRanges(plan.history);
    return plan;
}

std::string FormatImportSummary(const ImportSummary& s) {
    std::string text;
    text += "rows read: " + std::to_string(s.rowsRead) + "\n";
    text += "rows skipped: " + std::to_string(s.rowsSkipped) + "\n";
    text += "draws replaced: " + std::to_string(s.replaced) + " (" + std::to_string(s.changed) +
            " with other numbers)\n";
    text += "draws added: " + std::to_string(s.added) + "\n";
    text += "history: " + SizeAndSpan(s.size) + "\n";
    text += "stand-ins remaining: " + CountAndRanges(s.standIns) + "\n";
    if (const DrawNumbersOff& off = s.drawNumbersOff; off.rows > 0)
        text += "warning: " + std::to_string(off.rows) + (off.rows == 1 ? " row gives" : " rows give") +
                " a DRAW NUMBER other than the draw's position from 1994-06-10 (first on line " +
                std::to_string(off.firstLine) + ": " + std::to_string(off.firstNumber) + " for draw " +
                std::to_string(off.firstPosition) + "); the draws are placed by their dates\n";
    return text;
}

}  // namespace morvane
