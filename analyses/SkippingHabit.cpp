/*
 * Builds a histogram of the gaps between appearances of a tested number and supplies the length
 * and title of the period shown. The whole archive is walked even for a short period, because a
 * gap that ends inside the period may have begun before it.
 */
#include "analyses/SkippingHabit.h"

#include "analyses/Periods.h"

#include <algorithm>

namespace morvane {
namespace {

constexpr std::array<const char*, 7> kPeriodTitles{
    "",
    "  Past 2 Years - 104 Draws   ",
    "     Past Year - 52 Draws       ",
    "  Past 6 Months - 26 Draws   ",
    "  Past 3 Months - 13 Draws   ",
    "  Past 6 Weeks - 6 Draws     ",
    "  Draws since June 10, 1994",
};

// The last entry gathers the long gaps: a skip of 150 is counted at 99.
void Add(SkipHistogram& h, int skip) { ++h[skip < 99 ? skip : 99]; }

}  // namespace

SkipHistogram CountSkips(const std::vector<Draw>& archive, int tested, const GameShape& game,
                         BonusMode mode, int periodLength) {
    const int positions = game.CountedPositions(mode);
    SkipHistogram h{};
    const int total = static_cast<int>(archive.size());
    const int newest = total - 1;
    int next = 0;  // the index after the previous appearance
    for (int i = 0; i <= newest; ++i) {
        for (int p = 1; p <= positions; ++p) {
            if (archive[i][p] != tested) continue;
            // After an appearance at index 3, next is 4; one at index 7 then gives a skip of 3,
            // for draws 4, 5 and 6.
            const int skip = i - next;
            next = i + 1;
            if (i > newest - periodLength) Add(h, skip);
        }
    }
    // The gap still running is added whatever the period: with 104 draws and a last appearance at
    // index 100, it is 3.
    if (next < total) Add(h, total - next);
    return h;
}

int SkipPeriodLength(int periodChoice, int totalDraws) {
    return periodChoice >= 1 && periodChoice <= 5 ? PeriodLength[periodChoice] : totalDraws;
}

const char* SkipPeriodTitle(int periodChoice) {
    return periodChoice >= 1 && periodChoice <= 6 ? kPeriodTitles[periodChoice] : "";
}

std::array<std::string, 7> SkipPeriodTitles(const std::array<int, 6>& lengths, const std::string& dayOne) {
    std::array<std::string, 7> titles;
    // The titles keep their built-in spacing only if the date and all five lengths match the
    // built-in ones.
    bool own = dayOne == "June 10, 1994";
    for (int p = 1; p <= 5; ++p) {
        std::string t = kPeriodTitles[p];
        // Only the count between the dash and the next space is replaced, so 104 can become 208
        // with the rest intact.
        const std::size_t at = t.find(" - ") + 3;
        t.replace(at, t.find(' ', at) - at, std::to_string(lengths[p]));
        own = own && t == kPeriodTitles[p];
        titles[p] = std::move(t);
    }
    titles[6] = "  Draws since " + dayOne;
    if (own) return titles;
    std::size_t width = 0;
    // Trailing blanks are trimmed no further than kSkipTitleWidth; a longer text widens the common
    // width instead of being cut.
    for (std::string& t : titles) {
        while (t.size() > kSkipTitleWidth && t.back() == ' ') t.pop_back();
        width = std::max(width, t.size());
    }
    for (std::string& t : titles) t.resize(std::max(width, t.size()), ' ');
    // The padding above also filled the unused entry.
    titles[0].clear();
    return titles;
}

}  // namespace morvane
