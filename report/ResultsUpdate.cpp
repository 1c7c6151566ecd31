/*
 * Turns a downloaded results archive into a plan for a game's history and words the outcome as one
 * line. PlanUpdate runs in a fixed order: unpack, parse, compare ages, plan the import, find the
 * ticket wins. The first step that fails ends the run and leaves its reason in `problem`. The plan
 * holds the history as it would stand afterwards, and the summary is worded from that later
 * history and its counts.
 */
#include "report/ResultsUpdate.h"

#include "exchange/ResultsArchive.h"
#include "history/DrawCalendar.h"
#include "history/GameCalendar.h"
#include "history/IsoDates.h"
#include "history/TicketStore.h"

namespace morvane {
namespace {

// "Friday 2027-01-01"
std::string DayOfDraw(const Game& game, int index) {
    const int day = GameCalendar::Of(game).Day(index);
    return std::string(DayNames[static_cast<std::size_t>(WeekdayOfDayNumber(day))]) + " " + IsoDateOfDayNumber(day);
}

std::string Count(int n, const std::string& one, const std::string& many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

// Draws are compared by calendar index, and the file's last row is taken for its newest. A file
// with no draw counts as -1, older than any history that has draws. With 100 draws held the newest
// is 99: a file ending on 98 is refused, one ending on 99 passes, so that it can still bring
// corrections or extra draws.
std::string OlderFileProblem(const DrawHistory& current, const ParsedResults& parsed) {
    if (parsed.game == nullptr || current.TotalDraws == 0) return {};
    const int newest = current.TotalDraws - 1;
    const int fileNewest = parsed.draws.empty() ? -1 : parsed.draws.back().index;
    if (fileNewest >= newest) return {};
    const std::string ends = parsed.draws.empty() ? "holds no draw" : "ends on " + DayOfDraw(*parsed.game, fileNewest);
    return "the file " + ends + ", before the newest draw of the history, of " + DayOfDraw(*parsed.game, newest) +
           ": it is not the game's results of now";
}

bool UpdatePlan::Changes() const {
    const ImportSummary& s = plan.summary;
    return problem.empty() && s.added + s.changed + s.extrasAdded + s.extrasChanged + s.extrasDropped > 0;
}

UpdatePlan PlanUpdate(const Game& game, const std::string& name, std::string_view archive,
                      const DrawHistory& current, const std::vector<SavedTicket>& tickets) {
    UpdatePlan update;
    const auto problems = [&](const ProblemList& list) {
        update.problem = FormatProblems(name, list);
        while (!update.problem.empty() && update.problem.back() == '\n') update.problem.pop_back();
        return update;
    };
    std::string text;
    // An empty string means that the archive was read and its results are in `text`.
    if (update.problem = ReadResultsArchive(name, archive, text); !update.problem.empty()) return update;
    const ParsedResults parsed = ParseResults(text, ResultsRequest{{}, &game, {}});
    text = std::string();
    if (!parsed.problems.empty()) return problems(parsed.problems);
    if (std::string older = OlderFileProblem(current, parsed); !older.empty()) {
        update.problem = name + ": " + older;
        return update;
    }
    update.plan = PlanImport(current, parsed);
    if (!update.plan.problems.empty()) return problems(update.plan.problems);
    // Wins are looked up on the planned history, because the current one lacks the new draws.
    update.wins = WinsOnDraws(update.plan.history, TicketsOfGame(tickets, game.title), NewDraws(current, update.plan.history));
    return update;
}

std::string FormatUpdateSummary(const Game& game, const ImportSummary& summary, const DrawHistory& after,
                                const std::vector<TicketWin>& wins) {
    std::string text = std::string(game.title) + ": ";
    const std::string newest = after.TotalDraws > 0 ? DayOfDraw(game, after.TotalDraws - 1) : std::string();
    // Extra draws alone count as news too: 0 added and 3 extras give "3 new extra draws" where the
    // game has no name for them, 2 and 3 give "2 new draws and 3 extra draws". With corrections
    // alone the line still says "no new draws", and the corrected count follows.
    if (summary.added == 0 && summary.extrasAdded == 0) {
        text += "no new draws";
        if (!newest.empty()) text += "; the newest is of " + newest;
    } else {
        const std::string extras = game.extrasName != nullptr ? game.extrasName : "extra";
        if (summary.added > 0) text += Count(summary.added, "new draw", "new draws");
        if (summary.added > 0 && summary.extrasAdded > 0)
            text += " and " + Count(summary.extrasAdded, extras + " draw", extras + " draws");
        else if (summary.extrasAdded > 0)
            text += Count(summary.extrasAdded, "new " + extras + " draw", "new " + extras + " draws");
        text += ", to " + newest;
    }
    if (summary.changed > 0) text += "; " + Count(summary.changed, "draw", "draws") + " corrected";
    for (const TicketWin& win : wins) text += "; " + WinLine(win);
    return text + "\n";
}

}  // namespace morvane
