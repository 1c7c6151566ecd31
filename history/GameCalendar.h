#pragma once
// The dates of a game's draws. From the game's first draw on, every day that
// is a draw day of the era it falls in holds one draw; draw 0 is the first,
// and a history holds its draws in that order without a gap.
#include <cstddef>
#include <cstdint>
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
    // The index in the game's eras of the era `day` falls in, likewise.
    std::size_t EraIndexOn(int day) const;
    // The index in the game's prize eras of the prize table in force on
    // `day`; the first for a day before the first draw.
    std::size_t PrizeEraIndexOn(int day) const;
    std::size_t PrizeEraIndexOf(int index) const { return PrizeEraIndexOn(Day(index)); }
    // The first draw of era `era` of the game's eras (past the dated draws
    // for an era that begins after them).
    int FirstDrawOfEra(std::size_t era) const { return eraFirstDraws_[era]; }
    // The categories that draw `index` pays: bit c for the game's category c.
    std::uint32_t CategoriesOf(int index) const { return game_.prizeEras[PrizeEraIndexOf(index)].categories; }
    bool IsDrawDay(int day) const;

    // "Friday", "Tuesday or Friday": the draw days of an era, for messages.
    static std::string DrawDayNames(const GameEra& era);

private:
    explicit GameCalendar(const Game& game);

    const Game& game_;
    std::vector<int> days_;  // of draws 0..maxDraws
    std::vector<int> eraStarts_;
    std::vector<int> prizeEraStarts_;
    std::vector<int> eraFirstDraws_;
};

}  // namespace morvane
