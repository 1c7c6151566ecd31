#pragma once
// The numbers behind each analysis screen, in the state the settings give:
// each report is worked out by the same analysis function the screen paints
// from, so the two always agree. Then each report laid out as a table with
// stable field and column names, each analysis's function of the report
// table, and the one entry that works out any analysis by its name.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "analyses/FrequencyAnalysis.h"
#include "analyses/SkippingHabit.h"
#include "history/DrawHistory.h"
#include "report/ReportOptions.h"
#include "report/ReportTable.h"

namespace morvane {

struct FrequencyReport {
    BonusMode bonusMode = BonusMode::Included;
    int period = 1, draws = 0;
    NumberCounts count{};
    int lowest = 0, highest = 0;  // the ends of the screen's count scale
    int numbers = 0;
};

struct RegressionPeriod {
    int period = 1, draws = 0, firstDraw = 0;
    bool factorDefined = false, correlationDefined = false;
    double factor = 0, correlation = 0, determination = 0, frequency = 0;
    // As the screen writes them.
    std::string factorText, correlationText, determinationText, frequencyText;
};

struct RegressionReport {
    GameId game;
    BonusMode bonusMode = BonusMode::Included;
    int number = 1;
    std::vector<int> drawnIn;  // archive indices of the draws of period 1 that hold the number
    std::array<RegressionPeriod, 5> periods;  // the last 104, 52, 26, 13, 6 weeks' draws
    double expectedFrequency = 0;
    std::string expectedText;
};

struct ConjunctionReport {
    BonusMode bonusMode = BonusMode::Included;
    int period = 1, number = 1, draws = 0;
    int drawn = 0;        // draws of the period holding the tested number
    NumberCounts count{};  // the tested number's own entry is 0
    int lowest = 0, highest = 0;
    int numbers = 0;
};

struct OverdueReport {
    BonusMode bonusMode = BonusMode::Included;
    int numbers = 0;
    std::array<double, kMostNumbers + 1> score{};   // 0 for the hottest number
    std::array<double, kMostNumbers + 1> rating{};  // the bar's height on the 0..10 scale
};

struct PatternDraw {
    int draw = 0;
    std::array<int, kMostDrawn> regular{};
    int bonus = 0;      // 0 when the bonus is not counted
    int indicated = 0;  // position 1..8 of the indicated number, 0 when it is not marked
};

struct PatternsReport {
    GameId game;
    BonusMode bonusMode = BonusMode::Included;
    int number = 1;
    int drawn = 7;                   // regular numbers a draw
    std::vector<PatternDraw> draws;  // those of the last 104 weeks, oldest first
};

struct SkippingReport {
    BonusMode bonusMode = BonusMode::Included;
    int period = 1, number = 1, periodDraws = 0;
    SkipHistogram counts{};  // [99] counts skips of 99 draws or more
};

struct ChartReport {
    GameId game;
    BonusMode bonusMode = BonusMode::Included;
    int lastDraw = 0;
    NumberCounts count{};
    int lowest = 0, highest = 0;
    int numbers = 0;
    NumberCounts inPlay{};      // the draws charted whose era's range holds each number
    bool partlyInPlay = false;  // some number is in play for fewer draws than charted
};

struct TrendStep {
    int draw = 0;
    bool drawn = false;
    int height = 0;     // pixels of the line above the zero line, as drawn
    double level = 0;   // the exact value: per hit the numbers of its era over the positions counted, less one a draw in play
};

struct TrendReport {
    GameId game;
    BonusMode bonusMode = BonusMode::Included;
    int number = 1, startDraw = 0, endDraw = 0;
    int span = 0;  // draws from the start to the newest; at most 600 are graphed
    std::vector<TrendStep> steps;
};

FrequencyReport MakeFrequencyReport(const DrawHistory& h, const ReportSettings& s);
RegressionReport MakeRegressionReport(const DrawHistory& h, const ReportSettings& s);
ConjunctionReport MakeConjunctionReport(const DrawHistory& h, const ReportSettings& s);
OverdueReport MakeOverdueReport(const DrawHistory& h, const ReportSettings& s);
PatternsReport MakePatternsReport(const DrawHistory& h, const ReportSettings& s);
SkippingReport MakeSkippingReport(const DrawHistory& h, const ReportSettings& s);
ChartReport MakeChartReport(const DrawHistory& h, const ReportSettings& s);
TrendReport MakeTrendReport(const DrawHistory& h, const ReportSettings& s);

ReportTable TableOf(const FrequencyReport& r);
ReportTable TableOf(const RegressionReport& r);
ReportTable TableOf(const ConjunctionReport& r);
ReportTable TableOf(const OverdueReport& r);
ReportTable TableOf(const PatternsReport& r);
ReportTable TableOf(const SkippingReport& r);
ReportTable TableOf(const ChartReport& r);
ReportTable TableOf(const TrendReport& r);

// Each analysis worked out and laid out, as the report table calls it.
ReportTable FrequencyTable(const DrawHistory& h, const ReportSettings& s);
ReportTable RegressionTable(const DrawHistory& h, const ReportSettings& s);
ReportTable ConjunctionTable(const DrawHistory& h, const ReportSettings& s);
ReportTable OverdueTable(const DrawHistory& h, const ReportSettings& s);
ReportTable PatternsTable(const DrawHistory& h, const ReportSettings& s);
ReportTable SkippingTable(const DrawHistory& h, const ReportSettings& s);
ReportTable ChartTable(const DrawHistory& h, const ReportSettings& s);
ReportTable TrendTable(const DrawHistory& h, const ReportSettings& s);
// The exact odds of the game and era the settings name; the history is not read.
ReportTable OddsTable(const DrawHistory& h, const ReportSettings& s);
// Is it chance? The draws of the settings' period against a fair draw.
ReportTable ChanceTable(const DrawHistory& h, const ReportSettings& s);
// Every stored draw with its date and where it came from.
ReportTable HistoryTable(const DrawHistory& h, const ReportSettings& s = {});

// The analysis of the report table named `analysis` worked out; an empty
// table for a name it does not hold.
ReportTable MakeReport(const DrawHistory& h, std::string_view analysis, const ReportSettings& s);

// `t` with the game it is of named first, as its field "game", unless it
// names one already (the odds name theirs).
ReportTable NamingTheGame(ReportTable t, const Game& game);

// "stand-in", "published", "entered" or "imported".
const char* ProvenanceName(Provenance p);

}  // namespace morvane
