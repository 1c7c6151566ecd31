#include "app/ScreenFactory.h"

#include "analyses/FrequencyAnalyzerScreen.h"

namespace morvane {

std::unique_ptr<ScreenWindow> MakeScreen(App& app, int screenState, std::string caption) {
    switch (screenState) {
    case 1: return std::make_unique<FrequencyAnalyzerScreen>(app, std::move(caption));
    default: return nullptr;
    }
}

}  // namespace morvane
