/*
 * Builds the status text of a saved history line by line, and the hint on bringing in draws that
 * it shares with NoDrawsYet. FormatGameStatus puts a title line above what FormatHistoryStatus
 * gives. Only the file's size is looked up on disk here; the counts come from the history passed
 * in.
 */
#include "exchange/HistoryStatus.h"

#include <filesystem>
#include <system_error>

#include "exchange/DrawRanges.h"

namespace morvane {

std::string HowToBringIn(const Game& game) {
    return std::string("morvane import FILE, FILE being the official ") + game.title + " results file";
}

std::string NoDrawsYet(const Game& game) {
    return "the " + std::string(game.title) + " history holds no draws yet; bring them in with " + HowToBringIn(game);
}

std::string FormatHistoryStatus(const std::string& path, const DrawHistory& history) {
    const Game& game = GameOf(history.gameId);
    const GameCalendar& calendar = GameCalendar::Of(game);
    std::error_code ec;
    // The error_code form does not throw when there is no file; `ec` then chooses the wording
    // below.
    const auto bytes = std::filesystem::file_size(path, ec);
    std::string text = "history file: " + path;
    if (ec)
        text += game.builtIn ? " (not written yet: the built-in history is in use)\n" : " (not written yet: no draws)\n";
    else
        text += " (" + std::to_string(bytes) + " bytes)\n";
    text += "history: " + SizeAndSpan(static_cast<int>(history.DrawArchive.size()), calendar) + "\n";
    if (game.HasExtras())
        text += std::string(game.extrasName) + " draws: " + std::to_string(history.ExtraDraws.size()) + "\n";
    text += "stand-ins in use: " + CountAndRanges(StandInRanges(history), calendar) + "\n";
    // Tested on the draws, not the file, so an existing file without draws gets the hint too.
    if (history.DrawArchive.empty()) text += "to bring in its draws: " + HowToBringIn(game) + "\n";
    return text;
}

std::string FormatGameStatus(const std::string& path, const DrawHistory& history) {
    const Game& game = GameOf(history.gameId);
    return std::string(game.title) + " (--game " + game.name + ")\n" + FormatHistoryStatus(path, history);
}

}  // namespace morvane
