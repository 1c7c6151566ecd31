/*
 * Holds the table of analyses and checks requests against it. A row of kAnalyses says which
 * options an analysis takes, what its settings start from and which function makes its table; help
 * texts, error messages and checks are drawn from the same row. Choose does the checking in two
 * modes: ChooseReport checks everything against the history, while ReportUsageError asks only for
 * errors that need no history. MakeReport then runs the chosen row's function with the settings.
 */
#include "report/ReportOptions.h"

#include <charconv>

#include "analyses/PeriodOptions.h"
#include "analyses/TrendGraph.h"
#include "chance/EraDates.h"
#include "history/Draw.h"
#include "history/GameCalendar.h"
#include "history/IsoDates.h"
#include "report/AnalysisReports.h"

namespace morvane {
namespace {

// The chart opens on the newest draw, the trend where TrendDefaultStart has it.
int NewestDraw(const Game&, int totalDraws) { return totalDraws - 1; }

// Members left out of a row keep the defaults of AnalysisInfo and ReportOffers, so an option not
// named here is refused. The row order is the order of the names in AnalysisNames. Only "chance"
// starts from settings of its own: bonus excluded and period 6, which is every draw.
const AnalysisInfo kAnalyses[] = {
    {.name = "frequency",
     .summary = "times each number was drawn in the period",
     .offers = {.bonus = true, .periods = 5},
     .make = FrequencyTable},
    {.name = "regression",
     .summary = "reg. factor, correlation and frequency per period",
     .offers = {.bonus = true, .number = true},
     .make = RegressionTable},
    {.name = "conjunction",
     .summary = "draws holding each number with the tested one",
     .offers = {.bonus = true, .periods = 5, .number = true},
     .make = ConjunctionTable},
    {.name = "overdue",
     .summary = "overdue scores and ratings 0..10",
     .offers = {.bonus = true},
     .make = OverdueTable},
    {.name = "patterns",
     .summary = "the last 104 draws, regular and bonus numbers",
     .offers = {.bonus = true, .number = true},
     .make = PatternsTable},
    {.name = "skipping",
     .summary = "skips of the tested number between draws",
     .offers = {.bonus = true, .periods = 6, .number = true},
     .make = SkippingTable},
    {.name = "chart",
     .summary = "times each number was drawn up to a date",
     .offers = {.bonus = true, .date = "end date"},
     .make = ChartTable,
     .openingDraw = NewestDraw},
    {.name = "trend",
     .summary = "the trend graph's steps from a date",
     .offers = {.bonus = true, .number = true, .date = "start date"},
     .make = TrendTable,
     .openingDraw = TrendDefaultStart},
    {.name = "history",
     .summary = "every stored draw",
     .offers = {},
     .make = HistoryTable},
    {.name = "odds",
     .summary = "the exact chance of each prize category, per line and per play",
     .offers = {.date = "era's date", .dateOfEra = true, .game = GameOffer::Any},
     .make = OddsTable,
     .needsDraws = false},
    {.name = "chance",
     .summary = "is it chance? each number's count against a fair draw (every draw, bonus excluded by default)",
     .offers = {.bonus = true, .periods = 6},
     .make = ChanceTable,
     .defaults = {.bonusMode = BonusMode::Excluded, .period = 6}},
};

std::string NumberRange(const GameShape& game) { return "1.." + std::to_string(game.numbers); }

// "a Friday from 1994-06-10 to 2009-09-18"; "a draw day" for a game whose draw days changed.
std::string DateRange(const GameCalendar& calendar, int totalDraws) {
    // Needs at least one stored draw, since the range ends at index totalDraws - 1. Choose calls
    // this only when it checks values, so ReportUsageError, which passes 0 draws, doesn't reach
    // it.
    const auto eras = calendar.game().eras;
    bool sameDays = true;
    for (const GameEra& e : eras) sameDays = sameDays && e.drawDays == eras.front().drawDays;
    const std::string days = sameDays ? GameCalendar::DrawDayNames(eras.front()) : "draw day";
    return "a " + days + " from " + calendar.IsoDate(0) + " to " + calendar.IsoDate(totalDraws - 1);
}

// The message of an option that `info` does not take.
std::string NotTaken(const AnalysisInfo& info, const char* option, const GameShape& game) {
    return std::string(info.name) + " has no " + option + "; it accepts " + AcceptedOptions(info, game);
}

}  // namespace

std::span<const AnalysisInfo> ReportAnalyses() { return kAnalyses; }

// The pointer is into the static table, so it stays valid and callers may keep it. An unknown name
// gives nullptr.
const AnalysisInfo* FindAnalysis(std::string_view name) {
    for (const AnalysisInfo& a : kAnalyses)
        if (name == a.name) return &a;
    return nullptr;
}

std::string AnalysisNames() {
    std::string names;
    for (const AnalysisInfo& a : kAnalyses) {
        if (!names.empty()) names += ", ";
        names += a.name;
    }
    return names;
}

std::string GameNameList() {
    std::string list;
    for (const Game& g : Games()) {
        if (!list.empty()) list += '|';
        list += g.name;
    }
    return list;
}

std::string AcceptedOptions(const AnalysisInfo& info, const GameShape& game) {
    return AcceptedOptions(info, NumberRange(game));
}

// Lists the options in the order Choose checks them, except that --date comes before --game. A
// game is listed only for GameOffer::Any, although Choose also lets the other analyses name the
// game whose draws they read.
std::string AcceptedOptions(const AnalysisInfo& info, std::string_view numbers) {
    const ReportOffers& offers = info.offers;
    std::string list;
    auto add = [&list](const std::string& option) {
        if (!list.empty()) list += ", ";
        list += option;
    };
    if (offers.bonus) add("--bonus included|excluded");
    if (offers.periods > 0) add("--period " + PeriodOptionList(offers.periods));
    if (offers.number) add("--number " + std::string(numbers));
    if (offers.date && offers.dateOfEra) add(std::string("--date YYYY-MM-DD (the ") + offers.date + ")");
    else if (offers.date) add(std::string("--date YYYY-MM-DD (the ") + offers.date + ", a draw date)");
    if (offers.game == GameOffer::Any) add("--game " + GameNameList());
    // Reads on from NotTaken's "it accepts", as for "history", which offers nothing.
    return list.empty() ? "no options" : list;
}

std::optional<int> ParseNumber(std::string_view text, int numbers) {
    int n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text must be used up: "12a" stops at the a and is refused, as are a leading space
    // or plus sign, which from_chars doesn't skip, and a value too large for an int.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    // "0" and "-3" parse as whole numbers and are refused here; with 47 numbers, so is "48".
    if (n < 1 || n > numbers) return std::nullopt;
    return n;
}

namespace {

// Checks the request; with `values` false, only what is a usage error
// whatever the history holds (the numbers and dates are left unchecked).
ReportChoice Choose(const ReportRequest& request, const GameShape& game, int totalDraws, GameId gameId,
                    bool values) {
    // choice.info stays null until the very end, so a null info marks a failed check on every
    // early return.
    ReportChoice choice;
    const AnalysisInfo* info = FindAnalysis(request.analysis);
    if (info == nullptr) {
        choice.error = "unknown analysis '" + request.analysis + "'; one of: " + AnalysisNames();
        return choice;
    }
    // The defaults are copied first, and each option given then overwrites its own setting. The
    // error returns below pass on `s` as it stands at that point.
    choice.settings = info->defaults;
    ReportSettings& s = choice.settings;
    const ReportOffers& offers = info->offers;
    // Set before --date is read, so that a date given can replace it. It is skipped without
    // `values`, when the number of draws isn't known.
    if (info->openingDraw && values) s.draw = info->openingDraw(GameOf(gameId), totalDraws);

    if (request.bonus) {
        if (!offers.bonus) return {nullptr, s, NotTaken(*info, "--bonus", game)};
        if (*request.bonus == "included") s.bonusMode = BonusMode::Included;
        else if (*request.bonus == "excluded") s.bonusMode = BonusMode::Excluded;
        else return {nullptr, s, "--bonus takes included or excluded, not '" + *request.bonus + "'"};
    }
    if (request.period) {
        if (offers.periods == 0) return {nullptr, s, NotTaken(*info, "--period", game)};
        const std::optional<int> period = PeriodOptionNamed(*request.period, offers.periods);
        if (!period)
            return {nullptr, s, std::string(info->name) + " takes --period " + PeriodOptionList(offers.periods) +
                                    ", not '" + *request.period + "'"};
        s.period = *period;
    }
    if (request.number) {
        if (!offers.number) return {nullptr, s, NotTaken(*info, "--number", game)};
        // Without `values` a 1 stands in for the number, so any text passes. That is harmless
        // because ReportUsageError drops the settings.
        const std::optional<int> n = values ? ParseNumber(*request.number, game.numbers) : 1;
        if (!n) return {nullptr, s, "--number takes " + NumberRange(game) + ", not '" + *request.number + "'", true};
        s.number = *n;
    }
    // The games of the odds are the games' table's, in its order.
    const Game& ofTheDraws = GameOf(gameId);
    // The GameId serves as an index, so its order must match the games' table. An analysis that
    // takes any game keeps its default index 0 unless --game names another.
    if (offers.game == GameOffer::OfTheDraws) s.game = static_cast<int>(gameId);
    if (request.game) {
        const Game* named = FindGame(*request.game);
        if (!named)
            return {nullptr, s, "--game takes " + GameNameList() + ", not '" + *request.game + "'"};
        // Naming the game whose draws are read is accepted and changes nothing. The string_view
        // makes this a comparison of texts, not of pointers.
        if (offers.game == GameOffer::OfTheDraws && named->name != std::string_view(ofTheDraws.name))
            return {nullptr, s, std::string(info->name) + " reads the draws of " + ofTheDraws.title +
                                    ", which the history given holds, not those of " + named->title};
        // The position in Games() becomes the index, which requires FindGame to return a pointer
        // into that same array. PrizeGames() is indexed with it too.
        s.game = static_cast<int>(named - Games().data());
    }
    // Must come after --game, as the date is looked up among the eras of the game chosen there.
    // Without `values` an era's date is left unchecked.
    if (request.date && offers.dateOfEra && values) {
        const PrizeGame& chosen = PrizeGames()[static_cast<std::size_t>(s.game)];
        const std::optional<std::size_t> era = EraOnDate(chosen, *request.date);
        if (!era)
            return {nullptr, s, "--date takes a day of " + std::string(chosen.title) + " as YYYY-MM-DD (" +
                                    GameDates(chosen) + "), not '" + *request.date + "'", true};
        s.era = static_cast<int>(*era);
    } else if (request.date && !offers.dateOfEra) {
        if (!offers.date) return {nullptr, s, NotTaken(*info, "--date", game)};
        // The calendar is made on first use: a usage error needs none.
        const GameCalendar& calendar = GameCalendar::Of(gameId);
        // Two steps that can each fail: the text may not be a date, and the date may not be a draw
        // day.
        const std::optional<int> day = ReadDayNumber(*request.date);
        const std::optional<int> draw = day ? calendar.DrawOn(*day) : std::nullopt;
        // The calendar can give an index beyond the stored draws, so the limit is checked here:
        // with 500 draws, index 499 is accepted and 500 refused.
        if (values && (!draw || *draw >= totalDraws))
            return {nullptr, s, "--date takes the date of a stored draw as YYYY-MM-DD (" +
                                    DateRange(calendar, totalDraws) + "), not '" + *request.date + "'", true};
        if (draw) s.draw = *draw;
    }
    choice.info = info;
    return choice;
}

}  // namespace

ReportChoice ChooseReport(const ReportRequest& request, const GameShape& game, int totalDraws, GameId gameId) {
    return Choose(request, game, totalDraws, gameId, true);
}

// Passes 0 draws and no value checks, with the shape of the game's latest era for the wording.
// Success is read from `info`, which Choose sets only when nothing was refused.
std::string ReportUsageError(const ReportRequest& request, GameId gameId) {
    const Game& played = GameOf(gameId);
    const ReportChoice choice = Choose(request, played.ShapeIn(played.eras.back()), 0, gameId, false);
    return choice.info ? std::string() : choice.error;
}

// A table that already has a "game" field, such as that of the odds, is returned unchanged, so the
// name is never given twice. Otherwise the field goes in front of the others.
ReportTable NamingTheGame(ReportTable t, const Game& game) {
    for (const ReportField& f : t.fields)
        if (f.name == "game") return t;
    t.fields.insert(t.fields.begin(), ReportField{"game", game.name});
    return t;
}

// An unknown analysis gives an empty table rather than an error. The settings are handed on
// unchecked, so they must already be in range, as ChooseReport leaves them.
ReportTable MakeReport(const DrawHistory& h, std::string_view analysis, const ReportSettings& s) {
    const AnalysisInfo* info = FindAnalysis(analysis);
    return info ? info->make(h, s) : ReportTable{};
}

}  // namespace morvane
