/*
 * Selects the draw to enter or change, held in the shared state as a pair: EntryRow, the row in
 * RecentDraws that gives the numbers, and SelectedDraw, from which the base class makes the
 * calendar and the date. The constructor, SelectDraw and SelectFirstDraw get both from the
 * navigation functions and store them through Select.
 */
#include "screens/history/EntryDateScreen.h"

#include <array>

#include "framework/SharedState.h"
#include "resources/CommandIds.h"

namespace morvane {
namespace {

// No button leads to the first draw offered, which the Home key reaches; the last button spans
// both columns instead, 2 * 150 = 300 pixels.
constexpr std::array<ButtonLayout, 7> kButtons{{
    {.id = Button::OpenSubScreen, .caption = QT_TRANSLATE_NOOP("ScreenButton", "Enter/Change Data"),
     .x = 318, .y = 310, .width = 310, .height = 60},
    {.id = Button::Exit, .caption = QT_TRANSLATE_NOOP("ScreenButton", "Exit"), .x = 318, .y = 370, .width = 310, .height = 60},
    {.id = Button::DrawBack, .caption = QT_TRANSLATE_NOOP("ScreenButton", "1 Draw Back"),
     .x = 10, .y = 310, .width = 150, .height = 40},
    {.id = Button::EightBack, .caption = QT_TRANSLATE_NOOP("ScreenButton", "8 Draws Back"),
     .x = 10, .y = 350, .width = 150, .height = 40},
    {.id = Button::DrawAhead, .caption = QT_TRANSLATE_NOOP("ScreenButton", "1 Draw Ahead"),
     .x = 160, .y = 310, .width = 150, .height = 40},
    {.id = Button::EightAhead, .caption = QT_TRANSLATE_NOOP("ScreenButton", "8 Draws Ahead"),
     .x = 160, .y = 350, .width = 150, .height = 40},
    {.id = Button::LastDraw, .caption = QT_TRANSLATE_NOOP("ScreenButton", "Last Entered Draw"),
     .x = 10, .y = 390, .width = 300, .height = 40},
}};

}  // namespace

EntryDateScreen::EntryDateScreen(ScreenHost& app, const ScreenIdentity& identity)
    : DateSelectionScreen(app, identity, kButtons,
                          QT_TRANSLATE_NOOP("DateSelectionScreen", "Please use Calendar to Select the Date"), 350) {
    // Set first, because the selection below and later steps are worked out from it.
    state().EntryTotal = state().history.TotalDraws;
    Select(LastEntrySelection(state().EntryTotal));
    UpdateDateTexts();
}

// The two must change together, or the numbers of one draw would stand under the date of another.
void EntryDateScreen::Select(EntrySelection selection) {
    state().EntryRow = selection.row;
    state().SelectedDraw = selection.selectedDraw;
}

// A draw outside the offered range returns false and leaves both values alone.
bool EntryDateScreen::SelectDraw(int draw) {
    const std::optional<EntrySelection> selection = EntrySelectionOf(draw, state().EntryTotal);
    if (selection) Select(*selection);
    return selection.has_value();
}

void EntryDateScreen::SelectFirstDraw() { Select(FirstEntrySelection(state().EntryTotal)); }

// Row 105, the next draw, is all zeros until it is entered.
Draw EntryDateScreen::SelectedNumbers() { return state().history.RecentDraws[state().EntryRow]; }

}  // namespace morvane
