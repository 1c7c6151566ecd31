/*
 * Turns the settings typed for a screen into checked values, or into one message that says what is
 * wrong and what the screen accepts. Check takes the options in a fixed order and shares one
 * SettingsChecker between them, which keeps the first complaint and makes the later options pass
 * unread. It runs in two ways: in full against a history, or for usage errors alone, which needs
 * no history and so can come first.
 */
#include "render/RenderRequest.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>

#include "analyses/PeriodOptions.h"
#include "exchange/HistoryStatus.h"
#include "history/Draw.h"
#include "history/GameCalendar.h"
#include "history/IsoDates.h"

namespace morvane {
namespace {

// The whole text must be a number that fits: from_chars takes a leading minus but no plus sign or
// blank, reports an overflow through `ec`, and stops short of `end` on "12x".
std::optional<long long> WholeNumber(const std::string& text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || at != end) return std::nullopt;
    return value;
}

struct DrawSpan {
    int first, last;
};
// Both ends are inclusive archive indices. With 500 draws and a ring of 104 the recent span is
// 396..499; with no draws it is 0..-1, which callers recognise by last < first.
DrawSpan DrawsInRange(DateRange range, int totalDraws) {
    const int first = range == DateRange::RecentDraws ? std::max(0, totalDraws - kRingSize) : 0;
    return {first, totalDraws - 1};
}

// "Fridays", "Tuesdays and Fridays": the draw days of an era.
std::string DrawDaysOf(const GameEra& era) {
    std::string days;
    int left = std::popcount(era.drawDays);
    for (int w = 0; w < 7; ++w) {
        if ((era.drawDays & WeekdayBit(w)) == 0) continue;
        --left;
        days += std::string(DayNames[static_cast<std::size_t>(w)]) + "s";
        // `left` counts the days still to come, so of three days the first is followed by ", ",
        // the second by " and " and the last by nothing.
        if (left > 0) days += left == 1 ? " and " : ", ";
    }
    return days;
}

// "a draw's date YYYY-MM-DD, Fridays from 2009-09-25 to 2019-05-10, Tuesdays
// and Fridays from 2019-05-14 to 2026-11-27": the draw days of each stretch
// of the span, dated by the game's calendar.
std::string DateDescription(DateRange range, int totalDraws, const Game& game) {
    const DrawSpan span = DrawsInRange(range, totalDraws);
    // An empty span has no first draw to ask the calendar about, so it is answered before the
    // loop.
    if (span.last < span.first) return NoDrawsYet(game);
    const GameCalendar& calendar = GameCalendar::Of(game);
    // The entry screens work on the table of the newest draws, as the window's do.
    std::string text = range == DateRange::RecentDraws && span.first > 0
                           ? "the screen shows only the last " + std::to_string(span.last - span.first + 1) +
                                 " draws, the ones draw entry can change (older draws stay as they are): "
                                 "a draw's date YYYY-MM-DD"
                           : "a draw's date YYYY-MM-DD";
    for (int first = span.first; first <= span.last;) {
        // Stretches are told apart by their draw days and not by their eras: an era that changes
        // something else but keeps the days extends the stretch instead of starting a new one.
        const Weekdays days = calendar.EraOf(first).drawDays;
        int last = first;
        while (last < span.last && calendar.EraOf(last + 1).drawDays == days) ++last;
        text += ", " + DrawDaysOf(calendar.EraOf(first)) + " from " + calendar.IsoDate(first) + " to " +
                calendar.IsoDate(last);
        first = last + 1;
    }
    return text;
}

// One setting's check: the value, or the reason it is refused.
class SettingsChecker {
public:
    // Both arguments are held by reference until Error() words the message, so they must outlive
    // the checker.
    SettingsChecker(const RenderedScreen& screen, const GameShape& game) : screen_(screen), game_(game) {}

    // True only for a setting that was typed, that the screen has, and that follows no earlier
    // error. Callers may therefore dereference the optional as soon as this returns true.
    bool Offered(const std::optional<std::string>& value, bool offered, const char* option) {
        if (!value || !error_.empty()) return false;
        if (!offered) Refuse(std::string(screen_.name) + " has no " + option);
        return error_.empty();
    }
    // The first refusal stands and later ones are dropped, together with their `value` flag, so
    // the message and Refused() belong to the same setting.
    void Refuse(std::string reason, bool value = false) {
        if (!error_.empty()) return;
        error_ = std::move(reason);
        refused_ = value;
    }
    // A value outside an option's fixed choices is a usage error; one the
    // game or the history refuses is a refused value.
    void OutOfRange(const char* option, const std::string& value, const std::string& accepted, bool refused = false) {
        Refuse(std::string(option) + " " + value + " is out of range: " + accepted, refused);
    }
    bool Refused() const { return refused_; }
    std::string Error() const {
        // An empty error stays empty, without the list of accepted settings, because callers take
        // emptiness to mean success.
        return error_.empty() ? error_ : error_ + "\n" + AcceptedSettings(screen_, game_);
    }

private:
    const RenderedScreen& screen_;
    const GameShape& game_;
    std::string error_;
    bool refused_ = false;
};

}  // namespace

