#include "history/screens/ChartDateScreen.h"

#include <array>

#include "framework/SharedState.h"

namespace morvane {
namespace {

constexpr std::array<ButtonLayout, 8> kButtons{{
    {1020, "View Chart", 318, 310, 310, 60},
    {1013, "Exit", 318, 370, 310, 60},
    {1021, "1 Draw Back", 10, 310, 150, 40},
    {1023, "8 Draws Back", 10, 350, 150, 40},
    {1025, "First Entered Draw", 10, 390, 150, 40},
    {1022, "1 Draw Ahead", 160, 310, 150, 40},
    {1024, "8 Draws Ahead", 160, 350, 150, 40},
    {1026, "Last Entered Draw", 160, 390, 150, 40},
}};

}  // namespace

ChartDateScreen::ChartDateScreen(ScreenHost& app, std::string caption)
    : DateSelectionScreen(app, 5, std::move(caption), "menu5", kButtons,
                          "Select End-Date for the Chart using Calendar", 330) {
    state().SelectionLimit = state().history.TotalDraws;
    state().SelectedDraw = state().history.TotalDraws - 1;
    UpdateDateTexts();
}

Draw ChartDateScreen::SelectedNumbers() { return state().history.DrawArchive[state().SelectedDraw]; }

}  // namespace morvane
