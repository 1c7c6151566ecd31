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
// The adjusted p-value under which a number stands out.
inline constexpr double kStandOutLevel = 0.05;

struct ChanceDraw {
    int era = 0;                                            // index into ChanceInput::eras
    std::array<std::uint8_t, kMostDrawnNumbers> regular{};  // the era's `drawn` numbers
    std::uint8_t bonus = 0;                                 // 0 when the era draws none
};

struct ChanceInput {
    std::vector<DrawRule> eras;
    std::vector<ChanceDraw> draws;  // oldest first
    bool countBonus = false;        // the bonus counts as one more number drawn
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
    double gapChance = 1;                // a fair draw leaves a number absent that long or longer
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
    std::string verdict;
};

ChanceResult IsItChance(const ChanceInput& input);

// "0.41", "0.004", "< 0.0001".
std::string PValueText(double p);

}  // namespace morvane
