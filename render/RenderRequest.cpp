#include "render/RenderRequest.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "analyses/PeriodOptions.h"
#include "history/Draw.h"
#include "history/IsoDates.h"
#include "resources/CommandIds.h"

namespace morvane {
namespace {

constexpr std::array<RenderedScreen, 13> kScreens{{
    {"frequency", Screen::FrequencyAnalyzer, true, 5, false, DateRange::None, false},
    {"regression", Screen::RegressionAnalyzer, true, 0, true, DateRange::None, false},
    {"conjunction", Screen::ConjunctionAnalyzer, true, 5, true, DateRange::None, false},
    {"overdue", Screen::OverdueChart, true, 0, false, DateRange::None, false},
    {"chart-date", Screen::FrequencyChartDate, false, 0, false, DateRange::AllDraws, false},
    {"patterns", Screen::Patterns, true, 0, true, DateRange::None, false},
    {"entry-date", Screen::EntryDate, false, 0, false, DateRange::RecentDraws, false},
    {"graph-date", Screen::TrendGraphDate, false, 0, false, DateRange::AllDraws, false},
    {"skipping", Screen::SkippingHabit, true, 6, true, DateRange::None, false},
    {"random", Screen::RandomNumbers, false, 0, false, DateRange::None, true},
    {"frequency-chart", Screen::FrequencyChart, true, 0, false, DateRange::AllDraws, false},
    {"trend", Screen::TrendGraph, true, 0, true, DateRange::AllDraws, false},
    {"entry", Screen::DrawEntry, false, 0, false, DateRange::RecentDraws, false},
}};

std::optional<long long> WholeNumber(const std::string& text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || at != end) return std::nullopt;
    return value;
}

struct DrawSpan {
    int first, last;
};
DrawSpan DrawsInRange(DateRange range, int totalDraws) {
    const int first = range == DateRange::RecentDraws ? std::max(0, totalDraws - kRingSize) : 0;
    return {first, totalDraws - 1};
}

std::string DateDescription(DateRange range, int totalDraws) {
    const DrawSpan span = DrawsInRange(range, totalDraws);
    return "a draw's date YYYY-MM-DD, Fridays from " + IsoDateOfDraw(span.first) + " to " +
           IsoDateOfDraw(span.last);
}

// One setting's check: the value, or the reason it is refused.
class SettingsChecker {
public:
    explicit SettingsChecker(const RenderedScreen& screen) : screen_(screen) {}

    bool Offered(const std::optional<std::string>& value, bool offered, const char* option) {
        if (!value || !error_.empty()) return false;
        if (!offered) Refuse(std::string(screen_.name) + " has no " + option);
        return error_.empty();
    }
    void Refuse(std::string reason) {
        if (error_.empty()) error_ = std::move(reason);
    }
    void OutOfRange(const char* option, const std::string& value, const std::string& accepted) {
        Refuse(std::string(option) + " " + value + " is out of range: " + accepted);
    }
    std::string Error() const {
        return error_.empty() ? error_ : error_ + "\n" + AcceptedSettings(screen_);
    }

private:
    const RenderedScreen& screen_;
    std::string error_;
};

}  // namespace

std::span<const RenderedScreen> RenderedScreens() { return kScreens; }

const RenderedScreen* FindRenderedScreen(std::string_view name) {
    for (const RenderedScreen& s : kScreens)
        if (name == s.name) return &s;
    return nullptr;
}

std::string AcceptedSettings(const RenderedScreen& screen) {
    std::string list;
    auto add = [&list](const std::string& item) {
        if (!list.empty()) list.append(", ");
        list.append(item);
    };
    if (screen.bonus) add("--bonus included|excluded");
    if (screen.periods > 0) add("--period " + PeriodOptionList(screen.periods));
    if (screen.number) add("--number 1..47");
    if (screen.date != DateRange::None) add("--date YYYY-MM-DD");
    if (screen.seed) add("--seed 0..4294967295");
    return std::string(screen.name) + " accepts " + list;
}

CheckedSettings CheckRenderSettings(const RenderedScreen& screen, const RenderSettingsText& text,
                                    int totalDraws) {
    SettingsChecker check(screen);
    RenderSettings out;
    if (check.Offered(text.bonus, screen.bonus, "--bonus")) {
        if (*text.bonus == "included")
            out.bonusMode = 8;
        else if (*text.bonus == "excluded")
            out.bonusMode = 7;
        else
            check.OutOfRange("--bonus", *text.bonus, "included or excluded");
    }
    if (check.Offered(text.period, screen.periods > 0, "--period")) {
        out.periodChoice = PeriodOptionNamed(*text.period, screen.periods);
        if (!out.periodChoice)
            check.OutOfRange("--period", *text.period, PeriodOptionList(screen.periods));
    }
    if (check.Offered(text.number, screen.number, "--number")) {
        const auto n = WholeNumber(*text.number);
        if (n && *n >= 1 && *n <= 47)
            out.number = static_cast<int>(*n);
        else
            check.OutOfRange("--number", *text.number, "numbers run 1..47");
    }
    if (check.Offered(text.date, screen.date != DateRange::None, "--date")) {
        const DrawSpan span = DrawsInRange(screen.date, totalDraws);
        const std::optional<int> draw = DrawOnIsoDate(*text.date);
        if (draw && *draw >= span.first && *draw <= span.last)
            out.draw = draw;
        else
            check.OutOfRange("--date", *text.date, DateDescription(screen.date, totalDraws));
    }
    if (check.Offered(text.seed, screen.seed, "--seed")) {
        const auto seed = WholeNumber(*text.seed);
        if (seed && *seed >= 0 && *seed <= 0xFFFFFFFFLL)
            out.seed = static_cast<std::uint32_t>(*seed);
        else
            check.OutOfRange("--seed", *text.seed, "a whole number 0..4294967295");
    }
    return {out, check.Error()};
}

}  // namespace morvane
