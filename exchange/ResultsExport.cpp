/*
 * Writes a game's history as one string: a header, then a line for each draw, followed by the
 * lines of its extra draws. StyleOf picks the quoting and line ending from the game's layout, and
 * the lambdas append to the shared text in column order.
 */
#include "exchange/ResultsExport.h"

#include "history/GameCalendar.h"

namespace morvane {
namespace {

// How an export writes the numbers of its rows and ends its lines.
struct ExportStyle {
    bool quoteNumbers;
    const char* lineEnd;
};

ExportStyle StyleOf(const Game& game) {
    if (game.layout == HistoryLayout::Weekly) return {true, "\n"};
    return {false, "\r\n"};
}

}  // namespace

std::string ExportResults(const DrawHistory& history) {
    const Game& game = GameOf(history.gameId);
    const GameCalendar& calendar = GameCalendar::Of(game);
    const ExportStyle style = StyleOf(game);
    std::string text = "\"PRODUCT\",\"DRAW NUMBER\",\"SEQUENCE NUMBER\",\"DRAW DATE\",";
    for (int n = 1; n <= game.drawn; ++n) text += "\"NUMBER DRAWN " + std::to_string(n) + "\",";
    text += "\"BONUS NUMBER\"";
    text += style.lineEnd;
    const auto quoted = [&text](std::string_view field) {
        text += '"';
        text += field;
        text += '"';
    };
    const auto number = [&](int value) {
        if (style.quoteNumbers) quoted(std::to_string(value));
        else text += std::to_string(value);
    };
    const auto line = [&](int index, int sequence, const Draw& d, int positions) {
        quoted(game.products[0]);
        text += ',';
        number(index + 1);
        text += ',';
        number(sequence);
        text += ',';
        quoted(calendar.IsoDate(index));
        for (int p = 1; p <= game.drawn + game.bonus; ++p) {
            text += ',';
            // Positions beyond those the draw has are written as 0: an extra draw passes only the
            // regular count, so its bonus column holds 0.
            number(p <= positions ? d[p] : 0);
        }
        text += style.lineEnd;
    };
    // Moves forward only, through all the draws, so the extra draws must be sorted by draw index.
    // One placed after an extra of a later draw would never match, and neither it nor those behind
    // it would be written.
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
