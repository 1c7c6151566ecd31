#include "app/ScreenFactory.h"

#include "analyses/FrequencyAnalyzerScreen.h"
#include "analyses/RandomNumbersScreen.h"
#include "entry/DrawEntryScreen.h"

namespace morvane {

std::unique_ptr<ScreenWindow> MakeScreen(App& app, int screenState, std::string caption) {
    switch (screenState) {
    case 1: return std::make_unique<FrequencyAnalyzerScreen>(app, std::move(caption));
    case 10: return std::make_unique<RandomNumbersScreen>(app, std::move(caption));
    case 13: return std::make_unique<DrawEntryScreen>(app, std::move(caption));
    default: return nullptr;
    }
}

}  // namespace morvane
