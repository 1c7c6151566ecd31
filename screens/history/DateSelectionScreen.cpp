/*
 * Shows the month calendar, date and numbers of the draw in state().SelectedDraw, and moves that
 * selection by keyboard. Paint lays down the fixed frames and ends with ShowSelectedDraw, which
 * fills in what depends on the selection. After a change the Internal::ShowSelectedDraw command
 * runs that second half alone, over what is already on the surface. The derived classes decide
 * which draws can be selected and where the numbers come from. ShownPage supplies the texts for
 * the surface, the shared state and the screen reader alike, so the three agree.
 */
#include "screens/history/DateSelectionScreen.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <algorithm>

#include "framework/DialogHost.h"
#include "framework/Primitives.h"
#include "framework/ScreenHost.h"
#include "framework/ScreenText.h"
#include "framework/SharedState.h"
#include "framework/SystemFont.h"
#include "history/DateNavigation.h"
#include "history/DateTexts.h"
#include "resources/CommandIds.h"
#include "screens/history/DrawNumberBoxes.h"
#include "text/FormatNumber.h"

namespace morvane {
namespace {

// A text with one blank on each side.
std::string Padded(const std::string& text) {
    std::string padded(1, ' ');
    padded += text;
    padded += ' ';
    return padded;
}

}  // namespace

// Leaves the selection alone: the derived constructor sets it and then calls UpdateDateTexts. The
// instruction is kept as a pointer and translated at each use, so its text must outlive the
// screen.
DateSelectionScreen::DateSelectionScreen(ScreenHost& app, const ScreenIdentity& identity,
                                         std::span<const ButtonLayout> buttons,
                                         const char* instruction, int instructionX)
    : ScreenWindow(app, identity, buttons),
      instruction_(instruction),
      instructionX_(instructionX) {}

// The date texts of the page in the program's language.
CalendarPage DateSelectionScreen::ShownPage() const {
    CalendarPage page = CalendarPageForDraw(state().history.gameId, state().SelectedDraw);
    // Done before the return below, so the count text goes through ScreenText in either case.
    page.dateCountText = ScreenText::DateCount(page.date, state().SelectedDraw, page.dateCountText);
    if (!ScreenText::Translated()) return page;
    page.dateText = ScreenText::Date(page.date, page.dateText);
    // A translated text has another length, so it is centred anew, in 50 characters here and 30
    // for the month. It is built from dateText, which must be set first.
    page.dateLine = CentreText(page.dateText, 50);
    page.monthTitle = CentreText(ScreenText::MonthTitle(page.date, page.monthTitle), 30);
    return page;
}

// Writes the shared texts without drawing, so a constructor can call it before the first Paint.
void DateSelectionScreen::UpdateDateTexts() {
    const CalendarPage page = ShownPage();
    state().DateText = page.dateText;
    state().DateCountText = page.dateCountText;
}

std::string DateSelectionScreen::Heading() const {
    return QCoreApplication::translate("DateSelectionScreen", "Canadian '%1' Numbers Drawn on:")
        .arg(QString::fromLatin1(GameOf(state().history.gameId).title))
        .toStdString();
}

// The instruction at its place, or centred in the right-hand panel when a
// translation is too long to end inside it there.
int DateSelectionScreen::InstructionX(const std::string& instruction) const {
    const int width =
        QFontMetrics(SystemFont()).horizontalAdvance(QString::fromStdString(instruction));
    constexpr int kPanelLeft = 316, kPanelRight = 629;
    // With instructionX_ at 350, a text up to 279 pixels wide keeps its place.
    if (instructionX_ + width <= kPanelRight) return instructionX_;
    // A text of 300 pixels starts at (316 + 629 - 300) / 2 = 322. One wider than the panel's 313
    // would start left of it, so it is held at 316 and runs over on the right.
    return std::max(kPanelLeft, (kPanelLeft + kPanelRight - width) / 2);
}

void DateSelectionScreen::Paint(DeviceContext& dc) {
    dc.SetBkColor(colour::LightGrey);
    FrameBox(dc, 1, 1, 636, 438, 3, colour::Red);
    FrameBox(dc, 5, 5, 313, 434, 3, colour::Magenta);
    FrameBox(dc, 313, 5, 632, 434, 3, colour::Magenta);
    dc.SetTextColor(colour::Navy);
    const Game& game = GameOf(state().history.gameId);
    dc.TextOut(327, 60, Heading());
    const std::string instruction = ScreenText::translate("DateSelectionScreen", instruction_);
    dc.TextOut(InstructionX(instruction), 276, instruction);

    for (int y = 14; y <= 302; y += 36) DrawLine(dc, 21, y, 300, y, PenStyle::Solid, 2, colour::Blue);
    DrawLine(dc, 20, 14, 20, 301, PenStyle::Solid, 2, colour::Blue);
    DrawLine(dc, 300, 14, 300, 301, PenStyle::Solid, 2, colour::Blue);
    // These start at y = 50, below the title's row, which stays undivided. With the two borders
    // they make seven columns of 40 pixels.
    for (int x = 60; x <= 260; x += 40) DrawLine(dc, x, 50, x, 300, PenStyle::Solid, 2, colour::Blue);

    const DrawNumberBoxes boxes = NumberBoxesFor(game.drawn);
    for (int k = 1; k <= boxes.drawn; ++k) FrameBox(dc, boxes.Regular(k), 3, colour::Magenta);
    FrameBox(dc, boxes.Bonus(), 3, colour::Blue);
    // The frames above leave the calendar and the boxes without text, so a repaint has to end with
    // this.
    ShowSelectedDraw();
}

void DateSelectionScreen::InternalCommand(int command) {
    if (command == Internal::ShowSelectedDraw) ShowSelectedDraw();
}

// Draws over the former selection without clearing it, so whatever may have changed is written
// again, blanks included. It can run outside Paint, since it takes its own device context.
void DateSelectionScreen::ShowSelectedDraw() {
    SharedState& s = state();
    const CalendarPage page = ShownPage();
    ClientDC client(*this);
    DeviceContext& dc = *client;
    dc.SetBkColor(colour::LightGrey);

    dc.SetTextColor(colour::Yellow);
    for (int c = 0; c < 7; ++c) dc.TextOut(40 * c + 27, 60, ScreenText::DayName(c), 3);
    s.DateText = page.dateText;
    dc.TextOut(320, 96, page.dateLine);
    s.DateCountText = page.dateCountText;

    dc.SetTextColor(colour::Black);
    dc.TextOut(82, 24, page.monthTitle);
    // Rows and columns count from 1 here for the pixel sums, and from 0 in the page.
    for (int r = 1; r <= 6; ++r) {
        for (int c = 1; c <= 7; ++c) {
            const bool selected = r - 1 == page.selectedRow && c - 1 == page.selectedColumn;
            // The other cells are framed too, in the background's grey, which wipes the red frame
            // of the former selection.
            FrameBox(dc, 40 * c - 15, 36 * r + 55, 40 * c + 14, 36 * r + 80, 3,
                     selected ? colour::Red : colour::LightGrey);
            // A cell without a day is written as blanks, to cover a day left there by another
            // month.
            const std::string& cell = page.cells[r - 1][c - 1];
            dc.TextOut(40 * c - 12, 36 * r + 60, cell == "  " ? "     " : Padded(cell));
        }
    }

    const Draw numbers = SelectedNumbers();
    const DrawNumberBoxes boxes = NumberBoxesFor(GameOf(s.history.gameId).drawn);
    dc.SetTextColor(colour::Blue);
    // The regular numbers are in numbers[1] to numbers[drawn] and the bonus comes right after:
    // numbers[8] in a game of seven, numbers[7] in a game of six.
    for (int j = 1; j <= boxes.drawn; ++j)
        dc.TextOut(boxes.RegularTextX(j), boxes.kTextY, Padded(FormatNumber(numbers[j], 2)));
    dc.SetTextColor(colour::Yellow);
    dc.TextOut(boxes.BonusTextX(), boxes.kTextY, Padded(FormatNumber(numbers[boxes.drawn + 1], 2)));
    // Passes on the page and numbers just drawn, so a screen reader follows each change of
    // selection.
    Describe(Described(page, numbers, boxes));
}

// What the screen tells a screen reader: the calendar's month and its days,
// the chosen one selected, then the draw's date, its numbers and the instruction.
std::vector<ScreenItem> DateSelectionScreen::Described(const CalendarPage& page,
                                                       const Draw& numbers,
                                                       const DrawNumberBoxes& boxes) const {
    std::vector<ScreenItem> items{TextItem(82, 24, page.monthTitle, QString::fromStdString(page.monthTitle).simplified())};
    for (int r = 1; r <= 6; ++r) {
        for (int c = 1; c <= 7; ++c) {
            // Cells outside the month hold blanks and give no item.
            const QString day = QString::fromStdString(page.cells[r - 1][c - 1]).trimmed();
            if (day.isEmpty()) continue;
            const bool selected = r - 1 == page.selectedRow && c - 1 == page.selectedColumn;
            // A QRect made of two points includes the second one, so its corner is one pixel less
            // than the right and bottom edges given to FrameBox.
            items.push_back(
                {.role = QAccessible::Cell,
                 .name = QStringLiteral("%1 %2").arg(
                     QString::fromStdString(ScreenText::DayName(c - 1)), day),
                 .rect = QRect(QPoint(40 * c - 15, 36 * r + 55), QPoint(40 * c + 13, 36 * r + 79)),
                 .selected = selected});
        }
    }
    items.push_back(TextItem(327, 60, Heading()));
    // The line is padded with blanks to centre it; simplified() drops them from the spoken name.
    items.push_back(TextItem(320, 96, page.dateLine, QString::fromStdString(page.dateLine).simplified()));
    // A number of 0 means that nothing is stored there, and is read out as "none".
    const auto value = [&](int n) {
        return n != 0 ? QString::number(n)
                      : QCoreApplication::translate("DateSelectionScreen", "none");
    };
    for (int j = 1; j <= boxes.drawn; ++j) {
        const Box b = boxes.Regular(j);
        items.push_back({.role = QAccessible::StaticText,
                         .name = QCoreApplication::translate("DateSelectionScreen", "Number %1: %2")
                                     .arg(j)
                                     .arg(value(numbers[j])),
                         .rect = QRect(QPoint(b.left, b.top), QPoint(b.right - 1, b.bottom - 1))});
    }
    const Box b = boxes.Bonus();
    items.push_back({.role = QAccessible::StaticText,
                     .name = QCoreApplication::translate("DateSelectionScreen", "Bonus: %1")
                                 .arg(value(numbers[boxes.drawn + 1])),
                     .rect = QRect(QPoint(b.left, b.top), QPoint(b.right - 1, b.bottom - 1))});
    const std::string instruction = ScreenText::translate("DateSelectionScreen", instruction_);
    items.push_back(TextItem(InstructionX(instruction), 276, instruction,
                             QString::fromStdString(instruction).simplified()));
    return items;
}

// Returns true for a key it has used. The keypad modifier is masked out first, so the paging keys
// of the numeric keypad work as well.
bool DateSelectionScreen::TypedKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier && event.key() == Qt::Key_G) {
        GoToTypedDraw();
        return true;
    }
    // Placed after Ctrl+G, the one combination used here; other modified keys are left to the
    // caller.
    if (mods != Qt::NoModifier) return false;
    switch (event.key()) {
    // These keys go through the button's own click, and so take the same path as the mouse.
    case Qt::Key_PageUp: host().Click(*this, Button::EightBack); return true;
    case Qt::Key_PageDown: host().Click(*this, Button::EightAhead); return true;
    case Qt::Key_End: host().Click(*this, Button::LastDraw); return true;
    // Home changes the selection directly, because the entry screen has no button for the first
    // draw. It must then ask for the redraw itself.
    case Qt::Key_Home:
        SelectFirstDraw();
        host().SendInternal(Internal::ShowSelectedDraw);
        return true;
    default: return false;
    }
}

void DateSelectionScreen::GoToTypedDraw() {
    const std::optional<std::string> text =
        host().dialogs.AskText(this, "Go to Draw", "Date (YYYY-MM-DD) or draw number:");
    // No text means that the question was dismissed, and the selection stays.
    if (!text) return;
    const std::optional<int> draw = DrawNamedBy(state().history.gameId, *text);
    // SelectDraw is reached just when the text names a draw, and changes nothing when it returns
    // false. The screen is therefore still right after the message and needs no redraw.
    if (!draw || !SelectDraw(*draw)) {
        host().dialogs.Message(this, "Go to Draw", "'" + *text + "' names no draw this screen offers.");
        return;
    }
    host().SendInternal(Internal::ShowSelectedDraw);
}

}  // namespace morvane
