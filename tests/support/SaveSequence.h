#pragma once
// The saves the crash test makes: save k (k = 1, 2, ...) adds a new draw when
// k is a multiple of three, else changes a draw of the ring.
#include <set>

#include "history/SaveDraw.h"
#include "history/SavedTicket.h"
#include "support/TestHistories.h"

namespace morvane::testing {

inline int SequenceIndex(const DrawHistory& h, int k) {
    if (k % 3 == 0 && h.TotalDraws < kMaxTotalDraws) return h.TotalDraws;
    return h.TotalDraws - 1 - (k * 37) % kRingSize;
}

inline Draw SequenceDraw(int k) { return MadeUpDraw(static_cast<std::uint32_t>(k) + 100000u); }

// The built-in history after saves 1..k.
inline DrawHistory SequenceHistory(int k) {
    DrawHistory h = InitialHistory();
    for (int i = 1; i <= k; ++i) SaveDraw(h, SequenceIndex(h, i), SequenceDraw(i));
    return h;
}

// The histories the crash test's imports replace each other with: import k
// (k = 1, 2, ...) writes a history of its own size, every draw imported.
inline DrawHistory ImportedHistory(int k) {
    if (k == 0) return InitialHistory();
    const int total = kRingSize + (k * 617) % (kMaxTotalDraws - kRingSize + 1);
    std::vector<Draw> archive;
    for (int i = 0; i < total; ++i) archive.push_back(MadeUpDraw(static_cast<std::uint32_t>(i * 31 + k)));
    return HistoryFromArchive(std::move(archive), std::vector<Provenance>(static_cast<std::size_t>(total), Provenance::Imported));
}

// The tickets after ticket save k (k = 0, 1, ...): tickets max(1, k - 9)..k,
// each with numbers of its own and of the save, so that a save adds one
// ticket, removes one and changes the others.
inline std::vector<SavedTicket> TicketsAfter(int k) {
    std::vector<SavedTicket> tickets;
    for (int i = std::max(1, k - 9); i <= k; ++i) {
        const Draw d = MadeUpDraw(static_cast<std::uint32_t>(i * 1000 + k));
        std::vector<int> numbers(d.values.begin(), d.values.begin() + 7);
        tickets.push_back({"Lotto Super 7", "Ticket " + std::to_string(i), numbers, "1994-06-10", "", ""});
    }
    return tickets;
}

// The Lotto Max tickets after ticket save k, likewise: each a play of
// three lines, its numbers those of its lines.
inline std::vector<SavedTicket> MaxTicketsAfter(int k) {
    std::vector<SavedTicket> tickets;
    for (int i = std::max(1, k - 9); i <= k; ++i) {
        SavedTicket t{"Lotto Max", "Play " + std::to_string(i), {}, "2025-11-04", "", ""};
        for (std::uint32_t line = 0; line < 3; ++line) {
            const Draw d = MadeUpDraw(static_cast<std::uint32_t>(i * 1000 + k) * 3 + line);
            t.lines.emplace_back(d.values.begin(), d.values.begin() + 7);
        }
        std::set<int> all;
        for (const std::vector<int>& line : t.lines) all.insert(line.begin(), line.end());
        t.numbers.assign(all.begin(), all.end());
        tickets.push_back(std::move(t));
    }
    return tickets;
}

}  // namespace morvane::testing
