#pragma once
#include <array>
#include <string>

namespace morvane {

// Rows of the working table that each period covers: period p runs from
// PeriodFirstRow[p] to row 104. Entry 6 lies one past the last row.
inline constexpr std::array<int, 7> PeriodFirstRow{0, 1, 53, 79, 92, 99, 105};
inline constexpr std::array<int, 6> PeriodLength{0, 104, 52, 26, 13, 6};
inline constexpr std::array<int, 6> PeriodHalfLength{0, 52, 26, 13, 6, 3};

// The weeks each period 1..5 reaches back from the newest draw: for a game of
// one draw a week, the lengths above.
inline constexpr std::array<int, 6> PeriodWeeks{0, 104, 52, 26, 13, 6};

// The names of periods 1..5 on the charts.
inline constexpr std::array<const char*, 6> PeriodName{"",       "Past 2 Years",  "Past Year",
                                                       "Past 6 Months", "Past 3 Months", "Past 6 Weeks"};

// The chart label of period p when it holds `draws` draws: "Past 2 Years -
// 104 Draws" for a game of one draw a week, "Past Year - 104 Draws" for two.
inline std::string PeriodChartLabelOf(int p, int draws) {
    return std::string(PeriodName[p]) + " - " + std::to_string(draws) + " Draws";
}

}  // namespace morvane
