/*
 * Keeps the selection of a date screen as an index into the stored draws, 0 to TotalDraws - 1, in
 * the shared state. The constructor sets the limit and the first selection, and SelectDraw and
 * SelectFirstDraw move it later. SelectedNumbers reads the index back when the base class draws
 * the panel. An empty archive keeps the selection at 0, so the code that reads the archive or
 * opens the sub-screen checks TotalDraws first.
 */
#include "screens/history/ArchiveDateScreen.h"

#include <QPushButton>
#include <algorithm>
#include <array>

#include "framework/SharedState.h"
#include "history/DateNavigation.h"
#include "resources/CommandIds.h"

namespace morvane {
namespace {

// Both halves end at y = 430: three rows of 40 on the left, two of 60 on the right.
std::array<ButtonLayout, 8> Buttons(const char* viewCaption) {
    return {{
        {.id = Button::OpenSubScreen, .caption = viewCaption,
         .x = 318, .y = 310, .width = 310, .height = 60},
        {.id = Button::Exit, .caption = QT_TRANSLATE_NOOP("ScreenButton", "Exit"), .x = 318, .y = 370, .width = 310, .height = 60},
        {.id = Button::DrawBack, .caption = QT_TRANSLATE_NOOP("ScreenButton", "1 Draw Back"),
         .x = 10, .y = 310, .width = 150, .height = 40},
        {.id = Button::EightBack, .caption = QT_TRANSLATE_NOOP("ScreenButton", "8 Draws Back"),
         .x = 10, .y = 350, .width = 150, .height = 40},
        {.id = Button::FirstDraw, .caption = QT_TRANSLATE_NOOP("ScreenButton", "First Entered Draw"),
         .x = 10, .y = 390, .width = 150, .height = 40},
        {.id = Button::DrawAhead, .caption = QT_TRANSLATE_NOOP("ScreenButton", "1 Draw Ahead"),
         .x = 160, .y = 310, .width = 150, .height = 40},
        {.id = Button::EightAhead, .caption = QT_TRANSLATE_NOOP("ScreenButton", "8 Draws Ahead"),
         .x = 160, .y = 350, .width = 150, .height = 40},
        {.id = Button::LastDraw, .caption = QT_TRANSLATE_NOOP("ScreenButton", "Last Entered Draw"),
         .x = 160, .y = 390, .width = 150, .height = 40},
    }};
}

}  // namespace

ArchiveDateScreen::ArchiveDateScreen(ScreenHost& host, const ScreenIdentity& identity,
                                     const char* viewCaption, const char* instruction,
                                     int instructionX, int selectedDraw)
    : DateSelectionScreen(host, identity, Buttons(viewCaption),
                          instruction, instructionX) {
    state().SelectionLimit = state().history.TotalDraws;
    // With no draws stored the screen shows the game's first draw, empty.
    state().SelectedDraw = std::max(0, selectedDraw);
    // Must follow the selection above, from which the texts are made.
    UpdateDateTexts();
    if (state().history.TotalDraws == 0) Button(Button::OpenSubScreen)->setEnabled(false);
}

// Claims the id just while the archive is empty; otherwise false leaves it to the usual handling.
bool ArchiveDateScreen::HandleOwnId(int id) {
    return id == Button::OpenSubScreen && state().history.TotalDraws == 0;
}

// A draw that is not offered leaves the selection as it was. The caller redraws.
bool ArchiveDateScreen::SelectDraw(int draw) {
    const std::optional<int> selected = ArchiveSelectionOf(draw, state().SelectionLimit);
    if (selected) state().SelectedDraw = *selected;
    return selected.has_value();
}

void ArchiveDateScreen::SelectFirstDraw() { state().SelectedDraw = 0; }

// With no draws the selection is 0 and 0 < 0 fails, so the archive is not read and a blank Draw is
// shown.
Draw ArchiveDateScreen::SelectedNumbers() {
    const DrawHistory& h = state().history;
    return state().SelectedDraw < h.TotalDraws ? h.DrawArchive[state().SelectedDraw] : Draw{};
}

}  // namespace morvane
