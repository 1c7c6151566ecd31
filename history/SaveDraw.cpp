/*
 * Puts one draw into a history in memory and keeps its copies in step: the archive with all draws,
 * the ring and the working table with the latest ones, and the sources. Replacing a draw patches
 * the copies in place, while appending moves the ring head and rebuilds the table.
 * CheckHistoryConsistent compares the copies afterwards.
 */
#include "history/SaveDraw.h"

#include <algorithm>

namespace morvane {

bool CanSaveDraw(const DrawHistory& h, int index) {
    if (index < 0 || index > h.TotalDraws) return false;
    return index < h.TotalDraws || h.TotalDraws < GameOf(h.gameId).maxDraws;
}

bool SaveDraw(DrawHistory& h, int index, const Draw& draw) {
    if (!CanSaveDraw(h, index)) return false;
    if (index < h.TotalDraws) {
        h.DrawArchive[index] = draw;
        // Fills in any missing sources as Entered, so that the index below exists.
        h.Sources.resize(h.DrawArchive.size(), Provenance::Entered);
        h.Sources[index] = Provenance::Entered;
        // Older draws live in the archive only. With 200 draws, draw 150 is among the last 104 and
        // has ring slot 150 % 104 + 1 = 47; the newest draw's row is the one just before
        // kBlankRow.
        if (index >= h.TotalDraws - kRingSize) {
            h.DrawRing[index % kRingSize + 1] = draw.values;
            h.RecentDraws[index - (h.TotalDraws - kBlankRow)] = draw;
        }
        return true;
    }
    int head = h.RingHead + 1;
    int wraps = h.RingWraps;
    // After 104 draws the head is 104 with 0 wraps; the next draw gets head 1 and wrap 1, and 1 *
    // 104 + 1 = 105.
    if (head > kRingSize) {
        head = 1;
        ++wraps;
    }
    h.DrawRing[0][0] = static_cast<std::uint8_t>(head);
    h.DrawRing[0][1] = static_cast<std::uint8_t>(wraps);
    h.DrawRing[head] = draw.values;
    h.DrawArchive.push_back(draw);
    // The archive has already grown, so the older draws are filled up to one less than its size
    // before the new source follows.
    h.Sources.resize(h.DrawArchive.size() - 1, Provenance::Entered);
    h.Sources.push_back(Provenance::Entered);
    h.BuildWorkingTable();
    h.ClearBlankRow();
    h.game = ShapeOfDraw(h, index);  // the new draw may open a new era
    return true;
}

std::string CheckHistoryConsistent(const DrawHistory& h) {
    const int total = static_cast<int>(h.DrawArchive.size());
    if (h.TotalDraws != total) return "TotalDraws differs from the archive's size";
    if (h.TotalDraws != h.RingWraps * kRingSize + h.RingHead)
        return "TotalDraws differs from RingWraps * 104 + RingHead";
    // A game with no draws yet has its head at slot 0, before the first.
    if (h.RingHead < (total == 0 ? 0 : 1) || h.RingHead > kRingSize) return "RingHead is outside 1..104";
    if (h.DrawRing[0][0] != h.RingHead || h.DrawRing[0][1] != h.RingWraps)
        return "the ring header differs from RingHead and RingWraps";
    // A history shorter than the ring is compared from draw 0.
    for (int i = std::max(0, total - kRingSize); i < total; ++i) {
        if (h.DrawRing[i % kRingSize + 1] != h.DrawArchive[i].values)
            return "ring slot of draw " + std::to_string(i) + " differs from the archive";
        if (h.RecentDraws[i - (total - kBlankRow)] != h.DrawArchive[i])
            return "working table row of draw " + std::to_string(i) + " differs from the archive";
    }
    if (h.RecentDraws[kBlankRow] != Draw{}) return "row 105 is not empty";
    return {};
}

}  // namespace morvane
