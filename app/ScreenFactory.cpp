#include "app/ScreenFactory.h"

#include "analyses/ConjunctionAnalyzerScreen.h"
#include "analyses/FrequencyAnalyzerScreen.h"
#include "analyses/OverdueChartScreen.h"
#include "analyses/PatternsScreen.h"
#include "analyses/RegressionAnalyzerScreen.h"

namespace morvane {

std::unique_ptr<ScreenWindow> MakeScreen(App& app, int screenState, std::string caption) {
    switch (screenState) {
    case 1: return std::make_unique<FrequencyAnalyzerScreen>(app, std::move(caption));
    case 2: return std::make_unique<RegressionAnalyzerScreen>(app, std::move(caption));
    case 3: return std::make_unique<ConjunctionAnalyzerScreen>(app, std::move(caption));
    case 4: return std::make_unique<OverdueChartScreen>(app, std::move(caption));
    case 6: return std::make_unique<PatternsScreen>(app, std::move(caption));
    default: return nullptr;
    }
}

}  // namespace morvane
