/*
 * Checks how the typed settings of render are judged without drawing anything. Check passes a
 * screen's registry entry, the text and the history's size to CheckRenderSettings, which gives
 * either the screen's values or an error. The tables cover accepted values, the exact wording of
 * refusals, dates on the calendars of three games, and games without draws. The last test compares
 * RenderUsageError, which needs no history, with the outcome of the whole check. Draws are
 * numbered from 0, so a history of n draws ends at n - 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/ScreenRegistry.h"
#include "exchange/HistoryStatus.h"
#include "history/GameCalendar.h"
#include "render/RenderRequest.h"
#include "support/EarlyUsage.h"
#include "support/NamedModes.h"

namespace morvane {
namespace {

// The shipped history's size: draws 0..142, 1994-06-10 to 1997-02-28.
constexpr int kShipped = 143;

// What `render` offers for the screen of this name, as the registry holds it.
const RenderedScreen& Rendered(const char* name) {
    // A name the registry lacks throws with that name in the message, so a slip in a table fails
    // its test legibly instead of dereferencing null. The result refers to the registry's own
    // entry and is no copy.
    const ScreenEntry* entry = ScreenEntryNamed(name);
    if (!entry) throw std::invalid_argument(std::string("no screen renders as ") + name);
    return entry->render;
}

// Fixes the game to Lotto Super 7, numbers and calendar alike; only the history's size can vary,
// and by default it is the shipped one.
CheckedSettings Check(const char* screen, const RenderSettingsText& text, int totalDraws = kShipped) {
    return CheckRenderSettings(Rendered(screen), text, kLottoSuper7, totalDraws, GameId::Super7);
}

// `expected` names just the values the text should set; the rest keep the defaults of
// RenderSettings and are compared as well.
struct Accepted {
    const char* screen;
    RenderSettingsText text;
    RenderSettings expected;
};

// Period choices count from 1 in the order 2y, 1y, 6m, 3m, 6w, all, so 6w is 5 and all is 6. A
// date becomes its draw's index: 1996-02-23 is 89 weeks after 1994-06-10. The seed case is the
// largest value 32 bits hold.
TEST(RenderRequest, TypedSettingsBecomeTheScreensValues) {
    const Accepted cases[] = {
        {"frequency", {.bonus = "excluded", .period = "6w"}, {.bonusMode = BonusMode::Excluded, .periodChoice = 5}},
        {"skipping", {.period = "all", .number = "47"}, {.periodChoice = 6, .number = 47}},
        {"conjunction", {.bonus = "included", .number = "1"}, {.bonusMode = BonusMode::Included, .number = 1}},
        {"chart-date", {.date = "1994-06-10"}, {.draw = 0}},
        {"graph-date", {.date = "1997-02-28"}, {.draw = 142}},
        {"trend", {.date = "1996-02-23"}, {.draw = 89}},
        // The entry screens reach the last 104 draws: 39..142.
        {"entry", {.date = "1995-03-10"}, {.draw = 39}},
        {"random", {.seed = "4294967295"}, {.seed = 4294967295u}},
    };
    for (const Accepted& c : cases) {
        SCOPED_TRACE(c.screen);
        // The five comparisons that follow cover fields the text does not mention too, so a bonus
        // that also changed the number would be caught.
        const CheckedSettings got = Check(c.screen, c.text);
        EXPECT_EQ(got.error, "");
        EXPECT_EQ(got.settings.bonusMode, c.expected.bonusMode);
        EXPECT_EQ(got.settings.periodChoice, c.expected.periodChoice);
        EXPECT_EQ(got.settings.number, c.expected.number);
        EXPECT_EQ(got.settings.draw, c.expected.draw);
        EXPECT_EQ(got.settings.seed, c.expected.seed);
    }
}

// In the first test that uses this, `error` is the full text expected; in the date test it is only
// the reason shown in the trace.
struct Refused {
    const char* screen;
    RenderSettingsText text;
    const char* error;
};

// An error has two parts: what is wrong, then the options the screen accepts. An option the screen
// lacks reads "has no", and a bad value reads "is out of range" with the values allowed.
TEST(RenderRequest, RefusalsSayWhatTheScreenAccepts) {
    // The numbers 0 and 48 lie just outside 1..47, and 4294967296 is one above the largest seed.
    // 5x shows that the whole text must be a number, not just its start. The period "all" is
    // refused for frequency though skipping takes it, since the choices belong to the screen.
    const Refused cases[] = {
        {"frequency",
         {.number = "3"},
         "frequency has no --number\n"
         "frequency accepts --bonus included|excluded, --period 2y|1y|6m|3m|6w"},
        {"frequency",
         {.period = "all"},
         "--period all is out of range: 2y|1y|6m|3m|6w\n"
         "frequency accepts --bonus included|excluded, --period 2y|1y|6m|3m|6w"},
        {"overdue",
         {.period = "1y"},
         "overdue has no --period\noverdue accepts --bonus included|excluded"},
        {"random",
         {.bonus = "excluded"},
         "random has no --bonus\nrandom accepts --seed 0..4294967295"},
        {"entry-date",
         {.number = "5"},
         "entry-date has no --number\nentry-date accepts --date YYYY-MM-DD"},
        {"regression",
         {.date = "1995-01-06"},
         "regression has no --date\n"
         "regression accepts --bonus included|excluded, --number 1..47"},
        {"patterns",
         {.bonus = "yes"},
         "--bonus yes is out of range: included or excluded\n"
         "patterns accepts --bonus included|excluded, --number 1..47"},
        {"skipping",
         {.number = "48"},
         "--number 48 is out of range: numbers run 1..47\n"
         "skipping accepts --bonus included|excluded, --period 2y|1y|6m|3m|6w|all, --number 1..47"},
        {"trend",
         {.number = "0"},
         "--number 0 is out of range: numbers run 1..47\n"
         "trend accepts --bonus included|excluded, --number 1..47, --date YYYY-MM-DD"},
        {"trend",
         {.number = "5x"},
         "--number 5x is out of range: numbers run 1..47\n"
         "trend accepts --bonus included|excluded, --number 1..47, --date YYYY-MM-DD"},
        {"random",
         {.seed = "-1"},
         "--seed -1 is out of range: a whole number 0..4294967295\nrandom accepts --seed "
         "0..4294967295"},
        {"random",
         {.seed = "4294967296"},
         "--seed 4294967296 is out of range: a whole number 0..4294967295\n"
         "random accepts --seed 0..4294967295"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.screen);
        // Equality of the whole text, so a change of wording or of the order of the options shows
        // up here.
        EXPECT_EQ(Check(c.screen, c.text).error, c.error);
    }
}

TEST(RenderRequest, ADateMustBeAStoredDrawTheScreenReaches) {
    // The range for screens that reach the whole shipped history, draws 0..142.
    const std::string allDraws = "a draw's date YYYY-MM-DD, Fridays from 1994-06-10 to 1997-02-28";
    // The range for the entry screens: 143 - 104 = 39, and draw 39 falls on 1995-03-10. The
    // message also says why older draws are not offered.
    const std::string recent =
        "the screen shows only the last 104 draws, the ones draw entry can change (older draws stay as they are): "
        "a draw's date YYYY-MM-DD, Fridays from 1995-03-10 to 1997-02-28";
    // The third field tells why the date is refused and does not come from the code under test.
    // Besides days without a stored draw there are malformed ones: a month of one digit, another
    // order, and text after a valid date.
    const Refused cases[] = {
        {"chart-date", {.date = "1994-06-03"}, "before day one"},
        {"chart-date", {.date = "1997-03-07"}, "the next draw, not stored"},
        {"chart-date", {.date = "1996-02-22"}, "a Thursday"},
        {"chart-date", {.date = "1996-02-30"}, "no such day"},
        {"chart-date", {.date = "1996-2-23"}, "not YYYY-MM-DD"},
        {"graph-date", {.date = "23.02.1996"}, "not YYYY-MM-DD"},
        {"frequency-chart", {.date = "1997-02-28x"}, "trailing text"},
        {"entry-date", {.date = "1995-03-03"}, "one draw before the last 104"},
        {"entry", {.date = "1994-06-10"}, "day one, outside the last 104"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.error);
        const RenderedScreen& screen = Rendered(c.screen);
        const std::string error = Check(c.screen, c.text).error;
        // The registry entry decides which range applies, so the table need not repeat it.
        const std::string& range = screen.offers.date == DateRange::RecentDraws ? recent : allDraws;
        // The date is dereferenced, so each case here must set one.
        EXPECT_EQ(error, "--date " + *c.text.date + " is out of range: " + range + "\n" +
                             AcceptedSettings(screen, kLottoSuper7));
    }
}

TEST(RenderRequest, TheDateRangeFollowsTheHistorysSize) {
    // 1997-03-07 is the Friday after the last shipped draw: refused with 143 draws, and draw 143
    // once a 144th is stored.
    EXPECT_NE(Check("chart-date", {.date = "1997-03-07"}).error, "");
    EXPECT_EQ(Check("chart-date", {.date = "1997-03-07"}, kShipped + 1).settings.draw, 143);
}

TEST(RenderRequest, TheNumbersRunOverTheGame) {
    // A shape with 49 numbers is passed along with Lotto Super 7's calendar, which shows that the
    // limit comes from the shape and not from the game.
    const GameShape fortyNine{.numbers = 49, .drawn = 6, .bonus = 1};
    const CheckedSettings top =
        CheckRenderSettings(Rendered("skipping"), {.number = "49"}, fortyNine, kShipped, GameId::Super7);
    // 49 would be refused on Lotto Super 7, where numbers end at 47.
    EXPECT_EQ(top.error, "");
    EXPECT_EQ(top.settings.number, 49);
    // The first number past the shape's end; the list of accepted options follows the shape as
    // well and says 1..49.
    EXPECT_EQ(CheckRenderSettings(Rendered("trend"), {.number = "50"}, fortyNine, kShipped, GameId::Super7).error,
              "--number 50 is out of range: numbers run 1..49\n"
              "trend accepts --bonus included|excluded, --number 1..49, --date YYYY-MM-DD");
}

// Dates on the calendars of the other games: Lotto Max on Fridays from
// 2009-09-25, on Tuesdays and Fridays from 2019-05-14 (draw 503); Lotto 6/49
// on Saturdays from 1982-06-12, on Wednesdays and Saturdays from 1985-09-11
// (draw 170).
struct GameDate {
    // `totalDraws` sets both the last date on offer and, for the entry screens, where the last 104
    // begin.
    GameId game;
    int totalDraws;
    const char* screen;
    const char* date;
    std::optional<int> draw;  // nothing: refused
};

TEST(RenderRequest, ADateIsADrawDayOfTheGamesCalendar) {
    // The pairs sit at the edges. 2019-05-10 and 2019-05-14 are neighbouring draws, 502 and 503,
    // though only four days apart. For the entry screen 1291 - 104 = 1187, so 2025-12-02 is
    // accepted and the draw before it is not. A weekday counts only from the date its draws began:
    // Tuesday 2019-05-07 is refused, Tuesday 2019-05-14 is not.
    const GameDate cases[] = {
        {GameId::Max, 1291, "chart-date", "2009-09-25", 0},
        {GameId::Max, 1291, "chart-date", "2019-05-10", 502},
        {GameId::Max, 1291, "trend", "2019-05-14", 503},
        {GameId::Max, 1291, "graph-date", "2026-11-27", 1290},
        {GameId::Max, 1291, "chart-date", "2019-05-16", std::nullopt},  // a Thursday
        {GameId::Max, 1291, "chart-date", "2019-05-07", std::nullopt},  // a Tuesday on Fridays only
        {GameId::Max, 1291, "chart-date", "2009-09-18", std::nullopt},  // the Friday before the first draw
        {GameId::Max, 1291, "entry", "2025-12-02", 1187},
        {GameId::Max, 1291, "entry", "2025-11-28", std::nullopt},  // before the last 104
        {GameId::Lotto649, 4471, "frequency-chart", "1982-06-12", 0},
        {GameId::Lotto649, 4471, "frequency-chart", "1985-09-07", 169},
        {GameId::Lotto649, 4471, "frequency-chart", "1985-09-11", 170},
        {GameId::Lotto649, 4471, "frequency-chart", "1985-09-04", std::nullopt},  // a Wednesday on Saturdays only
        {GameId::Lotto649, 4471, "frequency-chart", "1997-02-28", std::nullopt},  // a Friday, Lotto Super 7's day
    };
    for (const GameDate& c : cases) {
        SCOPED_TRACE(std::string(GameOf(c.game).name) + " " + c.date);
        // The shape is the one in force at the newest draw, whose index is one less than the
        // count.
        const CheckedSettings got = CheckRenderSettings(Rendered(c.screen), {.date = c.date},
                                                        GameCalendar::Of(c.game).ShapeOf(c.totalDraws - 1),
                                                        c.totalDraws, c.game);
        // A refused date must leave the draw unset.
        EXPECT_EQ(got.settings.draw, c.draw);
        // An error has to be present exactly when no draw is expected, so neither a silent refusal
        // nor a draw with an error passes.
        EXPECT_EQ(got.error.empty(), c.draw.has_value()) << got.error;
    }
}

// The refusal names the draw days of each stretch of the reachable draws.
TEST(RenderRequest, TheDateRefusalSaysTheGamesDrawDaysAndRange) {
    // `range` is the part of the message after "is out of range: ". It is a std::string so that it
    // can also hold the text NoDrawsYet builds.
    struct Message {
        GameId game;
        int totalDraws;
        const char* screen;
        std::string range;
    };
    // With 563 draws the last 104 are 459..562: 44 Fridays from 2018-07-13, 43 weeks before draw
    // 502, and 60 draws from 2019-05-14 on. The message therefore has two stretches. With no draws
    // there is no range to name, and the text says how to get draws instead.
    const Message cases[] = {
        {GameId::Max, 1291, "chart-date",
         "a draw's date YYYY-MM-DD, Fridays from 2009-09-25 to 2019-05-10, Tuesdays and Fridays from 2019-05-14 "
         "to 2026-11-27"},
        {GameId::Max, 1291, "entry-date",
         "the screen shows only the last 104 draws, the ones draw entry can change (older draws stay as they are): "
         "a draw's date YYYY-MM-DD, Tuesdays and Fridays from 2025-12-02 to 2026-11-27"},
        // The last 104 of 563 draws reach back before the second draw day.
        {GameId::Max, 563, "entry",
         "the screen shows only the last 104 draws, the ones draw entry can change (older draws stay as they are): "
         "a draw's date YYYY-MM-DD, Fridays from 2018-07-13 to 2019-05-10, Tuesdays and Fridays from 2019-05-14 "
         "to 2019-12-06"},
        // A history of fewer than 104 draws offers them all, and says nothing of a window.
        {GameId::Max, 20, "entry-date", "a draw's date YYYY-MM-DD, Fridays from 2009-09-25 to 2010-02-05"},
        {GameId::Lotto649, 4471, "graph-date",
         "a draw's date YYYY-MM-DD, Saturdays from 1982-06-12 to 1985-09-07, Wednesdays and Saturdays from "
         "1985-09-11 to 2026-11-25"},
        {GameId::Lotto649, 0, "entry-date", NoDrawsYet(GameOf(GameId::Lotto649))},
    };
    for (const Message& c : cases) {
        SCOPED_TRACE(std::string(GameOf(c.game).name) + " " + c.screen);
        // A count of 0 would ask for the shape at draw -1; the maximum keeps the index at 0.
        const GameShape shape = GameCalendar::Of(c.game).ShapeOf(std::max(c.totalDraws - 1, 0));
        // 2019-05-16 is a Thursday, a draw day of neither game, so the same date is refused in all
        // the cases.
        EXPECT_EQ(CheckRenderSettings(Rendered(c.screen), {.date = "2019-05-16"}, shape, c.totalDraws, c.game).error,
                  "--date 2019-05-16 is out of range: " + c.range + "\n" + AcceptedSettings(Rendered(c.screen), shape));
    }
}

// A game with no draws yet has the screens that need none drawn; the others
// say how to bring the draws in.
TEST(RenderRequest, AGameWithNoDrawsHasOnlyTheScreensThatNeedNone) {
    const Game& max = GameOf(GameId::Max);
    // An empty text means the screen may be drawn; these three are allowed with a count of 0.
    for (const char* screen : {"entry-date", "entry", "random"})
        EXPECT_EQ(RefusalForHistory(Rendered(screen), max, 0), "") << screen;
    for (const char* screen : {"frequency", "overdue", "chart-date", "trend", "skipping"}) {
        EXPECT_EQ(RefusalForHistory(Rendered(screen), max, 0),
                  std::string(screen) + " needs draws: " + NoDrawsYet(max));
        // A single draw is enough to lift the refusal.
        EXPECT_EQ(RefusalForHistory(Rendered(screen), max, 1), "") << screen;
    }
}

}  // namespace
}  // namespace morvane

namespace morvane {
namespace {

// A usage error is told without the history, in the words the whole check
// uses for the game as it is played now; a number, date or seed is left to
// the history and the game, which alone can refuse it.
TEST(RenderRequest, UsageErrorsAreToldAsTheWholeCheckTellsThemAndValuesAreLeftToTheHistory) {
    // `usage` says whether the early check must already object. It is true for an option the
    // screen lacks or a choice outside its fixed ones, and false for a bad number, date or seed as
    // well as for settings that are fine. The entry case has both kinds of mistake, a period it
    // does not take and a date that is none, and counts as a usage error.
    struct Case {
        const char* screen;
        RenderSettingsText text;
        GameId game;
        bool usage;
    } cases[] = {
        {"frequency", {.period = "9y"}, GameId::Max, true},
        {"frequency", {.number = "3"}, GameId::Max, true},
        {"overdue", {.bonus = "maybe"}, GameId::Lotto649, true},
        {"random", {.bonus = "included"}, GameId::Max, true},
        {"chart-date", {.seed = "1"}, GameId::Super7, true},
        {"entry", {.period = "1y", .date = "x"}, GameId::Max, true},
        {"trend", {.number = "99"}, GameId::Max, false},
        {"chart-date", {.date = "1800-01-06"}, GameId::Max, false},
        {"random", {.seed = "-1"}, GameId::Lotto649, false},
        {"frequency", {.bonus = "excluded", .period = "6w"}, GameId::Max, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + GameOf(c.game).name);
        const Game& game = GameOf(c.game);
        // The last era gives the shape of the game as played now, the same basis the early check
        // has. The 1300 draws keep the whole check from refusing for want of a history.
        const CheckedSettings whole =
            CheckRenderSettings(Rendered(c.screen), c.text, game.ShapeIn(game.eras.back()), 1300, c.game);
        // The early check sees only the screen, the text and the game; its answer is held against
        // the error and the refused flag of the whole check.
        testing::ExpectEarlyUsage(c.usage, RenderUsageError(Rendered(c.screen), c.text, game), whole.error,
                                  whole.refused);
    }
}

}  // namespace
}  // namespace morvane
