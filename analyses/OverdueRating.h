#pragma once
#include <array>
#include <span>

#include "history/DrawHistory.h"

namespace morvane {

// The rating runs from 0 (hottest) to 10 in whole steps: the spread of scores
// is divided into at most kRatingSteps steps, a whole number of steps per
// unit of score, and each number's rating is rounded down to a multiple of
// kRatingGrain steps; kStepsPerRating steps make one point of the rating.
inline constexpr int kRatingSteps = 331;
inline constexpr int kRatingGrain = 4;
inline constexpr int kStepsPerRating = 33;

// The 0..10 rating of every number, from its weighted recent frequencies.
struct OverdueResult {
    std::array<double, kMostNumbers + 1> score{};  // after the shift: the hottest number has 0; index 0 unused
    double range = 0;                              // highest score minus lowest
    int stepsPerScore = 1;                         // rating steps per unit of score
    std::array<int, kMostNumbers + 1> steps{};     // each rating in steps, multiples of kRatingGrain
};

// The rating on the 0..10 scale.
inline double RatingOf(int steps) { return steps / static_cast<double>(kStepsPerRating); }

// `draws` are the draws of period 1, oldest first; period p is the newest
// lengths[p] of them. Sub-period k (1..5) runs from the first draw of period
// k to the draw before the first of period k + 1, weighted k and divided by
// half the length of period k (rounded down); a sub-period of period 1 or
// no draws weighs nothing.
OverdueResult ComputeOverdue(std::span<const Draw> draws, const std::array<int, 6>& lengths,
                             const GameShape& game, BonusMode mode);
// The same for rows 1..104 of the working table and the periods of 104, 52, 26, 13 and 6 draws.
OverdueResult ComputeOverdue(const std::array<Draw, kBlankRow + 1>& rows, const GameShape& game,
                             BonusMode mode);

}  // namespace morvane
