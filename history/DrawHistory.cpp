/*
 * Turns a plain list of draws into a laid-out history and checks whether a list can serve as one.
 * Every history built here goes through LayOut, which fills the ring from the archive and then
 * derives the working table from the ring. Laying out checks only sizes and throws when they are
 * wrong; the numbers and the extra draws are checked by ValidateHistory, which returns the first
 * problem as text. Both take range and shape from the game's row and calendar, so a draw is judged
 * by its own era.
 */
#include "history/DrawHistory.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "history/DrawCsv.h"
#include "history/GameCalendar.h"
#include "history/InitialHistoryCsv.h"

namespace morvane {

// Starts one slot past the head, which in a full ring holds the oldest draw, and wraps from 104 to
// 1, so the head's draw lands in row 104. With head 39, row 1 comes from slot 40 and row 104 from
// slot 39. A ring of three draws leaves rows 1..101 zero and puts the draws in rows 102..104.
void DrawHistory::BuildWorkingTable() {
    RingHead = DrawRing[0][0];
    RingWraps = DrawRing[0][1];
    TotalDraws = RingWraps * kRingSize + RingHead;
    int slot = RingHead;
    for (int row = 1; row <= kRingSize; ++row) {
        if (++slot > kRingSize) slot = 1;
        RecentDraws[row].values = DrawRing[slot];
    }
}

namespace {

// The ring holds the last 104 draws, or as many as there are: draw i in
// slot (i mod 104) + 1, and the head the slot of the newest draw.
DrawHistory LayOut(const Game& game, std::vector<Draw> archive, std::vector<Provenance> sources) {
    const int total = static_cast<int>(archive.size());
    if (total < game.minDraws || total > game.maxDraws) throw std::invalid_argument("history size out of range");
    if (sources.empty()) sources.assign(archive.size(), Provenance::Entered);
    if (sources.size() != archive.size()) throw std::invalid_argument("one source per draw");
    DrawHistory h;
    h.gameId = game.id;
    // The head is the slot of the newest draw: ((total - 1) mod 104) + 1.
    const int head = total == 0 ? 0 : (total - 1) % kRingSize + 1;
    // For 143 draws the head is 142 % 104 + 1 = 39 and the wrap count (143 - 39) / 104 = 1. A ring
    // filled exactly once, at 104 draws, has head 104 and wrap count 0, not head 0 and wrap count
    // 1.
    h.DrawRing[0][0] = static_cast<std::uint8_t>(head);
    h.DrawRing[0][1] = static_cast<std::uint8_t>((total - head) / kRingSize);
    // At most 104 consecutive indices are copied, so no two share a slot: of 143 draws, draw 39
    // goes to slot 40 and draw 142 to slot 39. This must come before the archive is moved away.
    for (int i = std::max(0, total - kRingSize); i < total; ++i)
        h.DrawRing[i % kRingSize + 1] = archive[i].values;
    h.DrawArchive = std::move(archive);
    h.Sources = std::move(sources);
    // Needs the header and the slots filled above, since it reads the totals back from them.
    h.BuildWorkingTable();
    h.ClearBlankRow();
    // An empty history has no newest draw to ask the calendar about, so it takes the game's latest
    // era.
    h.game = total == 0 ? game.ShapeIn(game.eras.back()) : GameCalendar::Of(game).ShapeOf(total - 1);
    return h;
}

// What is wrong with a draw of `shape`, empty when nothing is; the text
// is made only for a problem, so that a long history checks quickly.
std::string NumbersProblem(const Draw& d, const GameShape& shape) {
    const int positions = shape.drawn + shape.bonus;
    for (int p = 1; p <= positions; ++p)
        if (d[p] < 1 || d[p] > shape.numbers) return "has a number outside 1.." + std::to_string(shape.numbers);
    // Unused positions must be zero, as two equal draws compare equal over the whole array.
    for (int p = positions + 1; p <= 8; ++p)
        if (d[p] != 0) return "has more than " + std::to_string(positions) + " numbers";
    // Strict order also rules out a repeated regular number.
    for (int p = 2; p <= shape.drawn; ++p)
        if (d[p] <= d[p - 1]) return "has regular numbers not strictly ascending";
    for (int b = shape.drawn + 1; b <= positions; ++b)
        for (int p = 1; p <= shape.drawn; ++p)
            if (d[p] == d[b]) return "has its bonus number among the regular numbers";
    return {};
}

// Each entry is compared only with the one before it, which is enough because the list must be
// ordered by draw. Entries for draws 5, 5, 7 pass with sequences 1, 2, 1; a second entry numbered
// 1 or 3 for draw 5 breaks the run.
std::string CheckExtras(const Game& game, std::size_t draws, const std::vector<ExtraDraw>& extras) {
    if (extras.empty()) return {};
    if (!game.HasExtras()) return "it holds extra draws, which " + std::string(game.title) + " has none of";
    const GameCalendar& calendar = GameCalendar::Of(game);
    for (std::size_t i = 0; i < extras.size(); ++i) {
        const ExtraDraw& e = extras[i];
        const std::string where = std::string(game.extrasName) + " draw " + std::to_string(e.sequence) +
                                  " of draw " + std::to_string(e.draw);
        // Comes before the calendar is asked for the shape of this draw, so that only an index of
        // an existing main draw reaches it.
        if (e.draw < 0 || static_cast<std::size_t>(e.draw) >= draws) return where + " has no main draw";
        if (i > 0 && extras[i - 1].draw > e.draw) return where + " comes after those of a later draw";
        const bool sameDraw = i > 0 && extras[i - 1].draw == e.draw;
        if (e.sequence != (sameDraw ? extras[i - 1].sequence + 1 : 1))
            return where + " breaks the run 1, 2, ... of its draw's extra draws";
        // An extra draw shares the range of its main draw's era but has no bonus, so a number in
        // the bonus position is reported as one too many.
        const GameShape shape{calendar.ShapeOf(e.draw).numbers, game.drawn, 0};
        if (std::string why = NumbersProblem(e.numbers, shape); !why.empty()) return where + " " + why;
    }
    return {};
}

}  // namespace

DrawHistory HistoryFromArchive(std::vector<Draw> archive, std::vector<Provenance> sources) {
    return LayOut(UnnamedFileGame(), std::move(archive), std::move(sources));
}

// The extra draws are stored as given, in the order given; CheckExtras, through ValidateHistory,
// is what tests them.
DrawHistory GameHistory(GameId game, std::vector<Draw> archive, std::vector<Provenance> sources,
                        std::vector<ExtraDraw> extras) {
    DrawHistory h = LayOut(GameOf(game), std::move(archive), std::move(sources));
    h.ExtraDraws = std::move(extras);
    return h;
}

DrawHistory StartingHistory(GameId game) {
    return GameOf(game).builtIn ? InitialHistory() : GameHistory(game, {});
}

GameShape ShapeOfDraw(const DrawHistory& h, int index) { return GameCalendar::Of(h.gameId).ShapeOf(index); }

std::string ValidateArchive(const std::vector<Draw>& archive) {
    return ValidateHistory(UnnamedFileGame(), archive, {});
}

std::string ValidateHistory(const Game& game, const std::vector<Draw>& archive,
                            const std::vector<ExtraDraw>& extras) {
    // The size is settled first, so the loop below asks the calendar only for indices under the
    // game's largest history.
    const auto total = archive.size();
    if (total < static_cast<std::size_t>(game.minDraws))
        return "it holds fewer than " + std::to_string(game.minDraws) + " draws";
    if (total > static_cast<std::size_t>(game.maxDraws))
        return "it holds more than " + std::to_string(game.maxDraws) + " draws";
    const GameCalendar& calendar = GameCalendar::Of(game);
    for (std::size_t i = 0; i < total; ++i)
        if (std::string why = NumbersProblem(archive[i], calendar.ShapeOf(static_cast<int>(i))); !why.empty())
            return "draw " + std::to_string(i) + " " + why;
    return CheckExtras(game, total, extras);
}

DrawHistory InitialHistory() {
    auto parsed = ParseDrawCsv(kInitialHistoryCsv);
    // The text is part of the program, so a parse failure is an error in the program itself and is
    // thrown, not returned.
    if (!parsed.error.empty()) throw std::logic_error("built-in history: " + parsed.error);
    std::vector<Provenance> sources(parsed.draws.size());
    for (std::size_t i = 0; i < sources.size(); ++i) sources[i] = BuiltInProvenance(static_cast<int>(i));
    return HistoryFromArchive(std::move(parsed.draws), std::move(sources));
}

Provenance BuiltInProvenance(int index) {
    // The built-in draws whose numbers are the lottery's published results.
    static constexpr std::array kPublished{0, 1, 2, 39, 103, 104, 141, 142};
    for (int published : kPublished)
        if (published == index) return Provenance::Published;
    return Provenance::StandIn;
}

}  // namespace morvane
