/*
 * Works out in memory what an import would do to a history, and writes no file. PlanImport turns
 * away a parse with problems or of another game, looks for gaps, lays the file's draws over a copy
 * of the archive, merges the extra draws and validates the result before building the new history.
 * A refusal goes into the plan's problems and returns at once, leaving the plan's history unfilled
 * and its counts possibly incomplete. FormatImportSummary turns the counts into text.
 */
#include "exchange/ImportPlan.h"

#include <map>

#include "history/GameCalendar.h"

namespace morvane {
namespace {

// The draws between the history's end and the file's last draw that neither holds.
std::vector<DrawRange> Gaps(int currentSize, const std::vector<ResultRow>& rows) {
    std::vector<DrawRange> gaps;
    // The first index not yet accounted for, which is why rows must come in ascending order. With
    // 10 draws held and rows 9, 11 and 13, row 9 is skipped and 10 and 12 come back as two gaps.
    int next = currentSize;
    for (const ResultRow& row : rows) {
        if (row.index < next) continue;
        for (int missing = next; missing < row.index; ++missing) ExtendRanges(gaps, missing);
        next = row.index + 1;
    }
    return gaps;
}

// The history's extra draws of the dates the file does not hold, and the
// file's of those it holds, in the order of draw and sequence.
std::vector<ExtraDraw> MergeExtras(const DrawHistory& current, const ParsedResults& parsed, ImportSummary& summary) {
    std::map<std::pair<int, int>, ExtraDraw> kept;
    for (const ExtraDraw& e : current.ExtraDraws) kept.emplace(std::pair{e.draw, e.sequence}, e);
    // `kept` stays as the history had it, to tell added from replaced, while `merged` is edited.
    std::map<std::pair<int, int>, ExtraDraw> merged = kept;
    // The extras of each date in the file are removed first, even when the file gives none for
    // that date. Keys sort by draw and then sequence, so those of one draw lie side by side.
    for (const ResultRow& row : parsed.draws)
        for (auto it = merged.lower_bound({row.index, 0}); it != merged.end() && it->first.first == row.index;)
            it = merged.erase(it);
    for (const ExtraRow& row : parsed.extras) {
        ExtraDraw e{row.index, row.sequence, row.draw, Provenance::Imported};
        const auto was = kept.find({row.index, row.sequence});
        if (was == kept.end()) {
            ++summary.extrasAdded;
        } else {
            // Counts unchanged ones as well; extrasChanged is the part that differs.
            ++summary.extrasReplaced;
            // An extra draw repeated unchanged keeps where it came from.
            if (was->second.numbers == row.draw) e.source = was->second.source;
            else ++summary.extrasChanged;
        }
        merged[{row.index, row.sequence}] = e;
    }
    std::vector<ExtraDraw> extras;
    for (const auto& [key, e] : merged) extras.push_back(e);
    // What was there plus what was added, less what is left: 10 extras, none added and 9 left
    // means 1 dropped.
    summary.extrasDropped = static_cast<int>(current.ExtraDraws.size()) + summary.extrasAdded -
                            static_cast<int>(extras.size());
    summary.extrasSize = static_cast<int>(extras.size());
    return extras;
}

}  // namespace

ImportPlan PlanImport(const DrawHistory& current, const ParsedResults& parsed) {
    ImportPlan plan;
    plan.summary.game = current.gameId;
    plan.summary.rowsRead = parsed.rowsRead;
    plan.summary.rowsSkipped = parsed.rowsSkipped;
    plan.summary.drawNumbersOff = parsed.drawNumbersOff;
    plan.summary.warnings = parsed.warnings;
    plan.problems = parsed.problems;
    if (!plan.problems.empty()) return plan;
    const Game& game = GameOf(current.gameId);
    // A parse that names no game passes as one of the current game.
    if (parsed.game != nullptr && parsed.game->id != game.id) {
        plan.problems.Add(0, "the file holds " + std::string(parsed.game->title) + " results, not " + game.title +
                                 " results");
        return plan;
    }

    const int currentSize = static_cast<int>(current.DrawArchive.size());
    // Must come before the loop that appends, since push_back puts a new draw at its own index
    // only when none before it is missing.
    const std::vector<DrawRange> gaps = Gaps(currentSize, parsed.draws);
    if (!gaps.empty()) {
        plan.problems.Add(0, "the history would have a gap: no draw on " + DescribeRanges(gaps, GameCalendar::Of(game)));
        return plan;
    }
    std::vector<Draw> archive = current.DrawArchive;
    std::vector<Provenance> sources = current.Sources;
    // Draws without a recorded source count as Entered. Both vectors must keep the same length, as
    // they are indexed and extended together below.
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
    std::vector<ExtraDraw> extras = MergeExtras(current, parsed, plan.summary);
    // Checks the archive and the extras together, before either is moved into the plan.
    if (const std::string why = ValidateHistory(game, archive, extras); !why.empty()) {
        plan.problems.Add(0, "the history would not be usable: " + why);
        return plan;
    }
    // Read before the move on the next line takes the archive's contents.
    plan.summary.size = static_cast<int>(archive.size());
    plan.history = GameHistory(game.id, std::move(archive), std::move(sources), std::move(extras));
    plan.summary.standIns = StandInRanges(plan.history);
    return plan;
}

std::string FormatImportSummary(const ImportSummary& s) {
    const Game& game = GameOf(s.game);
    const GameCalendar& calendar = GameCalendar::Of(game);
    std::string text;
    if (game.named) text += "game: " + std::string(game.title) + "\n";
    text += "rows read: " + std::to_string(s.rowsRead) + "\n";
    text += "rows skipped: " + std::to_string(s.rowsSkipped) + "\n";
    text += "draws replaced: " + std::to_string(s.replaced) + " (" + std::to_string(s.changed) +
            " with other numbers)\n";
    text += "draws added: " + std::to_string(s.added) + "\n";
    if (game.HasExtras()) {
        const std::string name = game.extrasName;
        text += name + " draws replaced: " + std::to_string(s.extrasReplaced) + " (" +
                std::to_string(s.extrasChanged) + " with other numbers)\n";
        text += name + " draws added: " + std::to_string(s.extrasAdded) + "\n";
        text += name + " draws dropped: " + std::to_string(s.extrasDropped) + "\n";
    }
    text += "history: " + SizeAndSpan(s.size, calendar) + "\n";
    if (game.HasExtras()) text += std::string(game.extrasName) + " draws: " + std::to_string(s.extrasSize) + "\n";
    text += "stand-ins remaining: " + CountAndRanges(s.standIns, calendar) + "\n";
    // Told once with the first such row as the example, however many rows are off.
    if (const DrawNumbersOff& off = s.drawNumbersOff; off.rows > 0)
        text += "warning: " + std::to_string(off.rows) + (off.rows == 1 ? " row gives" : " rows give") +
                " a DRAW NUMBER other than the draw's position from " + calendar.IsoDate(0) +
                " (first on line " + std::to_string(off.firstLine) + ": " + std::to_string(off.firstNumber) +
                " for draw " + std::to_string(off.firstPosition) + "); the draws are placed by their dates\n";
    for (const std::string& w : s.warnings) text += "warning: " + w + "\n";
    return text;
}

}  // namespace morvane
