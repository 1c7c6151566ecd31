#pragma once
#include <array>
#include <string>
#include <vector>

#include "history/Draw.h"
#include "history/Game.h"
#include "history/GameShape.h"
#include "history/Provenance.h"

namespace morvane {

// A draw held beside a main draw on its date, such as a MAXMILLIONS draw.
struct ExtraDraw {
    int draw = 0;      // the index of the main draw of its date
    int sequence = 0;  // 1..n among the date's extra draws
    Draw numbers;      // positions 1..drawn ascending, the others 0
    Provenance source = Provenance::Imported;
    bool operator==(const ExtraDraw&) const = default;
};

// The stored draws of a game: every draw since its first, and the last 104
// in a ring whose slot 0 is a header (byte 1 the head slot, byte 2 the wrap
// count). Draw positions are the shape's: the regular numbers, then the bonus.
struct DrawHistory {
    GameId gameId = GameId::Super7;
    // The shape of the newest draw's era: the game as it is played now.
    GameShape game = kLottoSuper7;
    std::array<std::array<std::uint8_t, kMostPositions>, kRingSize + 1> DrawRing{};
    std::vector<Draw> DrawArchive;
    // Where each archive draw came from, one entry per draw of DrawArchive.
    std::vector<Provenance> Sources;
    // The extra draws, ordered by draw and sequence.
    std::vector<ExtraDraw> ExtraDraws;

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

// Lays an archive out as the history of the game laid out weekly
// (UnnamedFileGame, Lotto Super 7): a ring holding its last 104 draws, with head and
// wrap count such that RingWraps * 104 + RingHead equals the archive's size.
// `sources` holds one entry per draw; when empty, every draw counts as entered.
DrawHistory HistoryFromArchive(std::vector<Draw> archive, std::vector<Provenance> sources = {});

// A history of `game`: Lotto Super 7's as HistoryFromArchive lays it out;
// another game's may hold fewer than 104 draws, none at all to begin with,
// and the ring then holds those there are.
DrawHistory GameHistory(GameId game, std::vector<Draw> archive, std::vector<Provenance> sources = {},
                        std::vector<ExtraDraw> extras = {});

// What a history of `game` is before any file holds one: Lotto Super 7's
// built-in draws, or no draws at all.
DrawHistory StartingHistory(GameId game);

// The shape of draw `index`'s era.
GameShape ShapeOfDraw(const DrawHistory& h, int index);

// Whether the built-in draw `index` is a published result or a stand-in.
Provenance BuiltInProvenance(int index);

// The 143 draws that ship with the program, as a ready history.
DrawHistory InitialHistory();

// Why a list of draws cannot serve as the history of the game laid out
// weekly (Lotto Super 7's); empty when it can.
std::string ValidateArchive(const std::vector<Draw>& archive);
// Why draws and extra draws cannot serve as the history of `game`: its
// size, each draw's numbers in its era's range, ascending, the bonus apart,
// the extra draws of a draw numbered 1..n. Empty when they can.
std::string ValidateHistory(const Game& game, const std::vector<Draw>& archive,
                            const std::vector<ExtraDraw>& extras);

}  // namespace morvane
