#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "history/Draw.h"
#include "history/GameShape.h"

namespace morvane {

// counter[s] counts skips of exactly s draws for s = 0..98; counter[99] those of 99 or more.
using SkipHistogram = std::array<int, 100>;

// The skips of `tested` between its appearances in the positions that `mode`
// counts. A skip counts when the appearance that ends it lies in the
// last `periodLength` draws; the skip still running after the last
// appearance always counts.
SkipHistogram CountSkips(const std::vector<Draw>& archive, int tested, const GameShape& game,
                         BonusMode mode, int periodLength);

// Draws in period 1..6 (6: every draw of an archive of `totalDraws`).
int SkipPeriodLength(int periodChoice, int totalDraws);

// The heading of the period, blank-padded to erase a longer one.
const char* SkipPeriodTitle(int periodChoice);

// The headings of periods 1..6 (entry 0 unused) for periods of `lengths`
// draws and a first draw on `dayOne` ("June 10, 1994"): Lotto Super 7's
// headings with the game's counts and first day, all of one width (at most
// kSkipTitleWidth) so that each erases another.
inline constexpr std::size_t kSkipTitleWidth = 32;
std::array<std::string, 7> SkipPeriodTitles(const std::array<int, 6>& lengths, const std::string& dayOne);

}  // namespace morvane
