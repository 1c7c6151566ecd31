/*
 * Sets up the screen where a draw is chosen for entry or change, taking its numbers from the
 * recent draws and not from the archive. Its position is held in the shared state as EntryRow and
 * SelectedDraw, which NavigateDraws steps as a pair.
 */
#include "history/screens/EntryDateScreen.h"

#include <array>

#include "framework/SharedState.h"
#include "resources/CommandIds.h"

namespace morvane {
namespace {

constexpr std::array<ButtonLayout, 7> kButtons{{
    {Button::OpenSubScreen, "Enter/Change Data", 318, 310, 310, 60},
    {Button::Exit, "Exit", 318, 370, 310, 60},
    {Button::DrawBack, "1 Draw Back", 10, 310, 150, 40},
    {Button::EightBack, "8 Draws Back", 10, 350, 150, 40},
    {Button::DrawAhead, "1 Draw Ahead", 160, 310, 150, 40},
    {Button::EightAhead, "8 Draws Ahead", 160, 350, 150, 40},
    {Button::LastDraw, "Last Entered Draw", 10, 390, 300, 40},
}};

}  // namespace

EntryDateScreen::EntryDateScreen(ScreenHost& app, std::string caption)
    : DateSelectionScreen(app, Screen::EntryDate, std::move(caption), "menu7", kButtons,
                          "Please use Calendar to Select the Date", 350) {
    // With 500 stored draws, EntryTotal is 500 and SelectedDraw starts at 499, while EntryRow
    // counts rows of RecentDraws.
    state().EntryTotal = state().history.TotalDraws;
    state().EntryRow = kRingSize;
    state().SelectedDraw = state().history.TotalDraws - 1;
    UpdateDateTexts();
}

// Row 105, the next draw, is all zeros until it is entered.
Draw EntryDateScreen::SelectedNumbers() { return state().history.RecentDraws[state().EntryRow]; }

}  // namespace morvane
