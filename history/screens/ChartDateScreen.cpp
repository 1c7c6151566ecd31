#include "history/screens/ChartDateScreen.h"

#include <array>

#include "framework/SharedState.h"
#include "resources/CommandIds.h"

namespace morvane {
namespace {

constexpr std::array<ButtonLayout, 8> kButtons{{
    {Button::OpenSubScreen, "View Chart", 318, 310, 310, 60},
    {Button::Exit, "Exit", 318, 370, 310, 60},
    {Button::DrawBack, "1 Draw Back", 10, 310, 150, 40},
    {Button::EightBack, "8 Draws Back", 10, 350, 150, 40},
    {Button::FirstDraw, "First Entered Draw", 10, 390, 150, 40},
    {Button::DrawAhead, "1 Draw Ahead", 160, 310, 150, 40},
    {Button::EightAhead, "8 Draws Ahead", 160, 350, 150, 40},
    {Button::LastDraw, "Last Entered Draw", 160, 390, 150, 40},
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
