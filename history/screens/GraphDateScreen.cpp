#include "history/screens/GraphDateScreen.h"

#include <array>

#include "framework/SharedState.h"

namespace morvane {
namespace {

constexpr std::array<ButtonLayout, 8> kButtons{{
    {1020, "View Graph", 318, 310, 310, 60},
    {1013, "Exit", 318, 370, 310, 60},
    {1021, "1 Draw Back", 10, 310, 150, 40},
    {1023, "8 Draws Back", 10, 350, 150, 40},
    {1025, "First Entered Draw", 10, 390, 150, 40},
    {1022, "1 Draw Ahead", 160, 310, 150, 40},
    {1024, "8 Draws Ahead", 160, 350, 150, 40},
    {1026, "Last Entered Draw", 160, 390, 150, 40},
}};

}  // namespace

GraphDateScreen::GraphDateScreen(ScreenHost& app, std::string caption)
    : DateSelectionScreen(app, 8, std::move(caption), "menu8", kButtons,
                          "Select Start-Date for the Graph using Calendar", 324) {
    state().SelectionLimit = state().history.TotalDraws;
    state().SelectedDraw = 0;
    UpdateDateTexts();
}

Draw GraphDateScreen::SelectedNumbers() { return state().history.DrawArchive[state().SelectedDraw]; }

}  // namespace morvane
