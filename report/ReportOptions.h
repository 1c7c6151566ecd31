#pragma once
// The analyses a report can show, the settings each one takes (those its
// screen offers) and the checking of a request against them.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace morvane {

enum class Analysis { Frequency, Regression, Conjunction, Overdue, Patterns, Skipping, Chart, Trend, History };

struct AnalysisInfo {
    Analysis analysis;
    const char* name;     // as typed on the command line
    const char* summary;
    bool bonus;           // --bonus included|excluded
    bool number;          // --number 1..47, the tested or indicated number
    bool date;            // --date, the selected draw
    int periods;          // --period: 0 none, 5 the last 104..6 draws, 6 also every draw
    const char* dateRole; // what the selected draw is, when `date`
};

std::span<const AnalysisInfo> ReportAnalyses();
const AnalysisInfo* FindAnalysis(std::string_view name);
// "frequency, regression, ..."
std::string AnalysisNames();
// The options of `info` with their values, e.g. "--bonus included|excluded, --number 1..47".
std::string AcceptedOptions(const AnalysisInfo& info);

// Settings in the screens' terms; the defaults are those a screen opens with.
struct ReportSettings {
    int bonusMode = 8;  // 8 counts the bonus number, 7 leaves it out
    int period = 1;
    int number = 1;
    int draw = 0;       // archive index of the selected draw
};

// The options as typed; an absent one is left to the screen's default.
struct ReportRequest {
    std::string analysis;
    std::optional<std::string> bonus, period, number, date;
};

struct ReportChoice {
    const AnalysisInfo* info = nullptr;
    ReportSettings settings;
    std::string error;  // a usage error, empty when the request is good
};

// Checks every option against what the analysis takes and the history holds.
ReportChoice ChooseReport(const ReportRequest& request, int totalDraws);

// 1..47 from a decimal text, or nothing.
std::optional<int> ParseNumber(std::string_view text);

}  // namespace morvane
