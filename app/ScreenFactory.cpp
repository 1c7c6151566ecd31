#include "app/ScreenFactory.h"

#include "analyses/ConjunctionAnalyzerScreen.h"
#include "analyses/FrequencyAnalyzerScreen.h"
#include "analyses/OverdueChartScreen.h"
#include "analyses/PatternsScreen.h"
#include "analyses/RegressionAnalyzerScreen.h"
#include "analyses/FrequencyChartScreen.h"
#include "analyses/RandomNumbersScreen.h"
#include "analyses/SkippingHabitScreen.h"
#include "analyses/TrendGraphScreen.h"
#include "entry/DrawEntryScreen.h"
#include "history/ChartDateScreen.h"
#include "history/EntryDateScreen.h"
#include "history/GraphDateScreen.h"

namespace morvane {

std::unique_ptr<ScreenWindow> MakeScreen(App& app, int screenState, std::string caption) {
    switch (screenState) {
    case 1: return std::make_unique<FrequencyAnalyzerScreen>(app, std::move(caption));
    case 2: return std::make_unique<RegressionAnalyzerScreen>(app, std::move(caption));
    case 3: return std::make_unique<ConjunctionAnalyzerScreen>(app, std::move(caption));
    case 4: return std::make_unique<OverdueChartScreen>(app, std::move(caption));
    case 6: return std::make_unique<PatternsScreen>(app, std::move(caption));
    case 5: return std::make_unique<ChartDateScreen>(app, std::move(caption));
    case 7: return std::make_unique<EntryDateScreen>(app, std::move(caption));
    case 8: return std::make_unique<GraphDateScreen>(app, std::move(caption));
    case 9: return std::make_unique<SkippingHabitScreen>(app, std::move(caption));
    case 10: return std::make_unique<RandomNumbersScreen>(app, std::move(caption));
    case 11: return std::make_unique<FrequencyChartScreen>(app, std::move(caption));
    case 12: return std::make_unique<TrendGraphScreen>(app, std::move(caption));
    case 13: return std::make_unique<DrawEntryScreen>(app, std::move(caption));
    default: return nullptr;
    }
}

}  // namespace morvane
