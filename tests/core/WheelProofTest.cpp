#include <gtest/gtest.h>

#include <vector>

#include "wheels/WheelProof.h"

namespace morvane {
namespace {

// The places of the numbers `wanted` among `numbers`.
Line LineOf(const std::vector<int>& numbers, const std::vector<int>& wanted) {
    Line line = 0;
    for (const int n : wanted)
        for (std::size_t place = 0; place < numbers.size(); ++place)
            if (numbers[place] == n) line |= Bit(static_cast<int>(place));
    return line;
}

// Nine chosen numbers. Worked by hand: A and B leave out the pairs of one of
// 3, 5 with one of 44, 47; C holds those four pairs.
const std::vector<int> kNumbers{3, 5, 8, 13, 21, 34, 40, 44, 47};
const Line kA = LineOf(kNumbers, {3, 5, 8, 13, 21, 34, 40});
const Line kB = LineOf(kNumbers, {8, 13, 21, 34, 40, 44, 47});
const Line kC = LineOf(kNumbers, {3, 5, 8, 13, 21, 44, 47});

const ProofMethod kMethods[] = {ProofMethod::EachSet, ProofMethod::EachLine, ProofMethod::Cheaper};

TEST(ProveWheel, AWheelThatMissesADrawnSetIsRefusedNamingIt) {
    const WheelShape pairs{9, 7, 2, 2};
    for (const ProofMethod method : kMethods) {
        const WheelProof all = ProveWheel(pairs, {kA, kB, kC}, method);
        EXPECT_TRUE(all.Holds());
        EXPECT_EQ(all.drawnSets, 36u);

        const Lines twoLines{kA, kB};
        const WheelProof missing = ProveWheel(pairs, twoLines, method);
        ASSERT_FALSE(missing.Holds());
        // The missed pairs are 3-44, 5-44, 3-47 and 5-47; the first in order is named.
        EXPECT_EQ(missing.missed, LineOf(kNumbers, {3, 44}));
        EXPECT_EQ(ProofProblem(pairs, missing, twoLines, kNumbers), "no line holds 2 of the drawn numbers 3 44");
    }
}

TEST(ProveWheel, AGuaranteeOnMoreDrawnNumbersThanMatches) {
    // Any three of the nine hold two in A or both of 44 and 47, which B holds.
    const WheelShape twoIfThree{9, 7, 2, 3};
    for (const ProofMethod method : kMethods) {
        EXPECT_TRUE(ProveWheel(twoIfThree, {kA, kB}, method).Holds());
        const WheelProof one = ProveWheel(twoIfThree, {kA}, method);
        ASSERT_FALSE(one.Holds());
        EXPECT_EQ(one.missed, LineOf(kNumbers, {3, 44, 47}));
    }
}

TEST(ProveWheel, CountsTheDrawnSetsThatMeetALineInMoreThanTheGuarantee) {
    // Three in A, B or C: 3 * 35 triples, less the 10 in each pairwise common
    // five, plus the one in all three (8 13 21): 76 of the 84.
    const WheelProof proof = ProveWheel({9, 7, 2, 3}, {kA, kB, kC});
    ASSERT_TRUE(proof.Holds());
    EXPECT_EQ(proof.drawnSets, 84u);
    EXPECT_EQ(proof.better, 76u);
    // No line can hold more of the drawn numbers than are drawn.
    EXPECT_EQ(ProveWheel({9, 7, 2, 2}, {kA, kB, kC}).better, 0u);
}

TEST(ProveWheel, ALineOfTheWrongSizeOrOutsideTheNumbersIsRefused) {
    const WheelShape pairs{9, 7, 2, 2};
    const Line six = LineOf(kNumbers, {3, 5, 8, 13, 21, 34});
    const WheelProof shortLine = ProveWheel(pairs, {kA, six, kB, kC});
    ASSERT_FALSE(shortLine.Holds());
    EXPECT_EQ(shortLine.wrongLine, 1u);
    EXPECT_EQ(ProofProblem(pairs, shortLine, {kA, six, kB, kC}, kNumbers),
              "line 2 (3 5 8 13 21 34) is not 7 of the chosen numbers");
    // Place 9 is past the nine numbers.
    EXPECT_EQ(ProveWheel(pairs, {kA, kB, (kC & ~Bit(0)) | Bit(9)}).wrongLine, 2u);
}

TEST(ProveWheel, TheCompleteWheelAndOneLineShort) {
    // All eight lines of seven from eight numbers guarantee 7 if 7; without
    // the line that leaves out the first number, its seven are missed.
    Lines all;
    for (int left = 0; left < 8; ++left) all.push_back(AllPlaces(8) & ~Bit(left));
    const Lines short_(all.begin() + 1, all.end());
    for (const ProofMethod method : kMethods) {
        EXPECT_TRUE(ProveWheel({8, 7, 7, 7}, all, method).Holds());
        EXPECT_EQ(ProveWheel({8, 7, 7, 7}, short_, method).missed, all[0]);
    }
}

}  // namespace
}  // namespace morvane
