/*
 * Checks how the flat list of draws in DrawArchive maps onto the 104 slots of DrawRing and the
 * table RecentDraws built from them. Draw i, counted from 0, sits in slot i % 104 + 1; slot 0 is a
 * header whose first byte is the head, the slot of the newest draw. RecentDraws lists the latest
 * 104 draws from row 1, oldest first. The last tests give broken input to ValidateArchive and
 * ParseDrawCsv.
 */
#include <gtest/gtest.h>

#include "history/DrawCsv.h"
#include "history/DrawHistory.h"

namespace morvane {
namespace {

TEST(InitialHistory, HoldsTheShippedDrawsInArchiveAndRing) {
    const DrawHistory h = InitialHistory();
    EXPECT_EQ(h.RingHead, 39);
    EXPECT_EQ(h.RingWraps, 1);
    EXPECT_EQ(h.TotalDraws, 143);
    ASSERT_EQ(h.DrawArchive.size(), 143u);
    struct Row {
        int index;
        std::array<std::uint8_t, 8> numbers;
    };
    // The eighth number is the bonus and stands outside the ascending order, as 36 after 46 in
    // draw 0.
    const Row published[] = {
        {0, {12, 16, 34, 38, 41, 45, 46, 36}},  {1, {3, 16, 18, 23, 24, 39, 47, 26}},
        {2, {5, 21, 27, 30, 31, 36, 44, 41}},   {39, {5, 12, 21, 22, 32, 42, 44, 18}},
        {103, {27, 29, 34, 35, 36, 39, 43, 28}}, {104, {2, 7, 10, 16, 18, 19, 20, 35}},
        {141, {2, 12, 15, 18, 32, 34, 46, 13}}, {142, {8, 9, 16, 20, 30, 39, 43, 42}},
    };
    for (const Row& r : published) {
        SCOPED_TRACE(r.index);
        EXPECT_EQ(h.DrawArchive[r.index], Draw{r.numbers});
        // Of 143 draws the ring keeps the last 104, draws 39 to 142. Draw 103 lands in slot 104,
        // draw 104 in slot 1 and draw 142 in slot 39, the head.
        if (r.index >= 39) {
            EXPECT_EQ(h.DrawRing[r.index % 104 + 1], r.numbers);
        }
    }
    EXPECT_EQ(ValidateArchive(h.DrawArchive), "");
}

TEST(WorkingTable, UnrollsTheRingFromTheSlotAfterTheHead) {
    DrawHistory h = InitialHistory();
    EXPECT_EQ(h.RecentDraws[1], h.DrawArchive[39]);
    EXPECT_EQ(h.RecentDraws[104], h.DrawArchive[142]);
    // Row r is draw 38 + r: row 65 is draw 103 in the last slot and row 66 is draw 104 in the
    // first, the point where the unrolling wraps.
    EXPECT_EQ(h.RecentDraws[65].values, h.DrawRing[104]);
    EXPECT_EQ(h.RecentDraws[66].values, h.DrawRing[1]);
    for (int row = 1; row <= 104; ++row) EXPECT_EQ(h.RecentDraws[row], h.DrawArchive[143 - 105 + row]);
    EXPECT_EQ(h.RecentDraws[105], Draw{});
}

TEST(WorkingTable, HeadAtLastSlotCopiesSlotsInOrder) {
    DrawHistory h;
    for (int slot = 1; slot <= 104; ++slot) h.DrawRing[slot].fill(static_cast<std::uint8_t>(slot));
    // A head of 104 and a zero after it stand for a ring filled exactly once. The oldest draw is
    // then in slot 1, so row and slot numbers agree.
    h.DrawRing[0] = {104, 0, 0, 0, 0, 0, 0, 0};
    h.BuildWorkingTable();
    EXPECT_EQ(h.TotalDraws, 104);
    for (int row = 1; row <= 104; ++row) EXPECT_EQ(h.RecentDraws[row][1], row);
}

TEST(WorkingTable, HeaderBytesThreeToEightPlayNoPart) {
    DrawHistory plain = InitialHistory();
    DrawHistory noisy = plain;
    for (int b = 2; b < 8; ++b) noisy.DrawRing[0][b] = static_cast<std::uint8_t>(0xA5 + b);
    plain.BuildWorkingTable();
    noisy.BuildWorkingTable();
    EXPECT_EQ(noisy.TotalDraws, plain.TotalDraws);
    EXPECT_EQ(noisy.RecentDraws, plain.RecentDraws);
}

TEST(HistoryFromArchive, PlacesEachDrawInSlotIndexMod104PlusOne) {
    const DrawHistory shipped = InitialHistory();
    for (int extra : {0, 65, 66}) {  // 208 draws puts the head on slot 104, 209 wraps it to 1
        std::vector<Draw> archive = shipped.DrawArchive;
        for (int i = 0; i < extra; ++i) archive.push_back(shipped.DrawArchive[i]);
        const DrawHistory h = HistoryFromArchive(archive);
        const int total = static_cast<int>(archive.size());
        SCOPED_TRACE(total);
        EXPECT_EQ(h.TotalDraws, total);
        // The totals split as 143 = 1 * 104 + 39, 208 = 1 * 104 + 104 and 209 = 2 * 104 + 1. The
        // sum alone would also accept 2 * 104 + 0 for 208; the check of the slot under the head
        // rules that out.
        EXPECT_EQ(h.RingWraps * 104 + h.RingHead, total);
        EXPECT_EQ(h.DrawRing[h.RingHead], archive.back().values);
        EXPECT_EQ(h.RecentDraws[104], archive.back());
        EXPECT_EQ(h.RecentDraws[1], archive[total - 104]);
    }
}

TEST(ValidateArchive, NamesWhatMakesAHistoryUnusable) {
    const std::vector<Draw> good = InitialHistory().DrawArchive;
    struct Case {
        const char* what;
        int index;
        std::array<std::uint8_t, 8> numbers;
        const char* reason;
    };
    const Case cases[] = {
        {"zero", 5, {0, 2, 3, 4, 5, 6, 7, 8}, "outside 1..47"},
        {"48", 5, {1, 2, 3, 4, 5, 6, 7, 48}, "outside 1..47"},
        {"descending", 7, {1, 3, 2, 4, 5, 6, 7, 8}, "not strictly ascending"},
        {"repeated", 7, {1, 2, 2, 4, 5, 6, 7, 8}, "not strictly ascending"},
        {"bonus among", 9, {1, 2, 3, 4, 5, 6, 7, 7}, "bonus"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Draw> bad = good;
        // One draw of a good archive is spoiled at a time, so the reason found can only come from
        // it.
        bad[c.index] = Draw{c.numbers};
        EXPECT_NE(ValidateArchive(bad).find(c.reason), std::string::npos) << ValidateArchive(bad);
    }
    // 103 draws are one too few to fill the ring.
    EXPECT_NE(ValidateArchive({good.begin(), good.begin() + 103}), "");
}

TEST(DrawCsv, RejectsAGapInTheDrawIndices) {
    const auto ok = ParseDrawCsv("draw,date,n1,n2,n3,n4,n5,n6,n7,bonus\n0,1994-06-10,1,2,3,4,5,6,7,8\n"
                                 "1,1994-06-17,1,2,3,4,5,6,7,9\n");
    EXPECT_EQ(ok.error, "");
    EXPECT_EQ(ok.draws.size(), 2u);
    // Draw 2 has the right date for its index, two weeks after draw 0, so the missing index 1 is
    // all that is wrong.
    const auto gap = ParseDrawCsv("draw,date,n1,n2,n3,n4,n5,n6,n7,bonus\n0,1994-06-10,1,2,3,4,5,6,7,8\n"
                                  "2,1994-06-24,1,2,3,4,5,6,7,9\n");
    EXPECT_NE(gap.error, "");
}

}  // namespace
}  // namespace morvane
