#pragma once
// The analyses a report can show, one row an analysis: its name, the
// settings it takes (those its screen offers), whether it needs draws and the
// function that works it out as a table; and the checking of a request
// against them. An analysis's screen names its row.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "history/Game.h"
#include "history/GameShape.h"

namespace morvane {

// Which games an analysis takes by --game: the game whose draws it reads,
// which --game picks, or any game of the table (the odds need no draws).
enum class GameOffer { OfTheDraws, Any };

struct DrawHistory;
struct ReportTable;

struct ReportOffers {
    bool bonus = false;            // --bonus included|excluded
    int periods = 0;               // --period: 0 none, 5 the last 104..6 draws, 6 also every draw
    bool number = false;           // --number, the tested or indicated number
    const char* date = nullptr;    // --date: what the selected draw is; nullptr when not taken
    bool dateOfEra = false;        // --date is any day of the game's life, for its era
    GameOffer game = GameOffer::OfTheDraws;
};

// Settings in the screens' terms; the defaults are those a screen opens with.
struct ReportSettings {
    BonusMode bonusMode = BonusMode::Included;
    int period = 1;
    int number = 1;
    int draw = 0;       // archive index of the selected draw
    int game = 0;       // index into PrizeGames(), the order of the games' table
    int era = -1;       // index into the game's eras; -1 for the latest
};

struct AnalysisInfo {
    const char* name;  // as typed on the command line
    const char* summary;
    ReportOffers offers;
    ReportTable (*make)(const DrawHistory&, const ReportSettings&);
    ReportSettings defaults{};
    // The selected draw a request without --date starts from, of a history
    // of `totalDraws` draws of `game`; nullptr: the defaults' draw.
    int (*openingDraw)(const Game& game, int totalDraws) = nullptr;
    bool needsDraws = true;  // false: worked out for a game whose history holds none yet
};

std::span<const AnalysisInfo> ReportAnalyses();
const AnalysisInfo* FindAnalysis(std::string_view name);
// "frequency, regression, ..."
std::string AnalysisNames();
// The games --game takes: "super7|max|649".
std::string GameNameList();
// The options of `info` with their values, e.g. "--bonus included|excluded, --number 1..47".
std::string AcceptedOptions(const AnalysisInfo& info, const GameShape& game);
// The same with `numbers` as --number's value: "N" where the game is not known yet.
std::string AcceptedOptions(const AnalysisInfo& info, std::string_view numbers);

// The options as typed; an absent one is left to the screen's default.
struct ReportRequest {
    std::string analysis;
    std::optional<std::string> bonus, period, number, date, game;
};

struct ReportChoice {
    const AnalysisInfo* info = nullptr;
    ReportSettings settings;
    std::string error;  // empty when the request is good
    // The error is a value the history or the game refuses (a date, a
    // number), not a usage error.
    bool refused = false;
};

// Checks every option against what the analysis takes and the history of
// `gameId` holds: `game` the shape of its newest draw, `totalDraws` its draws.
ReportChoice ChooseReport(const ReportRequest& request, const GameShape& game, int totalDraws, GameId gameId);
// The usage error of `request`, whatever the history of `gameId` holds (an
// unknown analysis, an option it does not take, a value outside an option's
// fixed choices, another game's draws), worded for the game as it is played
// now; empty when there is none. Told before any history is read.
std::string ReportUsageError(const ReportRequest& request, GameId gameId);

// 1..numbers from a decimal text, or nothing.
std::optional<int> ParseNumber(std::string_view text, int numbers);

}  // namespace morvane
