// The odds and the chance test as `report` lays them out from the history.
#include <gtest/gtest.h>

#include <numeric>

#include "report/ChanceOfHistory.h"
#include "report/ReportTables.h"
#include "support/DrawFixtures.h"

namespace morvane {
namespace {

TEST(PeriodFirstDraw, TheLastDrawsOfEachPeriod) {
    const DrawHistory h = InitialHistory();  // 143 draws
    const struct {
        int period, first;
    } cases[] = {{1, 39}, {2, 91}, {3, 117}, {4, 130}, {5, 137}, {6, 0}};
    for (const auto& c : cases) EXPECT_EQ(PeriodFirstDraw(h, c.period), c.first) << c.period;
    const DrawHistory least = HistoryFromArchive(testing::CyclicArchive(104));
    EXPECT_EQ(PeriodFirstDraw(least, 1), 0);
    EXPECT_EQ(PeriodFirstDraw(least, 2), 52);
}

TEST(ChanceInputOf, TheRegularNumbersAndTheBonusOfEachDraw) {
    std::vector<Draw> archive = testing::CyclicArchive(104);
    archive.back() = testing::MakeDraw({10, 11, 12, 13, 14, 15, 16}, 47);
    const DrawHistory h = HistoryFromArchive(archive);
    const ChanceInput in = ChanceInputOf(h, 103, BonusMode::Included);
    ASSERT_EQ(in.eras.size(), 1u);
    EXPECT_EQ(in.eras[0], (DrawRule{47, 7, true}));
    EXPECT_TRUE(in.countBonus);
    ASSERT_EQ(in.draws.size(), 1u);
    EXPECT_EQ(in.draws[0].regular[0], 10);
    EXPECT_EQ(in.draws[0].regular[6], 16);
    EXPECT_EQ(in.draws[0].bonus, 47);
    EXPECT_FALSE(ChanceInputOf(h, 0, BonusMode::Excluded).countBonus);
    EXPECT_EQ(ChanceInputOf(h, 0, BonusMode::Excluded).draws.size(), 104u);
}

TEST(ChanceTable, CountsOfThePeriodWithAndWithoutTheBonus) {
    const DrawHistory h = InitialHistory();
    const struct {
        BonusMode mode;
        int period, draws, perDraw;
        const char* from;
    } cases[] = {{BonusMode::Excluded, 6, 143, 7, "1994-06-10"},
                 {BonusMode::Included, 6, 143, 8, "1994-06-10"},
                 {BonusMode::Excluded, 2, 52, 7, "1996-03-08"}};
    for (const auto& c : cases) {
        const ReportTable t = ChanceTable(h, {c.mode, c.period, 1, 0});
        EXPECT_EQ(t.Field("draws"), Cell(c.draws));
        EXPECT_EQ(t.Field("from"), Cell(c.from));
        EXPECT_EQ(t.Field("to"), Cell("1997-02-28"));
        ASSERT_EQ(t.rows.size(), 47u);
        long long total = 0;
        for (std::size_t r = 0; r < t.rows.size(); ++r) {
            total += std::get<long long>(t.At(r, "count").value);
            EXPECT_NEAR(std::get<double>(t.At(r, "expected").value), c.draws * c.perDraw / 47.0,
                        1e-9);
        }
        EXPECT_EQ(total, c.draws * c.perDraw);
        EXPECT_EQ(std::get<std::string>(t.Field("verdict").value)
                      .rfind("These " + std::to_string(c.draws), 0),
                  0u);
    }
}

TEST(OddsTable, TheGameAndEraOfTheSettings) {
    const DrawHistory h = InitialHistory();
    const struct {
        int game, era;
        const char* from;
        std::size_t categories;
        const char* top;
    } cases[] = {{0, -1, "1994-06-10", 7, "1 in 62,891,499"},
                 {1, 0, "2009-09-25", 7, "1 in 85,900,584"},
                 {1, -1, "2019-05-14", 9, "1 in 99,884,400"},
                 {2, 0, "1982-06-12", 5, "1 in 13,983,816"},
                 {2, 1, "2004-06-02", 6, "1 in 13,983,816"},
                 {2, -1, "2013-09-18", 7, "1 in 13,983,816"}};
    for (const auto& c : cases) {
        const ReportTable t = OddsTable(h, {.game = c.game, .era = c.era});
        EXPECT_EQ(t.Field("era_from"), Cell(c.from));
        ASSERT_EQ(t.rows.size(), c.categories) << c.from;
        EXPECT_EQ(t.At(0, "odds"), Cell(c.top));
    }
    const ReportTable max = OddsTable(h, {.game = 1});
    EXPECT_EQ(max.At(0, "play_odds"), Cell("1 in 33,294,800"));
    EXPECT_EQ(max.At(3, "category"), Cell("5/7 + bonus"));
    EXPECT_EQ(max.At(4, "bonus"), Cell("not held"));
}

}  // namespace
}  // namespace morvane
