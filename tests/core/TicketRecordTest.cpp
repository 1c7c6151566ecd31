// A saved ticket's record: stand-ins never count, and a ticket is checked
// only on the draws of its span.
#include <gtest/gtest.h>

#include "report/TicketRecord.h"
#include "support/GameHistories.h"
#include "support/TestHistories.h"

namespace morvane {
namespace {

using testing::TicketOf;

TEST(TicketRecord, StandInsNeverCountAndAreNamed) {
    const DrawHistory h = InitialHistory();
    ASSERT_EQ(h.Sources[5], Provenance::StandIn);
    ASSERT_EQ(h.Sources[0], Provenance::Published);
    const TicketRecords records(h);
    // The numbers of a stand-in: the built-in draw would be a jackpot, but it is no real result.
    const TicketRecord standIn = records.Of(TicketOf("Stand-in", h.DrawArchive[5]));
    for (const DrawMatch& m : standIn.result.wins) EXPECT_NE(h.Sources[m.draw], Provenance::StandIn) << m.draw;
    EXPECT_EQ(standIn.result.perCategory[static_cast<int>(Prize::Jackpot)], 0);
    ASSERT_TRUE(standIn.result.best);
    EXPECT_NE(h.Sources[standIn.result.best->draw], Provenance::StandIn);
    EXPECT_EQ(standIn.standIns.count, 135);
    EXPECT_EQ(standIn.standIns.runs.front(), (std::pair{3, 38}));
    // A published result counts.
    const TicketRecord published = records.Of(TicketOf("Published", h.DrawArchive[0]));
    EXPECT_EQ(published.result.perCategory[static_cast<int>(Prize::Jackpot)], 1);
    EXPECT_EQ(published.result.best->draw, 0);
    // Within the stand-ins only, there is nothing to count and no best match.
    const TicketRecord onlyStandIns = records.Of(TicketOf("Only", h.DrawArchive[5], "1994-07-01", "1995-03-03"));
    EXPECT_EQ(onlyStandIns.span.first, 3);
    EXPECT_EQ(onlyStandIns.span.last, 38);
    EXPECT_TRUE(onlyStandIns.result.wins.empty());
    EXPECT_FALSE(onlyStandIns.result.best);
}

TEST(TicketRecord, TheSpanIsTheDrawsDatedWithinTheTicketsDates) {
    const DrawHistory h = InitialHistory();
    struct Case {
        std::string from, to;
        int first, last;
    };
    // 1995-01-06 is draw 30; a span starting between draws starts at the next;
    // one after the history's last draw holds none yet.
    const std::vector<Case> cases{{"1995-01-06", "", 30, 142},  {"1995-01-05", "1995-01-13", 30, 31},
                                  {"1995-01-07", "1995-01-12", 31, 30}, {"2026-12-18", "", 1697, 142},
                                  {"1994-06-10", "1994-06-10", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from + ".." + c.to);
        const DrawRange span = TicketSpan(h, TicketOf("T", h.DrawArchive[0], c.from, c.to), {0, h.TotalDraws - 1});
        EXPECT_EQ(span.first, c.first);
        EXPECT_EQ(span.last, c.last);
    }
}

// A record leaves out the draws of an era that did not draw one of its
// numbers; a ticket of the numbers every era draws is checked on them all.
TEST(TicketRecord, TheDrawsOfAnEraWithoutOneOfItsNumbersAreLeftOut) {
    const Game& max = GameOf(GameId::Max);
    const DrawHistory h = testing::FilledHistory(
        GameId::Max, "2019-05-24", testing::GameDraw(max, {30, 31, 32, 33, 34, 35, 36}, 37),
        {{"2015-01-02", testing::GameDraw(max, {1, 2, 3, 4, 5, 40, 41}, 42)}});
    const TicketRecords records(h);
    for (const int last : {50, 49}) {
        const TicketRecord r = records.Of({"Lotto Max", "T", {1, 2, 3, 4, 5, 6, last}, "", "", ""});
        EXPECT_EQ(r.span.last - r.span.first + 1, h.TotalDraws);
        EXPECT_EQ(r.result.leftOut, last == 50 ? 503 : 0) << last;
        EXPECT_EQ(r.result.wins.size(), last == 50 ? 0u : 1u) << last;
    }
}

}  // namespace
}  // namespace morvane
