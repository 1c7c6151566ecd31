/*
 * Builds the common part of the date screens that choose among all stored draws: the eight
 * buttons, the opening selection and the lookup of the selected draw. The chart and graph screens
 * hand it their captions and the draw to open on. The selection lives in the shared state, where
 * NavigateDraws moves it.
 */
#include "history/screens/ArchiveDateScreen.h"

#include <array>

#include "framework/SharedState.h"
#include "resources/CommandIds.h"

namespace morvane {
namespace {

std::array<ButtonLayout, 8> Buttons(const char* viewCaption) {
    return {{
        {Button::OpenSubScreen, viewCaption, 318, 310, 310, 60},
        {Button::Exit, "Exit", 318, 370, 310, 60},
        {Button::DrawBack, "1 Draw Back", 10, 310, 150, 40},
        {Button::EightBack, "8 Draws Back", 10, 350, 150, 40},
        {Button::FirstDraw, "First Entered Draw", 10, 390, 150, 40},
        {Button::DrawAhead, "1 Draw Ahead", 160, 310, 150, 40},
        {Button::EightAhead, "8 Draws Ahead", 160, 350, 150, 40},
        {Button::LastDraw, "Last Entered Draw", 160, 390, 150, 40},
    }};
}

}  // namespace

ArchiveDateScreen::ArchiveDateScreen(ScreenHost& host, int screenState, std::string caption,
                                     std::string_view menuName, const char* viewCaption,
                                     const char* instruction, int instructionX, int selectedDraw)
    : DateSelectionScreen(host, screenState, std::move(caption), menuName, Buttons(viewCaption),
                          instruction, instructionX) {
    // SelectionLimit is a count while SelectedDraw is an index from 0: with 500 draws the newest
    // is 499. Both are set before the date texts are updated.
    state().SelectionLimit = state().history.TotalDraws;
    state().SelectedDraw = selectedDraw;
    UpdateDateTexts();
}

Draw ArchiveDateScreen::SelectedNumbers() {
    return state().history.DrawArchive[state().SelectedDraw];
}

}  // namespace morvane
