// The exact odds of each prize category of one era of a game, laid out as a
// table: for one line, and for a play of the game's lines, the prizes it
// wins on average and the chance that it wins them. A category's play_one_in
// and play_odds, and any_prize_per_play, are the wins per play on average.
#include "chance/Odds.h"
#include "chance/PrizeGames.h"
#include "report/AnalysisReports.h"

namespace morvane {

ReportTable OddsTable(const DrawHistory&, const ReportSettings& s) {
    const PrizeGame& game = PrizeGames()[static_cast<std::size_t>(s.game)];
    const std::size_t era = s.era < 0 ? game.eras.size() - 1 : static_cast<std::size_t>(s.era);
    const PrizeEra& chosen = game.eras.at(era);
    const EraOdds odds = OddsOf(chosen, game.linesPerPlay);
    ReportTable t{"odds",
                  {{"game", game.name},
                   {"title", game.title},
                   {"era_from", chosen.from},
                   {"numbers", chosen.rule.numbers},
                   {"drawn", chosen.rule.drawn},
                   {"bonus_drawn", chosen.rule.bonusDrawn},
                   {"lines", static_cast<int>(odds.combinations)},
                   {"lines_per_play", game.linesPerPlay},
                   {"any_prize", FractionText(odds.anyPrize)},
                   {"any_prize_odds", OneInText(odds.anyPrize)},
                   {"any_prize_per_play", OneInText(odds.anyPrizePlay)},
                   // The prizes a play wins on average, and the chance that it wins any.
                   {"prizes_per_play", FractionText(odds.anyPrizePlay)},
                   {"prizes_per_play_odds", OneInText(odds.anyPrizePlay)},
                   {"play_any_prize", FractionText(odds.playAnyPrize)},
                   {"play_any_prize_odds", OneInText(odds.playAnyPrize)}},
                  {},
                  "categories",
                  {{"category"},
                   {"matches"},
                   {"bonus"},
                   {"chance", Shown::MachineOnly},
                   {"fraction"},
                   {"one_in", Shown::MachineOnly},
                   {"odds"},
                   {"play_one_in", Shown::MachineOnly},
                   {"play_odds"},
                   {"play_chance", Shown::MachineOnly},
                   {"play_chance_odds"}},
                  {}};
    for (const CategoryOdds& c : odds.categories)
        t.rows.push_back({CategoryName(chosen.rule, c.category), c.category.matches,
                          BonusConditionName(c.condition), c.line.Value(), FractionText(c.line),
                          c.line.OneIn(), OneInText(c.line), c.play.OneIn(), OneInText(c.play),
                          c.playChance.Value(), OneInText(c.playChance)});
    return t;
}

}  // namespace morvane
