#pragma once
// Histories and draws made up for tests.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "history/DrawHistory.h"
#include "history/SaveDraw.h"
#include "history/SavedTicket.h"

namespace morvane::testing {

// A valid draw that depends on `seed` only.
inline Draw MadeUpDraw(std::uint32_t seed) {
    std::uint32_t x = seed * 2654435761u + 12345u;
    std::vector<int> numbers;
    while (numbers.size() < 8) {
        x = x * 1103515245u + 12345u;
        const int n = static_cast<int>((x >> 16) % 47) + 1;
        if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) numbers.push_back(n);
    }
    std::sort(numbers.begin(), numbers.begin() + 7);
    Draw d;
    for (int p = 1; p <= 8; ++p) d[p] = static_cast<std::uint8_t>(numbers[p - 1]);
    return d;
}

// A history of `total` made-up draws.
inline DrawHistory MadeUpHistory(int total) {
    std::vector<Draw> archive;
    for (int i = 0; i < total; ++i) archive.push_back(MadeUpDraw(static_cast<std::uint32_t>(i)));
    return HistoryFromArchive(std::move(archive));
}

// The built-in history with draw 143 added and draw 100 changed by entry.
inline DrawHistory EnteredHistory() {
    DrawHistory h = InitialHistory();
    SaveDraw(h, 143, MadeUpDraw(1));
    SaveDraw(h, 100, MadeUpDraw(2));
    return h;
}

// A Lotto Super 7 ticket of the seven regular numbers of `d`.
inline SavedTicket TicketOf(const std::string& name, const Draw& d, std::string from = "1994-06-10",
                            std::string to = "") {
    std::vector<int> numbers;
    for (int p = 1; p <= 7; ++p) numbers.push_back(d[p]);
    return {"Lotto Super 7", name, numbers, std::move(from), std::move(to), ""};
}

}  // namespace morvane::testing
