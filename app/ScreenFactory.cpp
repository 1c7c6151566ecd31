#include "app/ScreenFactory.h"

#include "analyses/screens/ConjunctionAnalyzerScreen.h"
#include "analyses/screens/FrequencyAnalyzerScreen.h"
#include "analyses/screens/OverdueChartScreen.h"
#include "analyses/screens/PatternsScreen.h"
#include "analyses/screens/RegressionAnalyzerScreen.h"
#include "analyses/screens/FrequencyChartScreen.h"
#include "analyses/screens/RandomNumbersScreen.h"
#include "analyses/screens/SkippingHabitScreen.h"
#include "analyses/screens/TrendGraphScreen.h"
#include "entry/screens/DrawEntryScreen.h"
#include "history/screens/ChartDateScreen.h"
#include "history/screens/EntryDateScreen.h"
#include "history/screens/GraphDateScreen.h"

namespace morvane {

std::unique_ptr<ScreenWindow> MakeScreen(ScreenHost& app, int screenState, std::string caption) {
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
