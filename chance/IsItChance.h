#pragma once
// Is it chance? Each number's count against what a fair draw gives, the
// uniformity of all counts together, and each number's current gap, for a
// history given as plain draws under the rules of its eras.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "chance/PrizeGames.h"

namespace morvane {

inline constexpr int kMostDrawnNumbers = 8;
// The verdict raises an alarm on at most this share of fair histories. It
// rests on three tests (each number's count, the spread of all the counts,
// each number's current gap), so each is held at a third of it (Bonferroni):
// together they cannot raise more.
inline constexpr double kFalseAlarmLevel = 0.05;
inline constexpr int kVerdictTests = 3;
// The level of each test: a number stands out when its adjusted p-value or
// adjusted gap chance falls below it, the spread when its p-value does.
inline constexpr double kStandOutLevel = kFalseAlarmLevel / kVerdictTests;

struct ChanceDraw {
    int era = 0;                                            // index into ChanceInput::eras
    std::array<std::uint8_t, kMostDrawnNumbers> regular{};  // the era's `drawn` numbers
    std::uint8_t bonus = 0;                                 // 0 when the era draws none
};

struct ChanceInput {
    std::vector<DrawRule> eras;
    std::vector<ChanceDraw> draws;  // oldest first
    bool countBonus = false;        // the bonus counts as one more number drawn
    int standIns = 0;               // how many of the draws are stand-ins, not real results
};

struct NumberChance {
    int number = 0;
    int count = 0;
    double expected = 0, deviation = 0;  // the fair draw's mean and standard deviation
    int low = 0, high = 0;               // the fair draw's central 95% range
    double p = 1;                        // two-sided, exact
    double adjusted = 1;                 // for testing every number (Holm)
    bool standsOut = false;              // adjusted below kStandOutLevel
    int gap = 0;                         // draws since it was last drawn; all of them when never
    bool drawn = false;                  // drawn at all in the draws tested
    double gapChance = 1;       // raw: a fair draw leaves this number absent that long or longer
    double gapAdjusted = 1;     // the same for testing every number's gap (Holm)
    bool gapStandsOut = false;  // gapAdjusted below kStandOutLevel
    double numbersThatLong =
        0;  // how many numbers a fair draw leaves that long absent, at any time
};

// Pearson's statistic scaled for drawing without replacement, so that a fair
// draw gives chi-square on numbers - 1 degrees of freedom.
struct Uniformity {
    int draws = 0;
    double statistic = 0;
    int degrees = 0;
    double p = 1;
};

struct ChanceResult {
    int draws = 0;
    std::vector<NumberChance> numbers;  // 1..the largest range
    std::vector<Uniformity> eras;       // one per era, in the order of the input
    Uniformity whole;                   // the eras' statistics added up
    double smallestAdjusted = 1;
    double smallestGapAdjusted = 1;
    int standIns = 0;  // of the draws tested
    // No number's count, the spread, nor any number's gap stands out.
    bool looksFair = true;
    std::string verdict;
};

ChanceResult IsItChance(const ChanceInput& input);

// "0.41", "0.004", "< 0.0001".
std::string PValueText(double p);

}  // namespace morvane
