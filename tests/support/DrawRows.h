#pragma once
// Small working tables for the analyses: every row a filler draw unless a
// test puts other numbers in.
#include <array>
#include <initializer_list>
#include <vector>

#include "history/DrawHistory.h"
#include "support/DrawFixtures.h"

namespace morvane::testing {

using Rows = std::array<Draw, kBlankRow + 1>;

// Rows 1..104 hold 2..8 with bonus 9, so 1 and 10..47 are never drawn.
inline Rows FillerRows() {
    Rows rows{};
    for (int r = 1; r <= kRingSize; ++r) rows[r] = MakeDraw({2, 3, 4, 5, 6, 7, 8}, 9);
    return rows;
}

// A history of exactly the draws of rows 1..104, oldest first, as the
// screens that count the archive's periods read them.
inline DrawHistory HistoryOfRows(const Rows& rows) {
    return HistoryFromArchive(std::vector<Draw>(rows.begin() + 1, rows.begin() + 1 + kRingSize));
}

// Rows 1..104 empty (all positions 0): no number is drawn.
inline Rows EmptyRows() { return Rows{}; }

// Number 1 drawn in rows 1..23, every other number exactly three times
// beside it in positions 2..7; the bonuses are left to the bonus mode.
inline Rows EqualConjunctionCounts() {
    Rows rows = FillerRows();
    for (int d = 0; d < 23; ++d) {
        Draw& draw = rows[1 + d];
        draw[1] = 1;
        for (int k = 0; k < 7; ++k) draw[2 + k] = static_cast<std::uint8_t>(2 + (6 * d + k) % 46);
    }
    return rows;
}

// Every number appears 8, 4, 2, 1 and 1 times in the five stretches of the
// overdue rating (positions left 0 elsewhere), so all 47 scores are equal.
inline Rows EqualOverdueScores() {
    Rows rows = EmptyRows();
    const int firstRow[] = {1, 53, 79, 92, 99, 105};
    const int times[] = {8, 4, 2, 1, 1};
    for (int k = 0; k < 5; ++k) {
        int slot = 0;
        for (int n = 0; n < 47 * times[k]; ++n, ++slot)
            rows[firstRow[k] + slot / 8][1 + slot % 8] = static_cast<std::uint8_t>(1 + n % 47);
    }
    return rows;
}

// Numbers 1..10 appear 8, 1, 3, 1, 1 times in the five stretches of the
// overdue rating and 11..47 appear 8, 4, 2, 1, 1 times: the same score as
// fractions (one appearance in rows 53..78 weighs a third of one in 79..91),
// though the floating-point sums differ in their last bit.
inline Rows EqualOverdueScoresFromOtherCounts() {
    Rows rows = EmptyRows();
    const int firstRow[] = {1, 53, 79, 92, 99};
    int slot[5] = {};
    for (int n = 1; n <= 47; ++n) {
        const int times[] = {8, n <= 10 ? 1 : 4, n <= 10 ? 3 : 2, 1, 1};
        for (int k = 0; k < 5; ++k)
            for (int t = 0; t < times[k]; ++t, ++slot[k])
                rows[firstRow[k] + slot[k] / 8][1 + slot[k] % 8] = static_cast<std::uint8_t>(n);
    }
    return rows;
}

}  // namespace morvane::testing
