/*
 * Dates the draws of a game by walking the days from its first era once, then answers questions
 * from the sorted day numbers this leaves. Of builds a calendar on demand, and the constructor
 * fills the lists in the order its own helpers need. Lookups by day are binary searches; DrawsUpTo
 * alone counts on past the last dated draw.
 */
#include "history/GameCalendar.h"

#include <algorithm>
#include <bit>
#include <mutex>
#include <optional>
#include <vector>

#include "history/IsoDates.h"

namespace morvane {

GameCalendar::GameCalendar(const Game& game) : game_(game) {
    for (const GameEra& era : game.eras) eraStarts_.push_back(*ReadDayNumber(era.from));
    for (const PrizeTableEra& era : game.prizeEras) prizeEraStarts_.push_back(*ReadDayNumber(era.from));
    days_.reserve(static_cast<std::size_t>(game.maxDraws) + 1);
    // IsDrawDay reads eraStarts_, so that list must be full by now. The last era needs a draw day,
    // or this loop would not end.
    for (int day = eraStarts_.front(); static_cast<int>(days_.size()) <= game.maxDraws; ++day)
        if (IsDrawDay(day)) days_.push_back(day);
    // The draws held before an era are as many as the index of its first draw: 503 Fridays precede
    // Lotto Max's second era, which so starts at draw 503. DrawsUpTo needs days_ complete.
    for (const int start : eraStarts_) eraFirstDraws_.push_back(DrawsUpTo(start - 1));
}

// Each game's calendar is laid out on its first use, once, whichever thread
// asks: a command on one game lays out no other's.
const GameCalendar& GameCalendar::Of(const Game& game) {
    struct Laid {
        std::once_flag once;
        std::optional<GameCalendar> calendar;
    };
    static std::vector<Laid> calendars(Games().size());
    const auto id = static_cast<std::size_t>(game.id);
    Laid& laid = calendars[id];
    // The calendar keeps a reference to its game, so it is built from the static table's entry,
    // not from the caller's argument.
    std::call_once(laid.once, [&laid, id] { laid.calendar.emplace(GameCalendar(Games()[id])); });
    return *laid.calendar;
}

std::string GameCalendar::IsoDate(int index) const { return IsoDateOfDayNumber(Day(index)); }

CalendarDate GameCalendar::Date(int index) const { return DateOfDayNumber(Day(index)); }

namespace {

// The last of `starts` on or before `day`; the first for a day before them all.
std::size_t LastStartedBy(const std::vector<int>& starts, int day) {
    const auto after = std::upper_bound(starts.begin(), starts.end(), day);
    return after == starts.begin() ? 0 : static_cast<std::size_t>(after - starts.begin() - 1);
}

}  // namespace

std::size_t GameCalendar::EraIndexOn(int day) const { return LastStartedBy(eraStarts_, day); }

const GameEra& GameCalendar::EraOn(int day) const { return game_.eras[EraIndexOn(day)]; }

std::size_t GameCalendar::PrizeEraIndexOn(int day) const { return LastStartedBy(prizeEraStarts_, day); }

bool GameCalendar::IsDrawDay(int day) const {
    // EraOn answers the first era for earlier days too, hence the separate check of the start.
    return day >= eraStarts_.front() && (EraOn(day).drawDays & WeekdayBit(WeekdayOfDayNumber(day))) != 0;
}

std::optional<int> GameCalendar::DrawOn(int day) const {
    const auto it = std::lower_bound(days_.begin(), days_.end(), day);
    if (it == days_.end() || *it != day) return std::nullopt;
    return static_cast<int>(it - days_.begin());
}

int GameCalendar::DrawsUpTo(int day) const {
    if (day <= days_.back())
        return static_cast<int>(std::upper_bound(days_.begin(), days_.end(), day) - days_.begin());
    // Whole weeks after the last dated draw hold the last era's draw days each.
    const Weekdays drawDays = game_.eras.back().drawDays;
    const int after = day - days_.back();
    int count = static_cast<int>(days_.size()) + after / 7 * std::popcount(drawDays);
    // Counts the days left over after whole weeks: 17 days on, two weeks are counted above and the
    // last 3 days here.
    for (int d = day - after % 7 + 1; d <= day; ++d)
        if (drawDays & WeekdayBit(WeekdayOfDayNumber(d))) ++count;
    return count;
}

std::string GameCalendar::DrawDayNames(const GameEra& era) {
    std::string names;
    for (int w = 0; w < 7; ++w) {
        if ((era.drawDays & WeekdayBit(w)) == 0) continue;
        if (!names.empty()) names += " or ";
        names += DayNames[static_cast<std::size_t>(w)];
    }
    return names;
}

}  // namespace morvane
