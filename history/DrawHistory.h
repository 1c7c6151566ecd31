#pragma once
#include <array>
#include <string>
#include <vector>

#include "history/Draw.h"
#include "history/GameShape.h"
#include "history/Provenance.h"

namespace morvane {

// The stored draws: every draw since day one, and the last 104 in a ring
// whose slot 0 is a header (byte 1 the head slot, byte 2 the wrap count).
struct DrawHistory {
    GameShape game = kLottoSuper7;
    std::array<std::array<std::uint8_t, 8>, kRingSize + 1> DrawRing{};
    std::vector<Draw> DrawArchive;
    // Where each archive draw came from, one entry per draw of DrawArchive.
    std::vector<Provenance> Sources;

    int RingHead = 0;
    int RingWraps = 0;
    int TotalDraws = 0;
    // Rows 1..104 oldest to newest, row 105 the blank next draw; row 0 unused.
    std::array<Draw, kBlankRow + 1> RecentDraws{};

    // Sets RingHead, RingWraps, TotalDraws and RecentDraws rows 1..104 from the ring.
    void BuildWorkingTable();
    // Sets positions 1..8 of row 105 to zero.
    void ClearBlankRow() { RecentDraws[kBlankRow] = Draw{}; }
};

// Lays an archive out as a ring holding its last 104 draws, with head and
// wrap count such that RingWraps * 104 + RingHead equals the archive's size.
// `sources` holds one entry per draw; when empty, every draw counts as entered.
DrawHistory HistoryFromArchive(std::vector<Draw> archive, std::vector<Provenance> sources = {});

// Whether the built-in draw `index` is a published result or a stand-in.
Provenance BuiltInProvenance(int index);

// The 143 draws that ship with the program, as a ready history.
DrawHistory InitialHistory();

// Why a list of draws cannot serve as a history; empty when it can.
std::string ValidateArchive(const std::vector<Draw>& archive);

}  // namespace morvane