std::string AcceptedSettings(const RenderedScreen& screen, const GameShape& game) {
    const RenderOptions& offers = screen.offers;
    std::string list;
    auto add = [&list](const std::string& item) {
        if (!list.empty()) list.append(", ");
        list.append(item);
    };
    if (offers.bonus) add("--bonus included|excluded");
    if (offers.periods > 0) add("--period " + PeriodOptionList(offers.periods));
    if (offers.number) add("--number 1.." + std::to_string(game.numbers));
    if (offers.date != DateRange::None) add("--date YYYY-MM-DD");
    if (offers.seed) add("--seed 0..4294967295");
    return std::string(screen.name) + " accepts " + list;
}

std::string RefusalForHistory(const RenderedScreen& screen, const Game& game, int totalDraws) {
    // A screen marked withoutDraws can be drawn from an empty history, so it is not refused.
    if (totalDraws > 0 || screen.offers.withoutDraws) return {};
    return std::string(screen.name) + " needs draws: " + NoDrawsYet(game);
}

namespace {

// Checks `text`; with `values` false, only what is a usage error whatever
// the history holds (the numbers, dates and seeds are left unchecked).
CheckedSettings Check(const RenderedScreen& screen, const RenderSettingsText& text, const GameShape& shape,
                      int totalDraws, GameId game, bool values) {
    const RenderOptions& offers = screen.offers;
    SettingsChecker check(screen, shape);
    RenderSettings out;
    if (check.Offered(text.bonus, offers.bonus, "--bonus")) {
        if (*text.bonus == "included")
            out.bonusMode = BonusMode::Included;
        else if (*text.bonus == "excluded")
            out.bonusMode = BonusMode::Excluded;
        else
            check.OutOfRange("--bonus", *text.bonus, "included or excluded");
    }
    if (check.Offered(text.period, offers.periods > 0, "--period")) {
        out.periodChoice = PeriodOptionNamed(*text.period, offers.periods);
        if (!out.periodChoice)
            check.OutOfRange("--period", *text.period, PeriodOptionList(offers.periods));
    }
    // `values` is tested after Offered, so an option the screen lacks is reported even when its
    // value is left unchecked.
    if (check.Offered(text.number, offers.number, "--number") && values) {
        const auto n = WholeNumber(*text.number);
        // The range is tested on the long long, before the cast, so a number too large for an int
        // is refused instead of being cut down to one that looks valid.
        if (n && *n >= 1 && *n <= shape.numbers)
            out.number = static_cast<int>(*n);
        else
            check.OutOfRange("--number", *text.number, "numbers run 1.." + std::to_string(shape.numbers), true);
    }
    if (check.Offered(text.date, offers.date != DateRange::None, "--date") && values) {
        const DrawSpan span = DrawsInRange(offers.date, totalDraws);
        const std::optional<int> day = ReadDayNumber(*text.date);
        // A date passes three gates: it must read as a day, be a day the calendar has a draw on,
        // and fall inside the span. In an empty history the span 0..-1 refuses every date.
        const std::optional<int> draw = day ? GameCalendar::Of(game).DrawOn(*day) : std::nullopt;
        if (draw && *draw >= span.first && *draw <= span.last)
            out.draw = draw;
        else
            check.OutOfRange("--date", *text.date, DateDescription(offers.date, totalDraws, GameOf(game)), true);
    }
    if (check.Offered(text.seed, offers.seed, "--seed") && values) {
        const auto seed = WholeNumber(*text.seed);
        // The upper end is the largest 32-bit unsigned value, 4294967295, so the cast below loses
        // nothing.
        if (seed && *seed >= 0 && *seed <= 0xFFFFFFFFLL)
            out.seed = static_cast<std::uint32_t>(*seed);
        else
            check.OutOfRange("--seed", *text.seed, "a whole number 0..4294967295", true);
    }
    // Settings accepted before the first error are still in `out`; they are usable only when the
    // error is empty.
    return {out, check.Error(), check.Refused()};
}

}  // namespace

CheckedSettings CheckRenderSettings(const RenderedScreen& screen, const RenderSettingsText& text,
                                    const GameShape& shape, int totalDraws, GameId game) {
    return Check(screen, text, shape, totalDraws, game, true);
}

std::string RenderUsageError(const RenderedScreen& screen, const RenderSettingsText& text, const Game& game) {
    // The 0 draws are never looked at, since with `values` false the date branch is skipped. The
    // last era gives the shape that the accepted settings are worded for.
    const CheckedSettings checked = Check(screen, text, game.ShapeIn(game.eras.back()), 0, game.id, false);
    return checked.refused ? std::string() : checked.error;
}

}  // namespace morvane
