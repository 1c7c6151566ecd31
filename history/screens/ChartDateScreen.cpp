#include "history/screens/ChartDateScreen.h"

#include "framework/ScreenHost.h"
#include "resources/CommandIds.h"

namespace morvane {

// Opens on the newest draw.
ChartDateScreen::ChartDateScreen(ScreenHost& host, std::string caption)
    : ArchiveDateScreen(host, Screen::FrequencyChartDate, std::move(caption), "menu5", "View Chart",
                        "Select End-Date for the Chart using Calendar", 330,
                        host.state.history.TotalDraws - 1) {}

}  // namespace morvane
