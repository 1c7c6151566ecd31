/*
 * Checks that saving a draw keeps the stores of a history in step: the archive by draw index, the
 * ring with its head and wrap count, and the rows of recent draws. An index below the total
 * changes a draw in place, an index equal to the total appends one, and anything beyond is
 * refused. After a save the tests compare single cells with worked positions, ask the consistency
 * check for an empty answer, or lay out a second history from the same archive and compare the
 * two.
 */
#include <gtest/gtest.h>

#include "history/SaveDraw.h"
#include "support/TestHistories.h"

namespace morvane {
namespace {

using testing::MadeUpDraw;
using testing::MadeUpHistory;

// The ring stores only the values of a draw, while the archive and the recent rows store the draw
// itself, hence the two forms in the checks.
const Draw kNew{{1, 2, 3, 4, 5, 6, 7, 47}};

TEST(SaveDraw, ChangingAnOldDrawReplacesItEverywhere) {
    // Draw 141 is ring slot 38 and row 103; draw 39 ring slot 40 and row 1.
    struct Case {
        int index, slot, row;
    };
    // With 143 draws the ring covers draws 39 to 142, so the cases are its oldest draw, its newest
    // and the one before that. The slot is index % 104 + 1, as 141 % 104 + 1 = 38, and the row is
    // index - 38, as 141 - 38 = 103.
    for (const Case c : {Case{141, 38, 103}, Case{39, 40, 1}, Case{142, 39, 104}}) {
        DrawHistory h = InitialHistory();
        const DrawHistory before = h;
        ASSERT_TRUE(SaveDraw(h, c.index, kNew));
        EXPECT_EQ(h.DrawArchive[c.index], kNew);
        EXPECT_EQ(h.DrawRing[c.slot], kNew.values);
        EXPECT_EQ(h.RecentDraws[c.row], kNew);
        EXPECT_EQ(h.TotalDraws, 143);
        EXPECT_EQ(h.RingHead, 39);
        EXPECT_EQ(CheckHistoryConsistent(h), "");
        // Nothing else moved.
        h.DrawArchive[c.index] = before.DrawArchive[c.index];
        // With the one saved entry put back, equal archives show that no other index was touched.
        EXPECT_EQ(h.DrawArchive, before.DrawArchive);
    }
}

TEST(SaveDraw, ADrawOlderThanTheRingChangesOnlyTheArchive) {
    DrawHistory h = InitialHistory();
    const DrawHistory before = h;
    // The ring reaches back to draw 143 - 104 = 39, so draw 0 has neither a slot nor a row to
    // change.
    ASSERT_TRUE(SaveDraw(h, 0, kNew));
    EXPECT_EQ(h.DrawArchive[0], kNew);
    EXPECT_EQ(h.DrawRing, before.DrawRing);
    EXPECT_EQ(h.RecentDraws, before.RecentDraws);
    EXPECT_EQ(CheckHistoryConsistent(h), "");
}

TEST(SaveDraw, ANewDrawIsAppendedAfterTheNewest) {
    DrawHistory h = InitialHistory();
    const DrawHistory before = h;
    ASSERT_TRUE(SaveDraw(h, 143, kNew));
    EXPECT_EQ(h.TotalDraws, 144);
    EXPECT_EQ(h.RingHead, 40);
    EXPECT_EQ(h.RingWraps, 1);
    // The size is asserted first because the next line reads index 143.
    ASSERT_EQ(h.DrawArchive.size(), 144u);
    EXPECT_EQ(h.DrawArchive[143], kNew);
    EXPECT_EQ(h.DrawRing[40], kNew.values);  // over the oldest, draw 39
    EXPECT_EQ(h.RecentDraws[104], kNew);
    // The window moves up by one draw: with 144 draws, row 1 holds draw 144 - 104 = 40.
    EXPECT_EQ(h.RecentDraws[1], before.DrawArchive[40]);
    EXPECT_EQ(h.RecentDraws[105], Draw{});
    EXPECT_EQ(CheckHistoryConsistent(h), "");
}

TEST(SaveDraw, TheHeadWrapsFromSlot104ToSlot1) {
    DrawHistory h = MadeUpHistory(208);  // head 104, one wrap
    ASSERT_EQ(h.RingHead, 104);
    ASSERT_EQ(h.RingWraps, 1);
    // Draw 207 filled slot 104, so draw 208 starts a new round: 208 % 104 + 1 = 1, and the wrap
    // count goes from 1 to 2.
    ASSERT_TRUE(SaveDraw(h, 208, kNew));
    EXPECT_EQ(h.RingHead, 1);
    EXPECT_EQ(h.RingWraps, 2);
    EXPECT_EQ(h.TotalDraws, 209);
    EXPECT_EQ(h.DrawRing[1], kNew.values);
    EXPECT_EQ(h.RecentDraws[104], kNew);
    EXPECT_EQ(CheckHistoryConsistent(h), "");
    // The next one goes into slot 2.
    ASSERT_TRUE(SaveDraw(h, 209, MadeUpDraw(7)));
    EXPECT_EQ(h.RingHead, 2);
    EXPECT_EQ(h.RecentDraws[103], kNew);
    EXPECT_EQ(CheckHistoryConsistent(h), "");
}

TEST(SaveDraw, ManyAppendsMatchAHistoryBuiltFromTheSameArchive) {
    DrawHistory h = InitialHistory();
    // These 257 appends pass indices 208 and 312, where the head returns to slot 1, so the one
    // wrap at the start becomes three.
    for (int i = 143; i < 400; ++i) ASSERT_TRUE(SaveDraw(h, i, MadeUpDraw(i)));
    const DrawHistory rebuilt = HistoryFromArchive(h.DrawArchive);
    EXPECT_EQ(h.DrawRing, rebuilt.DrawRing);
    EXPECT_EQ(h.RecentDraws, rebuilt.RecentDraws);
    EXPECT_EQ(h.RingWraps, 3);
    EXPECT_EQ(CheckHistoryConsistent(h), "");
}

TEST(SaveDraw, TheHistoryStopsAt4679Draws) {
    DrawHistory h = MadeUpHistory(4678);
    ASSERT_TRUE(CanSaveDraw(h, 4678));
    ASSERT_TRUE(SaveDraw(h, 4678, kNew));
    EXPECT_EQ(h.TotalDraws, 4679);
    const DrawHistory full = h;
    EXPECT_FALSE(CanSaveDraw(h, 4679));
    EXPECT_FALSE(SaveDraw(h, 4679, MadeUpDraw(1)));
    EXPECT_EQ(h.DrawArchive, full.DrawArchive);
    EXPECT_EQ(h.TotalDraws, 4679);
    // Old draws can still be changed.
    EXPECT_TRUE(SaveDraw(h, 4600, MadeUpDraw(2)));
    EXPECT_EQ(CheckHistoryConsistent(h), "");
}

TEST(SaveDraw, IndicesOutsideTheHistoryAreRefused) {
    DrawHistory h = InitialHistory();
    EXPECT_FALSE(SaveDraw(h, -1, kNew));
    // Index 143 would append; 144 would leave a gap in the archive.
    EXPECT_FALSE(SaveDraw(h, 144, kNew));
    EXPECT_EQ(h.TotalDraws, 143);
}

}  // namespace
}  // namespace morvane

