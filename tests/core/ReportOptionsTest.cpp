/*
 * Feeds report requests, made of text options as a user would type them, to ChooseReport and
 * checks what comes back: either an analysis with its settings filled in, or a null info with a
 * message. The tests then narrow to the parts that choice rests on: the number range taken from
 * the game's shape, the parsing of a number, and the table of analyses that names are looked up
 * in. The last test sets ReportUsageError, which gets only the request and the game, beside
 * ChooseReport, which also gets a shape and a draw count. The tests share no state beyond
 * constants, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "history/DrawHistory.h"
#include "report/AnalysisReports.h"
#include "report/ReportOptions.h"
#include "support/EarlyUsage.h"
#include "support/NamedModes.h"

namespace morvane {
namespace {

// Draws are a week apart and indexed from 0, so the last one, 142 weeks after the first, has index
// kTotal - 1 = 142.
constexpr int kTotal = 143;  // the built-in history: 1994-06-10 .. 1997-02-28
constexpr BonusMode kIn = BonusMode::Included;
constexpr BonusMode kEx = BonusMode::Excluded;

TEST(ChooseReport, AcceptedSettings) {
    struct Case {
        // Filled by position: analysis, bonus, period, number, date, then game. An empty {} is an
        // option not given, which differs from an empty text.
        ReportRequest request;
        // Filled by position too: bonus mode, period, number, draw, game, era. Periods count from
        // 1 in the order 2y, 1y, 6m, 3m, 6w, all, so "6w" is 5. The draw is an index, so
        // 1994-06-17, the second Friday, is 1. Games count from 0 as super7, max, 649. Era -1
        // means no date was given; otherwise eras count from the oldest, so for max 2019-05-10
        // gives 0 and 2019-05-14 gives 1. Members left out of a row keep the defaults of
        // ReportSettings.
        ReportSettings expected;
    } cases[] = {
        {{"frequency", {}, {}, {}, {}}, {kIn, 1, 1, 0}},
        {{"frequency", "excluded", "1y", {}, {}}, {kEx, 2, 1, 0}},
        {{"conjunction", {}, "6w", "47", {}}, {kIn, 5, 47, 0}},
        {{"skipping", "included", "all", "12", {}}, {kIn, 6, 12, 0}},
        {{"regression", {}, {}, "1", {}}, {kIn, 1, 1, 0}},
        {{"chart", {}, {}, {}, {}}, {kIn, 1, 1, kTotal - 1}},
        {{"chart", {}, {}, {}, "1994-06-17"}, {kIn, 1, 1, 1}},
        {{"trend", {}, {}, "5", {}}, {kIn, 1, 5, 0}},
        {{"trend", {}, {}, {}, "1997-02-28"}, {kIn, 1, 1, kTotal - 1}},
        {{"history", {}, {}, {}, {}}, {kIn, 1, 1, 0}},
        // The odds of the latest era of Lotto Super 7 unless a game and a day say otherwise.
        {{"odds", {}, {}, {}, {}}, {kIn, 1, 1, 0, 0, -1}},
        {{"odds", {}, {}, {}, {}, "max"}, {kIn, 1, 1, 0, 1, -1}},
        {{"odds", {}, {}, {}, "2019-05-10", "max"}, {kIn, 1, 1, 0, 1, 0}},
        {{"odds", {}, {}, {}, "2019-05-14", "max"}, {kIn, 1, 1, 0, 1, 1}},
        {{"odds", {}, {}, {}, "1982-06-12", "649"}, {kIn, 1, 1, 0, 2, 0}},
        {{"odds", {}, {}, {}, "2009-09-18", "super7"}, {kIn, 1, 1, 0, 0, 0}},
        // The chance test reads every draw without the bonus unless told otherwise.
        {{"chance", {}, {}, {}, {}}, {kEx, 6, 1, 0}},
        {{"chance", "included", "1y", {}, {}, "super7"}, {kIn, 2, 1, 0}},
        // An analysis of draws takes the game of the draws given.
        {{"frequency", {}, {}, {}, {}, "super7"}, {kIn, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        // The choice is made without a history: the shape bounds the numbers, the total bounds the
        // draw index and the game id tells whose draws they are.
        const ReportChoice choice = ChooseReport(c.request, kLottoSuper7, kTotal, GameId::Super7);
        // Must be an ASSERT, since the next line dereferences info; a refused request ends the
        // test here with its message.
        ASSERT_NE(choice.info, nullptr) << c.request.analysis << ": " << choice.error;
        EXPECT_EQ(choice.info->name, c.request.analysis);
        // All six settings are compared, including those the request left out, so a changed
        // default fails as surely as a misread option.
        const ReportSettings& s = choice.settings;
        EXPECT_EQ(s.bonusMode, c.expected.bonusMode) << c.request.analysis;
        EXPECT_EQ(s.period, c.expected.period) << c.request.analysis;
        EXPECT_EQ(s.number, c.expected.number) << c.request.analysis;
        EXPECT_EQ(s.draw, c.expected.draw) << c.request.analysis;
        EXPECT_EQ(s.game, c.expected.game) << c.request.analysis;
        EXPECT_EQ(s.era, c.expected.era) << c.request.analysis;
    }
}

TEST(ChooseReport, UsageErrorsSayWhatIsAccepted) {
    struct Case {
        ReportRequest request;
        // A fragment of the expected message, long enough to tell which rule refused the request.
        // The dates each break a different one: 1994-06-11 is a Saturday, 1997-03-07 is the Friday
        // after the last draw, 1994-6-10 is a real draw day without its zero, and 2019-02-30 is in
        // no calendar.
        const char* message;
    } cases[] = {
        {{"frequencies", {}, {}, {}, {}}, "unknown analysis 'frequencies'; one of: frequency, regression,"},
        {{"regression", {}, "1y", {}, {}},
         "regression has no --period; it accepts --bonus included|excluded, --number 1..47"},
        {{"frequency", {}, "all", {}, {}}, "frequency takes --period 2y|1y|6m|3m|6w, not 'all'"},
        {{"skipping", {}, "2Y", {}, {}}, "skipping takes --period 2y|1y|6m|3m|6w|all, not '2Y'"},
        {{"overdue", {}, {}, "3", {}}, "overdue has no --number; it accepts --bonus included|excluded"},
        {{"history", "included", {}, {}, {}}, "history has no --bonus; it accepts no options"},
        {{"frequency", "yes", {}, {}, {}}, "--bonus takes included or excluded, not 'yes'"},
        {{"trend", {}, {}, "0", {}}, "--number takes 1..47, not '0'"},
        {{"trend", {}, {}, "48", {}}, "--number takes 1..47, not '48'"},
        {{"trend", {}, {}, "7x", {}}, "--number takes 1..47, not '7x'"},
        {{"chart", {}, {}, {}, "1994-06-11"}, "(a Friday from 1994-06-10 to 1997-02-28), not '1994-06-11'"},
        {{"chart", {}, {}, {}, "1997-03-07"}, "not '1997-03-07'"},
        {{"chart", {}, {}, {}, "1994-6-10"}, "not '1994-6-10'"},
        {{"frequency", {}, {}, {}, "1994-06-10"}, "frequency has no --date"},
        {{"odds", {}, {}, {}, {}, "lotto"}, "--game takes super7|max|649, not 'lotto'"},
        {{"odds", {}, {}, {}, "2009-09-24", "max"},
         "--date takes a day of Lotto Max as YYYY-MM-DD (from 2009-09-25), not '2009-09-24'"},
        {{"odds", {}, {}, {}, "2009-09-25"},
         "--date takes a day of Lotto Super 7 as YYYY-MM-DD (from 1994-06-10 to 2009-09-18), not '2009-09-25'"},
        {{"odds", {}, {}, {}, "2019-02-30", "max"}, "not '2019-02-30'"},
        {{"odds", "included", {}, {}, {}}, "odds has no --bonus; it accepts --date YYYY-MM-DD (the era's date), "
                                             "--game super7|max|649"},
        // The history given is Lotto Super 7's: an analysis of draws reads those alone.
        {{"chance", {}, {}, {}, {}, "649"},
         "chance reads the draws of Lotto Super 7, which the history given holds, not those of Lotto 6/49"},
        {{"frequency", {}, {}, {}, {}, "max"},
         "frequency reads the draws of Lotto Super 7, which the history given holds, not those of Lotto Max"},
        {{"chance", {}, {}, "3", {}}, "chance has no --number"},
        {{"chance", {}, {}, {}, "1994-06-10"}, "chance has no --date"},
    };
    for (const Case& c : cases) {
        const ReportChoice choice = ChooseReport(c.request, kLottoSuper7, kTotal, GameId::Super7);
        // A null info is how a refusal is told apart from a choice, so callers must test it before
        // they use the settings.
        EXPECT_EQ(choice.info, nullptr) << c.message;
        EXPECT_NE(choice.error.find(c.message), std::string::npos) << choice.error;
    }
}

// A game of 49 numbers, as the next games have.
constexpr GameShape kFortyNine{.numbers = 49, .drawn = 6, .bonus = 1};

TEST(ChooseReport, TheNumbersRunOverTheGame) {
    // The game id stays Super7 while the shape changes, which shows that the upper bound comes
    // from the shape: 49 passes here and is refused below with the shape of 47 numbers.
    const ReportChoice top = ChooseReport({"trend", {}, {}, "49", {}}, kFortyNine, kTotal, GameId::Super7);
    ASSERT_NE(top.info, nullptr) << top.error;
    EXPECT_EQ(top.settings.number, 49);
    EXPECT_EQ(ChooseReport({"trend", {}, {}, "49", {}}, kLottoSuper7, kTotal, GameId::Super7).error,
              "--number takes 1..47, not '49'");
    EXPECT_EQ(ChooseReport({"trend", {}, {}, "50", {}}, kFortyNine, kTotal, GameId::Super7).error,
              "--number takes 1..49, not '50'");
    // The list of accepted options must quote the same range as the check, or a user would be told
    // of numbers that are then refused.
    EXPECT_EQ(AcceptedOptions(*FindAnalysis("regression"), kFortyNine),
              "--bonus included|excluded, --number 1..49");
}

TEST(ParseNumber, AWholeDecimalNumberOfTheGame) {
    const struct {
        const char* text;
        int numbers;
        // Empty when the text is refused. A leading zero is fine, so "05" gives 5, but a sign, a
        // space or a trailing letter refuses the whole text, and "48" passes only where the game
        // has 49 numbers.
        std::optional<int> n;
    } cases[] = {
        {"1", 47, 1},   {"47", 47, 47}, {"05", 47, 5},  {"48", 49, 48},
        {"48", 47, {}}, {"0", 47, {}},  {"-3", 47, {}}, {"", 47, {}},
        {"+5", 47, {}}, {" 5", 47, {}}, {"5 ", 47, {}}, {"5x", 47, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseNumber(c.text, c.numbers), c.n) << "'" << c.text << "' of " << c.numbers;
}

// The analyses' table: one row a name, each working out its own analysis.
TEST(ReportAnalyses, EachRowIsFoundByItsNameAndMakesItsOwnTable) {
    const DrawHistory h = InitialHistory();
    std::string names;
    for (const AnalysisInfo& a : ReportAnalyses()) {
        SCOPED_TRACE(a.name);
        // Compares addresses, not contents: the lookup has to return the row of this very table,
        // so the table must not be rebuilt or copied between calls.
        EXPECT_EQ(FindAnalysis(a.name), &a);
        // The table is made twice, once through the name and once through the row's own function,
        // so a row paired with another analysis's function is caught by the name in its result.
        EXPECT_EQ(MakeReport(h, a.name, ReportSettings{}).analysis, a.name);
        EXPECT_EQ(a.make(h, ReportSettings{}).analysis, a.name);
        // Joined in table order with no leading comma, to match AnalysisNames exactly; reordering
        // the rows reorders the names that users see.
        names += (names.empty() ? "" : ", ") + std::string(a.name);
    }
    // Adding an analysis means raising this count.
    EXPECT_EQ(ReportAnalyses().size(), 11u);
    EXPECT_EQ(AnalysisNames(), names);
    // Names are matched with their case.
    EXPECT_EQ(FindAnalysis("Frequency"), nullptr);
}

}  // namespace
}  // namespace morvane

namespace morvane {
namespace {

// A usage error is told without the history, in the words the whole check
// uses for the game as it is played now; a number or date is left to the
// history, which alone can refuse it.
TEST(ReportUsageError, TellsUsageErrorsAsTheWholeCheckDoesAndLeavesValuesToTheHistory) {
    struct Case {
        ReportRequest request;
        GameId game;
        bool usage;  // a usage error, whatever the history holds
    } cases[] = {
        {{"frequency", {}, "9y", {}, {}}, GameId::Max, true},
        {{"frequency", {}, {}, "3", {}}, GameId::Max, true},
        {{"frequency", "maybe", {}, {}, {}}, GameId::Lotto649, true},
        {{"chart", {}, "1y", {}, {}}, GameId::Super7, true},
        {{"history", "included", {}, {}, {}}, GameId::Max, true},
        {{"overdue", {}, {}, {}, "2020-01-03"}, GameId::Max, true},
        {{"nonesuch", {}, {}, {}, {}}, GameId::Max, true},
        {{"frequency", {}, {}, {}, {}, "649"}, GameId::Max, true},
        {{"odds", "included", {}, {}, {}, "max"}, GameId::Max, true},
        // Values only the history can refuse, and requests without fault.
        {{"regression", {}, {}, "99", {}}, GameId::Max, false},
        {{"trend", {}, {}, "x", "1800-01-01"}, GameId::Lotto649, false},
        {{"chart", {}, {}, {}, "2031-01-03"}, GameId::Max, false},
        {{"odds", {}, {}, {}, "1800-01-01", "max"}, GameId::Max, false},
        {{"frequency", "excluded", "6w", {}, {}}, GameId::Max, false},
        {{"odds", {}, {}, {}, {}, "649"}, GameId::Lotto649, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request.analysis + " " + GameOf(c.game).name);
        const Game& game = GameOf(c.game);
        // The shape is that of the game's last era, since the early check knows the game only by
        // its id. The draw count is needed by the whole check alone.
        const ReportChoice whole = ChooseReport(c.request, game.ShapeIn(game.eras.back()), 1300, c.game);
        testing::ExpectEarlyUsage(c.usage, ReportUsageError(c.request, c.game), whole.error, whole.refused);
        // A request that is neither a usage error nor refused for its value must have been
        // accepted, as "frequency" with "excluded" and "6w" is.
        if (!c.usage && !whole.refused) EXPECT_NE(whole.info, nullptr);
    }
}

}  // namespace
}  // namespace morvane
