/*
 * Holds the table of games, with their eras, prize tables and limits, and answers lookups and
 * message texts from it. The table is constant, and static assertions tie it to the sizes and
 * orderings that other code relies on, so a row that breaks them fails to compile. Lookups hand
 * out references, pointers or spans into static data, which stay valid for the whole run. The
 * texts are put together from the rows at each call, so they follow a change to the table.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "history/Draw.h"
#include "history/Game.h"

namespace morvane {
namespace {

// The categories of every era of a game: bit c for category c.
constexpr std::uint32_t AllOf(std::size_t count) { return (1u << count) - 1; }
// Clears one bit for each listed category: nine categories give 511, and without 3 and 5 that
// leaves 471.
constexpr std::uint32_t Without(std::uint32_t set, std::initializer_list<int> categories) {
    for (int c : categories) set &= ~(1u << c);
    return set;
}

// GameOfProduct accepts each of these spellings in any letter case; GameProducts shows only the
// first.
constexpr std::array<const char*, 2> kSuper7Products{"LOTTO SUPER 7", "SUPER 7"};
// A category's place in this list is its bit in the prize tables' masks, so inserting or
// reordering entries changes what those masks mean.
constexpr std::array kSuper7Categories{
    GameCategory{"7/7 jackpot", 7, false}, GameCategory{"6/7 + bonus", 6, true},
    GameCategory{"6/7", 6, false},         GameCategory{"5/7", 5, false},
    GameCategory{"4/7", 4, false},         GameCategory{"3/7 + bonus", 3, true},
    GameCategory{"3/7 free play", 3, false}};
constexpr std::array kSuper7Eras{GameEra{"1994-06-10", 47, WeekdayBit(kFriday)}};
constexpr std::array kSuper7Prizes{PrizeTableEra{"1994-06-10", AllOf(kSuper7Categories.size())}};

constexpr std::array<const char*, 1> kMaxProducts{"LOTTO MAX"};
constexpr std::array kMaxCategories{
    GameCategory{"7/7 jackpot", 7, false}, GameCategory{"6/7 + bonus", 6, true},
    GameCategory{"6/7", 6, false},         GameCategory{"5/7 + bonus", 5, true},
    GameCategory{"5/7", 5, false},         GameCategory{"4/7 + bonus", 4, true},
    GameCategory{"4/7", 4, false},         GameCategory{"3/7 + bonus", 3, true},
    GameCategory{"3/7 free play", 3, false}};
// The second era both widens the range to 50 and adds Tuesday, so a draw's range depends on its
// date.
constexpr std::array kMaxEras{GameEra{"2009-09-25", 49, WeekdayBit(kFriday)},
                              GameEra{"2019-05-14", 50, WeekdayBit(kTuesday) | WeekdayBit(kFriday)}};
// Categories 3 and 5, 5/7 + bonus and 4/7 + bonus, came with the second draw day.
constexpr std::array kMaxPrizes{PrizeTableEra{"2009-09-25", Without(AllOf(kMaxCategories.size()), {3, 5})},
                                PrizeTableEra{"2019-05-14", AllOf(kMaxCategories.size())}};

constexpr std::array<const char*, 2> k649Products{"649", "LOTTO 6/49"};
constexpr std::array k649Categories{
    GameCategory{"6/6 jackpot", 6, false}, GameCategory{"5/6 + bonus", 5, true},
    GameCategory{"5/6", 5, false},         GameCategory{"4/6", 4, false},
    GameCategory{"3/6", 3, false},         GameCategory{"2/6 + bonus", 2, true},
    GameCategory{"2/6 free play", 2, false}};
// Both eras draw from 49 numbers; they are separate because Wednesday was added. The prize tables
// below change on other dates, which is why eras and prize eras are looked up independently.
constexpr std::array k649Eras{GameEra{"1982-06-12", 49, WeekdayBit(kSaturday)},
                              GameEra{"1985-09-11", 49, WeekdayBit(kWednesday) | WeekdayBit(kSaturday)}};
// 2/6 + bonus (category 5) came with the $2 draws of 2004-06-02, the free
// play for 2/6 (category 6) with the $3 draws of 2013-09-18; the numbers
// drawn stayed the same. A ticket of 2/6 and the bonus wins 2/6 + bonus.
constexpr std::array k649Prizes{PrizeTableEra{"1982-06-12", Without(AllOf(k649Categories.size()), {5, 6})},
                                PrizeTableEra{"2004-06-02", Without(AllOf(k649Categories.size()), {6})},
                                PrizeTableEra{"2013-09-18", AllOf(k649Categories.size())}};

// A bound on what a history file of a game with a schedule may hold: twice
// a week, 10,000 draws reach into the 2080s, as Lotto Super 7's do.
constexpr int kScheduledGameDraws = 10000;

// The rows stand in the order of GameId, since GameOf indexes by it. Lists of names, titles and
// products come out in this order too. A followedBy value repeats the name of another row.
constexpr std::array kGames{
    Game{.id = GameId::Super7,
         .name = "super7",
         .title = "Lotto Super 7",
         .products = kSuper7Products,
         .fileName = "history.sqlite",
         .drawn = 7,
         .bonus = 1,
         .eras = kSuper7Eras,
         .prizeEras = kSuper7Prizes,
         .categories = kSuper7Categories,
         .extras = ExtraDraws::None,
         .extrasName = nullptr,
         .drawNumberIsPosition = false,
         .minDraws = kRingSize,
         .maxDraws = kMaxTotalDraws,
         .builtIn = true,
         .lastDraw = "2009-09-18",
         .followedBy = "max",
         .linesPerPlay = 3,
         .layout = HistoryLayout::Weekly,
         .keepsTickets = true,
         .named = false},
    Game{.id = GameId::Max,
         .name = "max",
         .title = "Lotto Max",
         .products = kMaxProducts,
         .fileName = "history-max.sqlite",
         .drawn = 7,
         .bonus = 1,
         .eras = kMaxEras,
         .prizeEras = kMaxPrizes,
         .categories = kMaxCategories,
         .extras = ExtraDraws::MaxMillions,
         .extrasName = "MAXMILLIONS",
         .drawNumberIsPosition = true,
         .minDraws = 0,
         .maxDraws = kScheduledGameDraws,
         .builtIn = false,
         .lastDraw = nullptr,
         .followedBy = nullptr,
         .linesPerPlay = 3,
         .layout = HistoryLayout::Dated,
         .keepsTickets = true,
         .named = true},
    Game{.id = GameId::Lotto649,
         .name = "649",
         .title = "Lotto 6/49",
         .products = k649Products,
         .fileName = "history-649.sqlite",
         .drawn = 6,
         .bonus = 1,
         .eras = k649Eras,
         .prizeEras = k649Prizes,
         .categories = k649Categories,
         .extras = ExtraDraws::None,
         .extrasName = nullptr,
         .drawNumberIsPosition = true,
         .minDraws = 0,
         .maxDraws = kScheduledGameDraws,
         .builtIn = false,
         .lastDraw = nullptr,
         .followedBy = nullptr,
         .linesPerPlay = 1,
         .layout = HistoryLayout::Dated,
         .keepsTickets = true,
         .named = true},
};

static_assert(
    [] {
        for (std::size_t g = 0; g < kGames.size(); ++g)
            if (static_cast<std::size_t>(kGames[g].id) != g) return false;
        return true;
    }(),
    "GameOf finds a game at the index of its id");
// The shape constant is written out by hand elsewhere; this keeps it equal to the first row's 47
// numbers, 7 drawn and 1 bonus.
static_assert(kGames[0].ShapeIn(kGames[0].eras[0]) == kLottoSuper7);
// The sizes of a draw, a line and a set are those of the largest game.
constexpr int Largest(int (*of)(const Game&)) {
    int most = 0;
    for (const Game& g : kGames) most = std::max(most, of(g));
    return most;
}
// These three ask for equality, so a constant that is too large fails as well as one too small.
// The range of 50 comes from Lotto Max's second era, and the 8 positions from 7 regular numbers
// and a bonus.
static_assert(Largest([](const Game& g) { return g.MostNumbers(); }) == kMostNumbers);
static_assert(Largest([](const Game& g) { return g.drawn; }) == kMostDrawn);
static_assert(Largest([](const Game& g) { return g.drawn + g.bonus; }) == kMostPositions);
// Making one side a string_view has the dates compared as text rather than as pointers.
static_assert(std::all_of(kGames.begin(), kGames.end(),
                          [](const Game& g) { return std::string_view(g.prizeEras[0].from) == g.eras[0].from; }),
              "a game's first prize table is that of its first draw");

// UnnamedFileGame dereferences its search result without a check and relies on there being exactly
// one such row.
static_assert(std::count_if(kGames.begin(), kGames.end(),
                            [](const Game& g) { return g.layout == HistoryLayout::Weekly; }) == 1,
              "a file that names no game is the one game's laid out weekly");

// The sizes are compared first because std::equal reads as many characters of b as a has. toupper
// is undefined for negative values, hence the casts to unsigned char.
bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::span<const Game> Games() { return kGames; }

// There is no range check: id must be one of the table's games.
const Game& GameOf(GameId id) { return kGames[static_cast<std::size_t>(id)]; }

const Game& UnnamedFileGame() {
    return *std::find_if(kGames.begin(), kGames.end(), [](const Game& g) { return g.layout == HistoryLayout::Weekly; });
}

// The match is exact, letter case included, and null means that no game has the name.
const Game* FindGame(std::string_view name) {
    for (const Game& g : kGames)
        if (name == g.name) return &g;
    return nullptr;
}

// Unlike FindGame this ignores letter case. The first matching row wins; null when no game lists
// the product.
const Game* GameOfProduct(std::string_view product) {
    for (const Game& g : kGames)
        for (const char* p : g.products)
            if (SameText(product, p)) return &g;
    return nullptr;
}

std::span<const char* const> GameTitles() {
    // Static, so that the returned span does not outlive its array; its size follows the table's.
    static constexpr auto kTitles = [] {
        std::array<const char*, kGames.size()> titles{};
        for (std::size_t g = 0; g < kGames.size(); ++g) titles[g] = kGames[g].title;
        return titles;
    }();
    return kTitles;
}

std::string GameNames() {
    std::string names;
    for (const Game& g : kGames) names += (names.empty() ? "" : ", ") + std::string(g.name);
    return names;
}

// Words exist for 0 to 7; a negative count or one of 8 and more gives "many".
const char* CountWord(int count) {
    constexpr std::array<const char*, 8> kWords{"no", "one", "two", "three", "four", "five", "six", "seven"};
    return count >= 0 && count < static_cast<int>(kWords.size()) ? kWords[static_cast<std::size_t>(count)] : "many";
}

// Gives the widest range, then each narrower era in brackets: "1..50 (1..49 before 2019-05-14)"
// for Lotto Max, plain "1..49" for Lotto 6/49, whose eras share one range. An era is bounded by
// the start of the next one; a narrower last era has none and is given by its own start.
std::string RangeText(const Game& game) {
    const int most = game.MostNumbers();
    std::string narrower;
    for (std::size_t e = 0; e < game.eras.size(); ++e) {
        if (game.eras[e].numbers == most) continue;
        narrower += (narrower.empty() ? "" : ", ") + std::string("1..") + std::to_string(game.eras[e].numbers) +
                    (e + 1 < game.eras.size() ? std::string(" before ") + game.eras[e + 1].from
                                              : std::string(" from ") + game.eras[e].from);
    }
    return "1.." + std::to_string(most) + (narrower.empty() ? "" : " (" + narrower + ")");
}

// For Lotto Max: "seven numbers of 1..50 (1..49 before 2019-05-14)".
std::string TicketText(const Game& game) {
    return std::string(CountWord(game.drawn)) + " numbers of " + RangeText(game);
}

std::string GameRanges() {
    std::string ranges;
    // The separator is left out while the text is still empty, so none leads or trails: "1..47 for
    // super7, 1..50 (1..49 before 2019-05-14) for max, 1..49 for 649".
    for (const Game& g : kGames) ranges += (ranges.empty() ? "" : ", ") + RangeText(g) + " for " + g.name;
    return ranges;
}

std::string GameProducts() {
    std::string products;
    // Takes products[0], so each game needs at least one product name; the result is "LOTTO SUPER
    // 7, LOTTO MAX, 649".
    for (const Game& g : kGames) products += (products.empty() ? "" : ", ") + std::string(g.products[0]);
    return products;
}

}  // namespace morvane