namespace morvane {
namespace {

// Another game's history grows from no draws, one by one, as a history laid
// out from the same archive is, and up to its own largest size.
TEST(SaveDraw, AnotherGameGrowsFromNoDrawsToItsLargestSize) {
    const Draw six{{4, 8, 15, 16, 23, 42, 7, 0}};
    DrawHistory h = GameHistory(GameId::Lotto649, {});
    for (int i = 0; i < 110; ++i) {
        ASSERT_TRUE(SaveDraw(h, i, six)) << i;
        // Asserting after each save makes a failure name the first size at which the stores part.
        ASSERT_EQ(CheckHistoryConsistent(h), "") << i;
        const DrawHistory rebuilt = GameHistory(GameId::Lotto649, h.DrawArchive);
        ASSERT_EQ(h.RecentDraws, rebuilt.RecentDraws) << i;
        ASSERT_EQ(h.DrawRing, rebuilt.DrawRing) << i;
    }
    struct Case {
        GameId game;
        int total;
        bool canAdd;
    };
    const Case cases[] = {
        {GameId::Super7, kMaxTotalDraws, false},
        {GameId::Max, kMaxTotalDraws, true},
        {GameId::Max, GameOf(GameId::Max).maxDraws - 1, true},
        {GameId::Lotto649, GameOf(GameId::Lotto649).maxDraws, false},
    };
    for (const Case& c : cases) {
        const DrawHistory big = GameHistory(c.game, std::vector<Draw>(static_cast<std::size_t>(c.total)));
        // The index equal to the total asks for an append, which the game's own limit decides. The
        // index below it names an existing draw, which may be changed even in a full history.
        EXPECT_EQ(CanSaveDraw(big, c.total), c.canAdd) << GameOf(c.game).name << " " << c.total;
        EXPECT_TRUE(CanSaveDraw(big, c.total - 1));
    }
}

TEST(SaveDraw, TheFirstDrawOfANewEraMakesItTheGamesShape) {
    // Lotto Max up to 2019-05-10 (draw 502), the last Friday of 1..49.
    std::vector<Draw> archive(503, Draw{{1, 2, 3, 4, 5, 6, 7, 8}});
    // The 503 draws end at index 502, so a save there is a change and a save at 503 is an append.
    DrawHistory h = GameHistory(GameId::Max, archive);
    ASSERT_EQ(h.game.numbers, 49);
    ASSERT_TRUE(SaveDraw(h, 502, Draw{{1, 2, 3, 4, 5, 6, 49, 8}}));  // a change keeps the era
    EXPECT_EQ(h.game.numbers, 49);
    ASSERT_TRUE(SaveDraw(h, 503, Draw{{1, 2, 3, 4, 5, 6, 50, 8}}));  // Tuesday 2019-05-14
    EXPECT_EQ(h.game.numbers, 50);
    EXPECT_EQ(h.game, GameHistory(GameId::Max, h.DrawArchive).game);
}

}  // namespace
}  // namespace morvane
