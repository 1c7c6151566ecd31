#include "report/ReportOptions.h"

#include <array>
#include <charconv>

#include "analyses/PeriodOptions.h"
#include "history/Draw.h"
#include "history/IsoDates.h"

namespace morvane {
namespace {

constexpr std::array<AnalysisInfo, 9> kAnalyses{{
    {Analysis::Frequency, "frequency", "times each number was drawn in the period", true, false, false, 5, ""},
    {Analysis::Regression, "regression", "reg. factor, correlation and frequency per period", true, true, false, 0, ""},
    {Analysis::Conjunction, "conjunction", "draws holding each number with the tested one", true, true, false, 5, ""},
    {Analysis::Overdue, "overdue", "overdue scores and ratings 0..10", true, false, false, 0, ""},
    {Analysis::Patterns, "patterns", "the last 104 draws, regular and bonus numbers", true, true, false, 0, ""},
    {Analysis::Skipping, "skipping", "skips of the tested number between draws", true, true, false, 6, ""},
    {Analysis::Chart, "chart", "times each number was drawn up to a date", true, false, true, 0, "end date"},
    {Analysis::Trend, "trend", "the trend graph's steps from a date", true, true, true, 0, "start date"},
    {Analysis::History, "history", "every stored draw", false, false, false, 0, ""},
}};

std::string DateRange(int totalDraws) {
    return IsoDateOfDraw(0) + " to " + IsoDateOfDraw(totalDraws - 1);
}

// The message of an option that `info` does not take.
std::string NotTaken(const AnalysisInfo& info, const char* option) {
    return std::string(info.name) + " has no " + option + "; it accepts " + AcceptedOptions(info);
}

}  // namespace

std::span<const AnalysisInfo> ReportAnalyses() { return kAnalyses; }

const AnalysisInfo* FindAnalysis(std::string_view name) {
    for (const AnalysisInfo& a : kAnalyses)
        if (name == a.name) return &a;
    return nullptr;
}

std::string AnalysisNames() {
    std::string names;
    for (const AnalysisInfo& a : kAnalyses) {
        if (!names.empty()) names += ", ";
        names += a.name;
    }
    return names;
}

std::string AcceptedOptions(const AnalysisInfo& info) {
    std::string list;
    auto add = [&list](const std::string& option) {
        if (!list.empty()) list += ", ";
        list += option;
    };
    if (info.bonus) add("--bonus included|excluded");
    if (info.periods > 0) add("--period " + PeriodOptionList(info.periods));
    if (info.number) add("--number 1..47");
    if (info.date) add(std::string("--date YYYY-MM-DD (the ") + info.dateRole + ", a draw date)");
    return list.empty() ? "no options" : list;
}

std::optional<int> ParseNumber(std::string_view text) {
    int n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (n < 1 || n > kNumbers) return std::nullopt;
    return n;
}

ReportChoice ChooseReport(const ReportRequest& request, int totalDraws) {
    ReportChoice choice;
    const AnalysisInfo* info = FindAnalysis(request.analysis);
    if (info == nullptr) {
        choice.error = "unknown analysis '" + request.analysis + "'; one of: " + AnalysisNames();
        return choice;
    }
    ReportSettings& s = choice.settings;
    if (info->analysis == Analysis::Chart) s.draw = totalDraws - 1;

    if (request.bonus) {
        if (!info->bonus) return {nullptr, s, NotTaken(*info, "--bonus")};
        if (*request.bonus == "included") s.bonusMode = 8;
        else if (*request.bonus == "excluded") s.bonusMode = 7;
        else return {nullptr, s, "--bonus takes included or excluded, not '" + *request.bonus + "'"};
    }
    if (request.period) {
        if (info->periods == 0) return {nullptr, s, NotTaken(*info, "--period")};
        const std::optional<int> period = PeriodOptionNamed(*request.period, info->periods);
        if (!period)
            return {nullptr, s, std::string(info->name) + " takes --period " + PeriodOptionList(info->periods) +
                                    ", not '" + *request.period + "'"};
        s.period = *period;
    }
    if (request.number) {
        if (!info->number) return {nullptr, s, NotTaken(*info, "--number")};
        const std::optional<int> n = ParseNumber(*request.number);
        if (!n) return {nullptr, s, "--number takes 1..47, not '" + *request.number + "'"};
        s.number = *n;
    }
    if (request.date) {
        if (!info->date) return {nullptr, s, NotTaken(*info, "--date")};
        const std::optional<int> draw = DrawOnIsoDate(*request.date);
        if (!draw || *draw >= totalDraws)
            return {nullptr, s, "--date takes the date of a stored draw as YYYY-MM-DD (a Friday from " +
                                    DateRange(totalDraws) + "), not '" + *request.date + "'"};
        s.draw = *draw;
    }
    choice.info = info;
    return choice;
}

}  // namespace morvane
