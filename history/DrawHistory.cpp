/*
 * Lays a Lotto Super 7 archive out as a ring of its last 104 draws and a table of the same draws
 * from oldest to newest. HistoryFromArchive fills the ring and its header, and BuildWorkingTable
 * then derives the counters and rows from the ring alone, so it has to run last.
 * HistoryFromArchive checks only sizes; the numbers in the draws are checked by ValidateArchive,
 * which is a separate call.
 */
#include "history/DrawHistory.h"

#include <array>
#include <stdexcept>

#include "history/DrawCsv.h"
#include "history/InitialHistoryCsv.h"

namespace morvane {

void DrawHistory::BuildWorkingTable() {
    RingHead = DrawRing[0][0];
    RingWraps = DrawRing[0][1];
    TotalDraws = RingWraps * kRingSize + RingHead;
    // In a full ring the slot after the head holds the oldest draw, so the walk starts there and
    // ends on the head. With 143 draws the head is 39: row 1 comes from slot 40 and row 104 from
    // slot 39.
    int slot = RingHead;
    for (int row = 1; row <= kRingSize; ++row) {
        if (++slot > kRingSize) slot = 1;
        RecentDraws[row].values = DrawRing[slot];
    }
}

DrawHistory HistoryFromArchive(std::vector<Draw> archive, std::vector<Provenance> sources) {
    const int total = static_cast<int>(archive.size());
    if (total < kRingSize || total > kMaxTotalDraws)
        throw std::invalid_argument("history size out of range");
    // Filling in the default has to come before the size comparison, which would otherwise refuse
    // an omitted list.
    if (sources.empty()) sources.assign(archive.size(), Provenance::Entered);
    if (sources.size() != archive.size()) throw std::invalid_argument("one source per draw");
    DrawHistory h;
    // The head is the slot of the newest draw: ((total - 1) mod 104) + 1.
    const int head = (total - 1) % kRingSize + 1;
    h.DrawRing[0][0] = static_cast<std::uint8_t>(head);
    // The head runs 1..104, never 0, so a total of 208 gives head 104 and one wrap, not head 0 and
    // two.
    h.DrawRing[0][1] = static_cast<std::uint8_t>((total - head) / kRingSize);
    // With 143 draws, draws 39..103 go to slots 40..104 and draws 104..142 to slots 1..39.
    for (int i = total - kRingSize; i < total; ++i)
        h.DrawRing[i % kRingSize + 1] = archive[i].values;
    h.DrawArchive = std::move(archive);
    h.Sources = std::move(sources);
    h.BuildWorkingTable();
    h.ClearBlankRow();
    return h;
}

namespace {

// What is wrong with a draw, or null when nothing is.
const char* DrawProblem(const Draw& d) {
    for (int p = 1; p <= 8; ++p)
        if (d[p] < 1 || d[p] > kLottoSuper7.numbers) return "has a number outside 1..47";
    // Strict ascent also rules out repeated regular numbers. The bonus in position 8 may fall
    // anywhere in the order, so it gets its own comparison below.
    for (int p = 2; p <= 7; ++p)
        if (d[p] <= d[p - 1]) return "has regular numbers not strictly ascending";
    for (int p = 1; p <= 7; ++p)
        if (d[p] == d[8]) return "has its bonus number among the regular numbers";
    return nullptr;
}

}  // namespace

std::string ValidateArchive(const std::vector<Draw>& archive) {
    const auto total = archive.size();
    if (total < static_cast<std::size_t>(kRingSize))
        return "it holds fewer than 104 draws";
    if (total > static_cast<std::size_t>(kMaxTotalDraws))
        return "it holds more than " + std::to_string(kMaxTotalDraws) + " draws";
    for (std::size_t i = 0; i < total; ++i)
        if (const char* problem = DrawProblem(archive[i])) return "draw " + std::to_string(i) + " " + problem;
    return {};
}

DrawHistory InitialHistory() {
    auto parsed = ParseDrawCsv(kInitialHistoryCsv);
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
