#pragma once
// The dates of a game's draws. From the game's first draw on, every day that
// is a draw day of the era it falls in holds one draw; draw 0 is the first,
// and a history holds its draws in that order without a gap.
#include <optional>
#include <string>
#include <vector>

#include "history/DrawCalendar.h"
#include "history/Game.h"

namespace morvane {

class GameCalendar {
public:
    // Worked out once for each game.
    static const GameCalendar& Of(const Game& game);
    static const GameCalendar& Of(GameId id) { return Of(GameOf(id)); }

    const Game& game() const { return game_; }
    // The day number of draw `index`, 0..game().maxDraws: the draw after the
    // largest history has a date too.
    int Day(int index) const { return days_[static_cast<std::size_t>(index)]; }
    std::string IsoDate(int index) const;
    CalendarDate Date(int index) const;
    int FirstDay() const { return days_.front(); }

    // The draw held on `day`; nothing when it is no draw day or lies past draw maxDraws.
    std::optional<int> DrawOn(int day) const;
    // How many draws are held from the first draw up to `day`, that day
    // included; past the dated draws, counted on the last era's draw days.
    int DrawsUpTo(int day) const;

    // The era `day` falls in; the first era for a day before the first draw.
    const GameEra& EraOn(int day) const;
    const GameEra& EraOf(int index) const { return EraOn(Day(index)); }
    GameShape ShapeOf(int index) const { return game_.ShapeIn(EraOf(index)); }
    bool IsDrawDay(int day) const;

    // "Friday", "Tuesday or Friday": the draw days of an era, for messages.
    static std::string DrawDayNames(const GameEra& era);

private:
    explicit GameCalendar(const Game& game);

    const Game& game_;
    std::vector<int> days_;  // of draws 0..maxDraws
    std::vector<int> eraStarts_;
};

}  // namespace morvane
