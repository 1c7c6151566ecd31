/*
 * Builds the results file in memory, one quoted line per draw in archive order, numbering and
 * dating each from its index in the archive. The extra draws are merged in behind the main draw
 * they belong to.
 */
#include "exchange/ResultsExport.h"

#include "history/GameCalendar.h"

namespace morvane {

std::string ExportResults(const DrawHistory& history) {
    const Game& game = GameOf(history.gameId);
    const GameCalendar& calendar = GameCalendar::Of(game);
    std::string text = "\"PRODUCT\",\"DRAW NUMBER\",\"SEQUENCE NUMBER\",\"DRAW DATE\",";
    for (int n = 1; n <= game.drawn; ++n) text += "\"NUMBER DRAWN " + std::to_string(n) + "\",";
    text += "\"BONUS NUMBER\"\n";
    const auto quoted = [&text](std::string_view field) {
        text += '"';
        text += field;
        text += '"';
    };
    const auto line = [&](int index, int sequence, const Draw& d, int positions) {
        quoted(game.products[0]);
        text += ',';
        quoted(std::to_string(index + 1));
        text += ',';
        quoted(std::to_string(sequence));
        text += ',';
        quoted(calendar.IsoDate(index));
        // An extra draw passes only its regular count as positions, so its bonus column gets 0:
        // with 7 regular numbers and a bonus, p = 8 is past 7.
        for (int p = 1; p <= game.drawn + game.bonus; ++p) {
            text += ',';
            quoted(std::to_string(p <= positions ? d[p] : 0));
        }
        text += '\n';
    };
    // This iterator moves forward only and never restarts, so ExtraDraws must be ordered by draw;
    // one out of order would hold back those after it.
    auto extra = history.ExtraDraws.begin();
    for (std::size_t i = 0; i < history.DrawArchive.size(); ++i) {
        const int index = static_cast<int>(i);
        line(index, 0, history.DrawArchive[i], game.drawn + game.bonus);
        for (; extra != history.ExtraDraws.end() && extra->draw == index; ++extra)
            line(index, extra->sequence, extra->numbers, game.drawn);
    }
    return text;
}

}  // namespace morvane
