/*
 * Tests how a ticket is judged, from the prize for a count of matches to the reading of ticket
 * lines and date ranges. Small tables fix the prizes on a history in which a single draw stands
 * out. Random tickets then compare the masks with counting number by number, and the three ways of
 * counting bits with one another. Draws are indices from 0, a range includes both its ends, and
 * one whose first lies after its last is empty. The reader is fed the same text in pieces of every
 * size, since its result must not depend on the cuts.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "report/TicketCheck.h"
#include "support/DrawFixtures.h"
#include "support/GameHistories.h"
#include "support/TestHistories.h"

namespace morvane {
namespace {

using testing::MakeDraw;

// The bonus makes a category of its own at six and at three matches; at five it changes nothing,
// and two matches with the bonus win no prize.
TEST(PrizeFor, CategoriesAndTheBonus) {
    struct Case {
        int matches;
        bool bonus;
        Prize prize;
    } cases[] = {
        {7, false, Prize::Jackpot},      {6, true, Prize::SixAndBonus}, {6, false, Prize::Six},
        {5, true, Prize::Five},          {5, false, Prize::Five},       {4, true, Prize::Four},
        {3, true, Prize::ThreeAndBonus}, {3, false, Prize::Three},      {2, true, Prize::None},
        {0, false, Prize::None},
    };
    for (const Case& c : cases) EXPECT_EQ(PrizeFor(c.matches, c.bonus), c.prize) << c.matches << c.bonus;
    EXPECT_STREQ(PrizeName(Prize::SixAndBonus), "6/7 + bonus");
    EXPECT_STREQ(PrizeName(Prize::Three), "3/7 free play");
}

// 104 draws of 40..46 with bonus 47; draw 10 holds 1..7 with bonus 8.
DrawHistory Fixture() {
    std::vector<Draw> archive(104, MakeDraw({40, 41, 42, 43, 44, 45, 46}, 47));
    // This draw shares no number with the others, 1 to 8 against 40 to 47, so a ticket of low
    // numbers can match here and nowhere else.
    archive[10] = MakeDraw({1, 2, 3, 4, 5, 6, 7}, 8);
    return HistoryFromArchive(std::move(archive));
}

// Each ticket keeps some of 1 to 7 and may add the bonus 8. For example 1 2 3 4 8 9 10 has four
// matches and the bonus, which is still plain Four.
TEST(CheckTicket, EachCategoryAgainstOneDraw) {
    const DrawHistory h = Fixture();
    struct Case {
        Ticket ticket;
        Prize prize;
        int matches;
        bool bonus;
    } cases[] = {
        {{1, 2, 3, 4, 5, 6, 7}, Prize::Jackpot, 7, false},
        {{1, 2, 3, 4, 5, 6, 8}, Prize::SixAndBonus, 6, true},
        {{1, 2, 3, 4, 5, 6, 9}, Prize::Six, 6, false},
        {{1, 2, 3, 4, 5, 8, 9}, Prize::Five, 5, true},
        {{1, 2, 3, 4, 8, 9, 10}, Prize::Four, 4, true},
        {{1, 2, 3, 8, 9, 10, 11}, Prize::ThreeAndBonus, 3, true},
        {{1, 2, 3, 9, 10, 11, 12}, Prize::Three, 3, false},
        {{1, 2, 8, 9, 10, 11, 12}, Prize::None, 2, true},
    };
    for (const Case& c : cases) {
        const TicketResult r = CheckTicket(h, c.ticket, 0, 103);
        ASSERT_TRUE(r.best.has_value());
        // The best match is given even when it wins nothing: the last ticket has two matches and
        // the bonus here, and its list of wins is empty.
        EXPECT_EQ(r.best->draw, 10);
        EXPECT_EQ(r.best->matches, c.matches);
        EXPECT_EQ(r.best->bonus, c.bonus);
        EXPECT_EQ(r.best->prize, c.prize);
        if (c.prize == Prize::None) {
            EXPECT_TRUE(r.wins.empty());
            continue;
        }
        ASSERT_EQ(r.wins.size(), 1u) << PrizeName(c.prize);
        EXPECT_EQ(r.wins[0].draw, 10);
        // perCategory is indexed by the value of the prize.
        EXPECT_EQ(r.perCategory[static_cast<int>(c.prize)], 1);
    }
}

TEST(CheckTicket, WinsOnEveryDrawOfTheRangeAndTheEarliestBest) {
    const DrawHistory h = Fixture();
    // The ticket has six of the numbers and the bonus 47 in every draw but 10. The range 5 to 20
    // holds 16 draws, so 15 win, and of these equal matches the earliest is the best.
    const TicketResult r = CheckTicket(h, {40, 41, 42, 43, 44, 45, 47}, 5, 20);
    EXPECT_EQ(r.wins.size(), 15u);  // draws 5..20 but 10
    EXPECT_EQ(r.perCategory[static_cast<int>(Prize::SixAndBonus)], 15);
    EXPECT_EQ(r.best->draw, 5);
    // The one draw in this range has none of the ticket's numbers.
    EXPECT_TRUE(CheckTicket(h, {40, 41, 42, 43, 44, 45, 46}, 10, 10).wins.empty());
    // An empty range has no draw to be best, so best stays unset.
    EXPECT_FALSE(CheckTicket(h, {1, 2, 3, 4, 5, 6, 7}, 11, 10).best.has_value());
}

// The masks against a plain count of each ticket's numbers in each draw.
// With either count of matches, on long ranges and on ranges of a few
// draws, where no draw may match enough to win and the best is any draw.
class MasksAgree : public ::testing::TestWithParam<Popcount> {};

TEST_P(MasksAgree, WithCountingEveryNumber) {
    const DrawHistory h = testing::MadeUpHistory(600);
    const DrawMasks masks(h, StandIns::Counted, GetParam());
    std::mt19937 random(5);
    std::vector<int> all(47);
    for (int n = 1; n <= 47; ++n) all[n - 1] = n;
    // One result serves all rounds, so Check has to clear what the round before left in it.
    TicketResult r;
    int noWin = 0;
    for (int round = 0; round < 300; ++round) {
        std::shuffle(all.begin(), all.end(), random);
        Ticket t;
        std::copy_n(all.begin(), 7, t.begin());
        std::sort(t.begin(), t.end());
        // Every third round takes a short range of one to four draws, such as 6 to 8 in round 6.
        // The others take a long one, such as 0 to 569 in round 100. Both stay within the 600
        // draws.
        const DrawRange range = round % 3 == 0 ? DrawRange{round, round + round % 4}
                                               : DrawRange{round % 50, 599 - round % 70};
        masks.Check(t, range, r);
        noWin += r.wins.empty() ? 1 : 0;
        std::vector<DrawMatch> wins;
        // Starting from -1 matches lets the first draw become the best even when it matches
        // nothing.
        DrawMatch best{-1, -1, false, Prize::None};
        for (int i = range.first; i <= range.last; ++i) {
            const Draw& d = h.DrawArchive[i];
            // In a draw, places 1 to 7 hold the numbers and place 8 the bonus.
            DrawMatch m{i, 0, std::count(t.begin(), t.end(), d[8]) == 1, Prize::None};
            for (int p = 1; p <= 7; ++p) m.matches += static_cast<int>(std::count(t.begin(), t.end(), d[p]));
            m.prize = PrizeFor(m.matches, m.bonus);
            if (m.prize != Prize::None) wins.push_back(m);
            // More matches win; at equal matches the bonus does. The strict comparison keeps the
            // earliest of equal draws, which Check must do as well.
            if (m.matches > best.matches || (m.matches == best.matches && m.bonus && !best.bonus)) best = m;
        }
        ASSERT_EQ(r.wins.size(), wins.size()) << round;
        for (std::size_t w = 0; w < wins.size(); ++w) {
            EXPECT_EQ(r.wins[w].draw, wins[w].draw);
            EXPECT_EQ(r.wins[w].matches, wins[w].matches);
            EXPECT_EQ(r.wins[w].bonus, wins[w].bonus);
            EXPECT_EQ(r.wins[w].prize, wins[w].prize);
        }
        ASSERT_TRUE(r.best.has_value());
        EXPECT_EQ(r.best->draw, best.draw) << round;
        EXPECT_EQ(r.best->matches, best.matches) << round;
        EXPECT_EQ(r.best->bonus, best.bonus) << round;
        // Each win belongs to one category, so the categories together must add up to the number
        // of wins.
        int counted = 0;
        for (int c : r.perCategory) counted += c;
        EXPECT_EQ(counted, static_cast<int>(wins.size()));
    }
    // Without this the test could pass although the short ranges, 100 of the 300 rounds, never led
    // to a ticket without a win.
    EXPECT_GT(noWin, 50) << "the short ranges check tickets that win nothing";
}

// Runs the test once for each count. Where the processor has no popcount of its own, the Hardware
// run falls back to the portable one, as CountsWithThePopcountAskedFor shows, and still has to
// agree.
INSTANTIATE_TEST_SUITE_P(EveryCount, MasksAgree,
                         ::testing::Values(Popcount::Vector, Popcount::Hardware, Popcount::Portable),
                         [](const auto& info) {
                             // This becomes the last part of the test's name, so it has to be
                             // unique among the three and made of letters and digits.
                             return info.param == Popcount::Vector     ? "Vector"
                                    : info.param == Popcount::Hardware ? "Hardware"
                                                                       : "Portable";
                         });

// The three counts agree on every game's whole life, a Lotto Max ticket
// holding 50 among them, which its early draws leave out.
TEST(DrawMasks, EveryCountGivesOneResultOnEveryGame) {
    for (const GameId id : {GameId::Super7, GameId::Max, GameId::Lotto649}) {
        const DrawHistory h = testing::WholeLifeHistory(id);
        const Game& game = GameOf(id);
        const DrawMasks vector(h, StandIns::Counted, Popcount::Vector);
        const DrawMasks hardware(h, StandIns::Counted, Popcount::Hardware);
        const DrawMasks portable(h, StandIns::Counted, Popcount::Portable);
        // Each game gets its own seed, so its tickets can be repeated by themselves.
        std::mt19937 random(static_cast<unsigned>(id) + 3);
        std::vector<int> all(static_cast<std::size_t>(game.MostNumbers()));
        for (int n = 1; n <= game.MostNumbers(); ++n) all[n - 1] = n;
        TicketResult a, b, v;
        int leftOut = 0;
        for (int round = 0; round < 60; ++round) {
            std::shuffle(all.begin(), all.end(), random);
            // Zeroed first, because a game may draw fewer numbers than a ticket has places: Lotto
            // 6/49 draws six of seven.
            Ticket t{};
            std::copy_n(all.begin(), game.drawn, t.begin());
            // Sorts just the numbers in use; sorting the whole ticket would bring an unused
            // place's zero to the front.
            std::sort(t.begin(), t.begin() + game.drawn);
            const DrawRange range{0, h.TotalDraws - 1};
            // The portable result is the reference: the other two are compared with it, not with
            // each other.
            hardware.Check(t, range, a);
            portable.Check(t, range, b);
            vector.Check(t, range, v);
            ASSERT_EQ(v.wins.size(), b.wins.size()) << game.name << " " << round;
            for (std::size_t w = 0; w < v.wins.size(); ++w) {
                EXPECT_EQ(v.wins[w].draw, b.wins[w].draw);
                EXPECT_EQ(v.wins[w].matches, b.wins[w].matches);
                EXPECT_EQ(v.wins[w].bonus, b.wins[w].bonus);
            }
            ASSERT_TRUE(v.best && b.best);
            EXPECT_EQ(v.best->draw, b.best->draw);
            // Counts the tickets for which some draws were left out, so that the check after the
            // loop can tell whether that case came up at all.
            leftOut += a.leftOut > 0 ? 1 : 0;
            ASSERT_EQ(a.wins.size(), b.wins.size()) << game.name << " " << round;
            for (std::size_t w = 0; w < a.wins.size(); ++w) {
                EXPECT_EQ(a.wins[w].draw, b.wins[w].draw);
                EXPECT_EQ(a.wins[w].matches, b.wins[w].matches);
                EXPECT_EQ(a.wins[w].bonus, b.wins[w].bonus);
                EXPECT_EQ(a.wins[w].prize, b.wins[w].prize);
            }
            EXPECT_EQ(a.perCategory, b.perCategory);
            ASSERT_TRUE(a.best && b.best);
            EXPECT_EQ(a.best->draw, b.best->draw);
            EXPECT_EQ(a.best->matches, b.best->matches);
            EXPECT_EQ(a.leftOut, b.leftOut);
            EXPECT_FALSE(a.wins.empty()) << "a whole life wins something";
        }
        if (id == GameId::Max) EXPECT_GT(leftOut, 0) << "some tickets hold 50";
    }
}

// The portable count is the one asked for; the processor's only where it has one.
TEST(DrawMasks, CountsWithThePopcountAskedFor) {
    const DrawHistory h = testing::MadeUpHistory(200);
    EXPECT_EQ(DrawMasks(h, StandIns::Counted, Popcount::Portable).popcount(), Popcount::Portable);
    // The expected count is asked of the processor, so the test holds on machines with and without
    // the instruction.
    EXPECT_EQ(DrawMasks(h, StandIns::Counted, Popcount::Hardware).popcount(),
              HardwarePopcount() ? Popcount::Hardware : Popcount::Portable);
    // With no count named, the vector one is taken first, then the processor's, then the portable
    // one.
    EXPECT_EQ(DrawMasks(h).popcount(), VectorPopcount()     ? Popcount::Vector
                                       : HardwarePopcount() ? Popcount::Hardware
                                                            : Popcount::Portable);
#if defined(__x86_64__)
    // The builtin's question is particular to x86, so other processors skip this comparison; it
    // returns an int, hence the != 0.
    EXPECT_EQ(HardwarePopcount(), __builtin_cpu_supports("popcnt") != 0);
#endif
}

// Blanks, tabs and commas all separate numbers, and blanks at either end do no harm. The messages
// quote the offending word as it was typed.
TEST(ParseTicket, GoodAndBadLines) {
    struct Case {
        const char* line;
        const char* error;  // empty when the line is a ticket
    } cases[] = {
        {"7 6 5 4 3 2 1", ""},
        {" 1,2, 3\t4 5 6 47 ", ""},
        {"1 2 3 4 5 6", "a ticket has seven numbers, not 6"},
        {"1 2 3 4 5 6 7 8", "a ticket has seven numbers, not 8"},
        {"0 2 3 4 5 6 7", "'0' is not a number from 1 to 47"},
        {"1 2 3 4 5 6 48", "'48' is not a number from 1 to 47"},
        {"1 2 3 4 5 6 x", "'x' is not a number from 1 to 47"},
        {"1 2 3 4 5 6 6", "6 stands twice; the seven numbers must differ"},
    };
    for (const Case& c : cases) {
        const Checked<Ticket> t = ParseTicketLine(c.line, GameOf(GameId::Super7));
        EXPECT_EQ(t.error(), c.error) << c.line;
        // An empty message and a ticket go together: the result holds a ticket exactly when no
        // error is expected.
        EXPECT_EQ(static_cast<bool>(t), *c.error == '\0') << c.line;
    }
    // The numbers come back in ascending order whatever order they were typed in.
    EXPECT_EQ(*ParseTicketLine("7 6 5 4 3 2 1", GameOf(GameId::Super7)), (Ticket{1, 2, 3, 4, 5, 6, 7}));
}

TEST(ParseTicketLines, SkipsBlanksAndCommentsAndNamesTheBadLine) {
    const Checked<std::vector<Ticket>> tickets =
        ParseTicketLines("# mine\n1 2 3 4 5 6 7\n\n  \n8 9 10 11 12 13 14\n", GameOf(GameId::Super7));
    EXPECT_EQ(tickets.error(), "");
    ASSERT_TRUE(tickets);
    ASSERT_EQ(tickets->size(), 2u);
    EXPECT_EQ((*tickets)[1][0], 8);
    const Checked<std::vector<Ticket>> bad = ParseTicketLines("1 2 3 4 5 6 7\n\n1 2 3\n", GameOf(GameId::Super7));
    EXPECT_FALSE(bad);
    EXPECT_EQ(bad.error(), "line 3: a ticket has seven numbers, not 3");
}

// Input arrives in pieces cut anywhere: the tickets and the line a problem
// is on are the same as when it comes whole.
TEST(TicketLineReader, PiecesCutAnywhereReadAsTheWhole) {
    // Mixes both kinds of line break, commas, leading blanks and a last line without a break.
    const std::string text = "# mine\r\n1 2 3 4 5 6 7\r\n\n8,9,10,11,12,13,14\n\n  15 16 17 18 19 20 21";
    // The cut is the size of the pieces, from single bytes up to the whole text, so each line
    // break, "\r\n" included, is split somewhere.
    for (std::size_t cut = 1; cut <= text.size(); ++cut) {
        TicketLineReader reader(GameOf(GameId::Super7));
        std::vector<Ticket> tickets;
        for (std::size_t at = 0; at < text.size(); at += cut)
            ASSERT_TRUE(reader.Feed(std::string_view(text).substr(at, cut), tickets)) << cut;
        // The last line has no break, so Feed cannot know that it is complete; Finish has to
        // deliver the third ticket.
        ASSERT_TRUE(reader.Finish(tickets)) << reader.Error();
        ASSERT_EQ(tickets.size(), 3u) << cut;
        EXPECT_EQ(tickets[1][6], 14);
        EXPECT_EQ(tickets[2][0], 15);
    }
    const std::string bad = "1 2 3 4 5 6 7\n\n1 2 3 4 5 6 0\n8 9 10 11 12 13 14\n";
    for (std::size_t cut = 1; cut <= bad.size(); ++cut) {
        TicketLineReader reader(GameOf(GameId::Super7));
        std::vector<Ticket> tickets;
        bool good = true;
        for (std::size_t at = 0; good && at < bad.size(); at += cut)
            good = reader.Feed(std::string_view(bad).substr(at, cut), tickets);
        // Finish is called only if no piece was refused.
        EXPECT_FALSE(good && reader.Finish(tickets)) << cut;
        EXPECT_EQ(reader.Error(), "line 3: '0' is not a number from 1 to 47") << cut;
        EXPECT_EQ(tickets.size(), 1u) << cut;
    }
}

// A line without an end cannot make the reader hold more and more.
TEST(TicketLineReader, RefusesALineLongerThanATicketCanBe) {
    // One blank too many. A blank line of ordinary length is skipped, so it is the length alone
    // that gets this one refused.
    const std::string blanks(TicketLineReader::kLongestTicketLine + 1, ' ');
    for (const std::string& piece : {blanks, blanks + "\n"}) {
        TicketLineReader reader(GameOf(GameId::Super7));
        std::vector<Ticket> tickets;
        ASSERT_TRUE(reader.Feed("1 2 3 4 5 6 7\n", tickets));
        bool good = true;
        // Fed one character at a time, so no single piece is too long: the reader has to add up
        // the length across calls. Feed itself must refuse, as Finish is not called.
        for (char c : piece) good = good && reader.Feed(std::string_view(&c, 1), tickets);
        EXPECT_FALSE(good);
        EXPECT_EQ(reader.Error(), "line 2 is longer than a ticket can be");
    }
}

TEST(DrawsBetween, DatesToDraws) {
    // The draws are a week apart. From 1994-06-11 the next draw is that of 06-17, index 1, and
    // 07-22 lies six weeks after the first, index 6.
    const DrawHistory h = Fixture();  // 1994-06-10 .. 1996-05-31
    // A date left out leaves that end of the range open. The 0 and -1 beside an error are not
    // compared.
    struct Case {
        std::optional<std::string> from, to;
        int first, last;
        const char* error;
    } cases[] = {
        {{}, {}, 0, 103, ""},
        {"1994-06-11", "1994-07-22", 1, 6, ""},
        {"1994-06-17", "1994-06-17", 1, 1, ""},
        {"1996-06-01", {}, 104, 103, ""},
        {"1994-07-22", "1994-06-10", 0, -1, "--from 1994-07-22 lies after --to 1994-06-10"},
        {"1994-02-30", {}, 0, -1, "--from takes a date as YYYY-MM-DD, not '1994-02-30'"},
        {{}, "tomorrow", 0, -1, "--to takes a date as YYYY-MM-DD, not 'tomorrow'"},
    };
    // A start after the last draw is no error: 1996-06-01 gives 104 to 103, an empty range. A
    // start after the end is refused, and so is 1994-02-30, which has the right form but is no
    // date.
    for (const Case& c : cases) {
        const Checked<DrawRange> r = DrawsBetween(h, c.from, c.to);
        EXPECT_EQ(r.error(), c.error);
        EXPECT_EQ(static_cast<bool>(r), *c.error == '\0');
        // A refused case holds no range to read.
        if (!r) continue;
        EXPECT_EQ(r->first, c.first) << c.from.value_or("-");
        EXPECT_EQ(r->last, c.last) << c.from.value_or("-");
    }
}

}  // namespace
}  // namespace morvane
