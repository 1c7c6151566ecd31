/*
 * Turns a screen state into the window that shows it. The state picks one screen class, which is
 * built with the shared host and the caption and handed over as a ScreenWindow, so a caller needs
 * none of the concrete screen headers. A new screen needs both its include and its case here.
 */
#include "app/ScreenFactory.h"

#include "analyses/screens/ConjunctionAnalyzerScreen.h"
#include "analyses/screens/FrequencyAnalyzerScreen.h"
#include "analyses/screens/FrequencyChartScreen.h"
#include "analyses/screens/OverdueChartScreen.h"
#include "analyses/screens/PatternsScreen.h"
#include "analyses/screens/RandomNumbersScreen.h"
#include "analyses/screens/RegressionAnalyzerScreen.h"
#include "analyses/screens/SkippingHabitScreen.h"
#include "analyses/screens/TrendGraphScreen.h"
#include "entry/screens/DrawEntryScreen.h"
#include "history/screens/ChartDateScreen.h"
#include "history/screens/EntryDateScreen.h"
#include "history/screens/GraphDateScreen.h"
#include "resources/CommandIds.h"

namespace morvane {

// The caller owns the returned screen. screenState is a plain int, so the compiler does not warn
// when a Screen constant has no case. Only one branch runs, so caption is moved from at most once.
std::unique_ptr<ScreenWindow> MakeScreen(ScreenHost& app, int screenState, std::string caption) {
    switch (screenState) {
    case Screen::FrequencyAnalyzer:
        return std::make_unique<FrequencyAnalyzerScreen>(app, std::move(caption));
    case Screen::RegressionAnalyzer:
        return std::make_unique<RegressionAnalyzerScreen>(app, std::move(caption));
    case Screen::ConjunctionAnalyzer:
        return std::make_unique<ConjunctionAnalyzerScreen>(app, std::move(caption));
    case Screen::OverdueChart: return std::make_unique<OverdueChartScreen>(app, std::move(caption));
    case Screen::Patterns: return std::make_unique<PatternsScreen>(app, std::move(caption));
    case Screen::FrequencyChartDate:
        return std::make_unique<ChartDateScreen>(app, std::move(caption));
    case Screen::EntryDate: return std::make_unique<EntryDateScreen>(app, std::move(caption));
    case Screen::TrendGraphDate: return std::make_unique<GraphDateScreen>(app, std::move(caption));
    case Screen::SkippingHabit:
        return std::make_unique<SkippingHabitScreen>(app, std::move(caption));
    case Screen::RandomNumbers:
        return std::make_unique<RandomNumbersScreen>(app, std::move(caption));
    case Screen::FrequencyChart:
        return std::make_unique<FrequencyChartScreen>(app, std::move(caption));
    case Screen::TrendGraph: return std::make_unique<TrendGraphScreen>(app, std::move(caption));
    case Screen::DrawEntry: return std::make_unique<DrawEntryScreen>(app, std::move(caption));
    // A state without a case gives an empty pointer, so the result has to be tested before use.
    default: return nullptr;
    }
}

}  // namespace morvane
