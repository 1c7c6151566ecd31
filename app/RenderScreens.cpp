/*
 * Keeps a fixed list of screen names with their date and seed settings, and completes it once with
 * what the report table says of each analysis. The first call of RenderScreens() builds the
 * completed list; RenderScreenNamed searches that same list, so its pointers stay valid until the
 * program ends.
 */
#include "app/RenderScreens.h"

#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "report/ReportOptions.h"

namespace morvane {
namespace {

const RenderScreen kScreens[] = {
    {{"frequency", {}}, "frequency"},
    {{"regression", {}}, "regression"},
    {{"conjunction", {}}, "conjunction"},
    {{"overdue", {}}, "overdue"},
    {{"chart-date", {.date = DateRange::AllDraws}}},
    {{"patterns", {}}, "patterns"},
    {{"entry-date", {.date = DateRange::RecentDraws, .withoutDraws = true}}},
    {{"graph-date", {.date = DateRange::AllDraws}}},
    {{"skipping", {}}, "skipping"},
    {{"random", {.seed = true, .withoutDraws = true}}},
    {{"frequency-chart", {.date = DateRange::AllDraws}}, "chart"},
    {{"trend", {.date = DateRange::AllDraws}}, "trend"},
    {{"entry", {.date = DateRange::RecentDraws, .withoutDraws = true}}},
};

// Each analysis screen's offers taken from its analysis's row of the report
// table, beside the screen's own date selection.
std::vector<RenderScreen> WithTheirAnalyses() {
    std::vector<RenderScreen> screens(std::begin(kScreens), std::end(kScreens));
    for (RenderScreen& s : screens) {
        // A screen with no analysis, such as "random", keeps the offers written in kScreens, its
        // withoutDraws included.
        if (s.analysis == nullptr) continue;
        const AnalysisInfo* analysis = FindAnalysis(s.analysis);
        if (analysis == nullptr)
            throw std::logic_error(std::string("the screen ") + s.render.name + " names no analysis " + s.analysis);
        // Only four fields are replaced: "trend" keeps date AllDraws from kScreens, while its
        // withoutDraws becomes true only if its analysis needs no draws.
        RenderOptions& offers = s.render.offers;
        offers.bonus = analysis->offers.bonus;
        offers.periods = analysis->offers.periods;
        offers.number = analysis->offers.number;
        offers.withoutDraws = !analysis->needsDraws;
    }
    return screens;
}

}  // namespace

std::span<const RenderScreen> RenderScreens() {
    static const std::vector<RenderScreen> screens = WithTheirAnalyses();
    return screens;
}

const RenderScreen* RenderScreenNamed(std::string_view name) {
    for (const RenderScreen& s : RenderScreens())
        if (name == s.render.name) return &s;
    return nullptr;
}

}  // namespace morvane
