/*
 * Lets the user edit one draw on a grid of numbers and save it. The constructor copies the
 * selected draw into entry_ and keeps a second copy in savedDraw_, which ConfirmLeave compares
 * with to see whether there is anything to save. A click or a typed number only stores a Pick and
 * sends Internal::EntryClick; EntryClick then applies it and redraws the numbers, frames and
 * validity line. Paint draws the fixed parts and ends with the same EntryClick, the Pick cleared.
 * Saving goes through HandleOwnId to SaveEntry, and until then the shared history is not touched.
 */
#include "screens/entry/DrawEntryScreen.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <array>
#include <string>

#include "framework/DialogHost.h"
#include "framework/Primitives.h"
#include "framework/ScreenHost.h"
#include "framework/ScreenText.h"
#include "framework/SharedState.h"
#include "history/SaveDraw.h"
#include "resources/CommandIds.h"
#include "screens/entry/EntryCommands.h"
#include "text/FormatNumber.h"

namespace morvane {
namespace {

// The buttons leave rows 147 to 356 free between them for the two instruction boxes, which Paint
// fills from 158 to 246 and from 257 to 345.
constexpr std::array<ButtonLayout, 2> kButtons{{
    {.id = Button::SaveNewData, .caption = QT_TRANSLATE_NOOP("ScreenButton", "Save New Data and Exit"),
     .x = 353, .y = 67, .width = 279, .height = 80},
    {.id = Button::ExitSubScreen, .caption = QT_TRANSLATE_NOOP("ScreenButton", "Exit without Saving"),
     .x = 353, .y = 356, .width = 279, .height = 80},
}};

constexpr const char* kValidText =
    QT_TRANSLATE_NOOP("DrawEntryScreen", "    Data is VALID and CAN be Saved   ");
constexpr const char* kInvalidText =
    QT_TRANSLATE_NOOP("DrawEntryScreen", "Data is INVALID and CAN'T be Saved");
// In place of either when the history has no room for another draw; as wide
// as the valid text, so it covers both.
constexpr const char* kFullText =
    QT_TRANSLATE_NOOP("DrawEntryScreen", "  History is FULL: CAN'T Add a Draw  ");

// The two boxes of instructions right of the grid, three lines each, 20 rows apart.
struct Instruction {
    int top;
    std::array<const char*, 3> lines;
};
constexpr int kInstructionX = 373;
// Each top lies 16 rows below the upper edge of its box in Paint (158 and 257), so the first box's
// lines stand at 174, 194 and 214.
constexpr std::array<Instruction, 2> kInstructions{{
    {174,
     {QT_TRANSLATE_NOOP("DrawEntryScreen", "Use  Left Mouse Button  to  Select  or"),
      QT_TRANSLATE_NOOP("DrawEntryScreen", "Deselect  Numbers.    Unwanted  Old"),
      QT_TRANSLATE_NOOP("DrawEntryScreen", "Numbers Should be First Deselected.")}},
    {273,
     {QT_TRANSLATE_NOOP("DrawEntryScreen", "Use  Right  Mouse  Button  to  Select"),
      QT_TRANSLATE_NOOP("DrawEntryScreen", "New  Bonus  Number.    Deselecting"),
      QT_TRANSLATE_NOOP("DrawEntryScreen", "Old Bonus Number is  Unnecessary.")}},
}};

constexpr const char* kHeading = QT_TRANSLATE_NOOP("DrawEntryScreen", "Enter New Data for:");

// The constants above hold the source text, only marked for translation; the lookup happens here
// at each use.
std::string Shown(const char* text) { return ScreenText::translate("DrawEntryScreen", text); }

// Drawing and erasing use the same rectangle and thickness, so a light grey frame covers exactly
// the coloured one drawn before it.
void DrawSelectionFrame(DeviceContext& dc, const EntryGrid& grid, int n, Rgb colour) {
    FrameBox(dc, grid.SelectionFrame(n), 4, colour);
}

}  // namespace

// The grid is laid out from shape_.numbers, so shape_ has to stay declared before grid_: members
// are initialised in the order of their declaration.
DrawEntryScreen::DrawEntryScreen(ScreenHost& app, const ScreenIdentity& identity)
    : ScreenWindow(app, identity, kButtons),
      shape_(ShapeOfDraw(state().history, state().SelectedDraw)),
      grid_(EntryGridFor(shape_.numbers)) {
    const SharedState& s = state();
    if (s.EntryRow >= 1 && s.EntryRow <= kBlankRow) entry_.EntryDraw = s.history.RecentDraws[s.EntryRow];
    entry_.EntryInvalid = EntryIsInvalid(entry_.EntryDraw, shape_) ? 1 : 0;
    savedDraw_ = entry_.EntryDraw;
}

void DrawEntryScreen::RecordClick(int x, int y, bool bonus) {
    if (!grid_.Inside(x, y)) return;
    // The number can be 0 inside the area: with 47 numbers the seventh column has no 48 or 49, and
    // a click there is sent on as a pick of 0.
    entry_.Pick = EntryPick{grid_.NumberAt(x, y, shape_.numbers), bonus};
    host().SendInternal(Internal::EntryClick);
}

void DrawEntryScreen::LeftButtonDown(int x, int y) { RecordClick(x, y, false); }
void DrawEntryScreen::RightButtonDown(int x, int y) { RecordClick(x, y, true); }

void DrawEntryScreen::InternalCommand(int command) {
    if (command == Internal::EntryClick) EntryClick();
}

bool DrawEntryScreen::HistoryHasRoom() const {
    const SharedState& s = state();
    return CanSaveDraw(s.history, s.SelectedDraw);
}

void DrawEntryScreen::EntryClick() {
    ClientDC dc(*this);
    dc->SetBkColor(colour::LightGrey);
    // Erasing comes before the frames are redrawn below, so a number that is still part of the
    // entry gets its coloured frame back.
    if (const int erased = ApplyEntryPick(entry_, shape_); erased != 0)
        DrawSelectionFrame(*dc, grid_, erased, colour::LightGrey);

    const Draw& d = entry_.EntryDraw;
    const EntryBoxes boxes{shape_.drawn};
    // The draw holds the regular numbers at 1..drawn and the bonus right after them: with seven
    // drawn and one bonus, 1 to 7 are regular and 8 is the bonus.
    const int positions = shape_.drawn + shape_.bonus;
    for (int j = 1; j <= positions; ++j) {
        const bool regular = j <= shape_.drawn;
        dc->SetTextColor(regular ? colour::Blue : colour::Yellow);
        // The field has a fixed width of four characters, three for the number and a blank, so new
        // text covers what stood there before.
        const std::string field = FormatNumber(d[j], 3) + " ";
        dc->TextOut(regular ? boxes.RegularTextX(j) : boxes.BonusTextX(), boxes.kTextY, field, 4);
    }
    for (int j = 1; j <= positions; ++j)
        if (d[j] != 0) DrawSelectionFrame(*dc, grid_, d[j], j <= shape_.drawn ? colour::Red : colour::Magenta);

    // Room is tested first, because a full history rules out saving however valid the entry is.
    // AccessibleItems and HandleOwnId depend on the same two conditions.
    if (!HistoryHasRoom()) {
        dc->SetTextColor(colour::Red);
        dc->TextOut(62, 114, Shown(kFullText));
    } else if (entry_.EntryInvalid == 0) {
        dc->SetTextColor(colour::Blue);
        dc->TextOut(62, 114, Shown(kValidText));
    } else {
        dc->SetTextColor(colour::Red);
        dc->TextOut(65, 114, Shown(kInvalidText));
    }
}

void DrawEntryScreen::Paint(DeviceContext& dc) {
    dc.SetBkColor(colour::LightGrey);
    FrameBox(dc, 1, 1, 636, 438, 3, colour::Red);
    dc.SetTextColor(colour::Navy);
    FillBox(dc, 355, 158, 630, 246, 5, colour::Red);
    FillBox(dc, 355, 257, 630, 345, 5, colour::Magenta);
    entry_.Pick.reset();  // a repaint applies no pick, it only redraws the entry

    for (const Instruction& box : kInstructions)
        for (std::size_t i = 0; i < box.lines.size(); ++i)
            dc.TextOut(kInstructionX, box.top + 20 * static_cast<int>(i), Shown(box.lines[i]));
    dc.TextOut(41, 7, Shown(kHeading));

    dc.SetTextColor(colour::Yellow);
    dc.TextOut(80, 33, state().DateText);

    const EntryBoxes boxes{shape_.drawn};
    for (int j = 1; j <= shape_.drawn; ++j) FillBox(dc, boxes.Regular(j), 3, colour::Red);
    FillBox(dc, boxes.Bonus(), 3, colour::Magenta);

    dc.SetTextColor(colour::Navy);
    for (int r = 0; r < grid_.rows; ++r) {
        for (int c = 0; c < grid_.Columns(shape_.numbers); ++c) {
            // Numbers run down the columns: column 3, row 2, both counted from 0, holds 7 * 3 + 2
            // + 1 = 24. The last column may be short, and its cells past the last number stay
            // blank.
            const int n = grid_.rows * c + r + 1;
            if (n > shape_.numbers) continue;
            FrameBox(dc, grid_.NumberBox(n), 3, colour::Navy);
            dc.TextOut(grid_.TextX(n), grid_.TextY(n), FormatNumber(n, 2), 2);
        }
    }
    // This has to come last: the entry's digits go on top of the boxes filled above, and the
    // selection frames inside the number boxes.
    EntryClick();
}

std::vector<ScreenItem> DrawEntryScreen::AccessibleItems() const {
    const Draw& d = entry_.EntryDraw;
    const EntryBoxes boxes{shape_.drawn};
    const int positions = shape_.drawn + shape_.bonus;
    std::vector<ScreenItem> items{
        TextItem(41, 7, Shown(kHeading)),
        TextItem(80, 33, state().DateText),
    };
    for (int j = 1; j <= positions; ++j) {
        const bool regular = j <= shape_.drawn;
        const QString value = d[j] != 0 ? QString::number(d[j])
                                        : QCoreApplication::translate("DrawEntryScreen", "empty");
        const QString name =
            regular
                ? QCoreApplication::translate("DrawEntryScreen", "Number %1: %2").arg(j).arg(value)
                : QCoreApplication::translate("DrawEntryScreen", "Bonus: %1").arg(value);
        // A Box ends one pixel past its area, while a QRect made from two points includes both,
        // hence the - 1: box 1 spans x 19 to 55 and becomes 19 to 54, 36 pixels wide.
        const Box box = regular ? boxes.Regular(j) : boxes.Bonus();
        items.push_back({.role = QAccessible::StaticText,
                         .name = name,
                         .rect = QRect(QPoint(box.left, box.top), QPoint(box.right - 1, box.bottom - 1))});
    }
    const char* validity = !HistoryHasRoom()           ? kFullText
                           : entry_.EntryInvalid == 0 ? kValidText
                                                      : kInvalidText;
    const std::string shown = Shown(validity);
    items.push_back(TextItem(62, 114, shown, QString::fromStdString(shown).simplified()));
    for (int n = 1; n <= shape_.numbers; ++n) {
        // Stays 0 for a number not in the entry. The bonus position is searched last, so a number
        // found there is described as the bonus.
        int picked = 0;
        for (int j = 1; j <= positions; ++j)
            if (d[j] == n) picked = j;
        const bool bonus = picked > shape_.drawn;
        const QString name =
            picked == 0 ? QString::number(n)
            : bonus     ? QCoreApplication::translate("DrawEntryScreen", "%1: bonus").arg(n)
                        : QCoreApplication::translate("DrawEntryScreen", "%1: picked").arg(n);
        const Box box = grid_.NumberBox(n);
        items.push_back({.role = QAccessible::CheckBox,
                         .name = name,
                         .rect = QRect(QPoint(box.left, box.top), QPoint(box.right - 1, box.bottom - 1)),
                         .checkable = true,
                         .checked = picked != 0});
    }
    for (const Instruction& box : kInstructions) {
        const QString text = QString::fromLatin1(box.lines[0]) + QLatin1Char(' ') + QString::fromLatin1(box.lines[1]) +
                             QLatin1Char(' ') + QString::fromLatin1(box.lines[2]);
        // The three lines are read out as one item, so the rectangle made for the first line grows
        // by 20 rows for each of the other two, 40 in all.
        ScreenItem item = TextItem(kInstructionX, box.top, box.lines[0], text.simplified());
        item.rect.setHeight(item.rect.height() + 20 * static_cast<int>(box.lines.size() - 1));
        items.push_back(item);
    }
    return items;
}

bool DrawEntryScreen::TypedKey(const QKeyEvent& event) {
    const QString text = event.text();
    // A "b" alone counts as pending too, so the Space or Enter after it is used up here and clears
    // it, rather than pressing a focused button.
    const bool pending = !typed_.empty() || typedBonus_;
    if (text.size() == 1 && text[0].isDigit() && event.key() != Qt::Key_Space) {
        // A third digit is used up but dropped, so typed_ never holds more than two characters.
        if (typed_.size() < 2) typed_ += static_cast<char>(text[0].toLatin1());
        return true;
    }
    if (text.compare(QStringLiteral("b"), Qt::CaseInsensitive) == 0 && typed_.empty()) {
        typedBonus_ = true;
        return true;
    }
    switch (event.key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Comma:
        if (!pending) return false;  // a focused button takes Space and Enter
        PickTypedNumber();
        return true;
    // Takes back one thing at a time: the last digit, then the "b", and only with neither left the
    // last typed pick.
    case Qt::Key_Backspace:
        if (!typed_.empty()) typed_.pop_back();
        else if (typedBonus_) typedBonus_ = false;
        else UndoTypedPick();
        return true;
    default: return false;
    }
}

void DrawEntryScreen::PickTypedNumber() {
    const int numbers = shape_.numbers;
    // std::stoi throws on an empty string, so a "b" without digits becomes 0 and is dropped by the
    // range check below.
    const int n = typed_.empty() ? 0 : std::stoi(typed_);
    const bool bonus = typedBonus_;
    typed_.clear();
    typedBonus_ = false;
    if (n < 1 || n > numbers) return;  // as a click beside the grid
    const Draw before = entry_.EntryDraw;
    entry_.Pick = EntryPick{n, bonus};
    // The comparison after this needs the pick already applied when SendInternal returns. Only a
    // pick that changed the entry is remembered, so Backspace never undoes a step that did
    // nothing.
    host().SendInternal(Internal::EntryClick);
    if (entry_.EntryDraw != before) typedPicks_.emplace_back(before, entry_.EntryDraw);
}

// Only while the entry is still as the typed pick left it: a click since
// then has made the entry the user's again.
void DrawEntryScreen::UndoTypedPick() {
    if (typedPicks_.empty()) return;
    // The pair is copied, so both draws outlive the pop_back.
    const auto [before, after] = typedPicks_.back();
    typedPicks_.pop_back();
    // The older pairs lead up to a state the entry has since left, so they are dropped as well.
    if (entry_.EntryDraw != after) {
        typedPicks_.clear();
        return;
    }
    {
        ClientDC dc(*this);
        dc->SetBkColor(colour::LightGrey);
        // Erases the frames of numbers the pick had added: going back from 5, 12, 23 to 5, 12
        // clears only 23. EntryClick then redraws the frames of the restored entry, including a
        // number the pick had removed.
        const int positions = shape_.drawn + shape_.bonus;
        for (int j = 1; j <= positions; ++j) {
            bool kept = false;
            for (int k = 1; k <= positions; ++k) kept |= before[k] == after[j];
            if (after[j] != 0 && !kept) DrawSelectionFrame(*dc, grid_, after[j], colour::LightGrey);
        }
    }
    entry_.EntryDraw = before;
    EntryClick();
}

bool DrawEntryScreen::HandleOwnId(int id) {
    if (id != Button::SaveNewData) return false;
    // A refused save does nothing but still counts as handled, and the validity line already shows
    // the reason.
    if (entry_.EntryInvalid == 0 && HistoryHasRoom()) SaveEntry(host(), *this, entry_.EntryDraw);
    return true;
}

LeaveOutcome DrawEntryScreen::ConfirmLeave() {
    if (entry_.EntryDraw == savedDraw_) return LeaveOutcome::Proceed;
    switch (host().dialogs.AskToSave(this, "Morvane", "Save the entered draw?")) {
    case SaveChoice::Discard: return LeaveOutcome::Proceed;
    case SaveChoice::Cancel: return LeaveOutcome::Stay;
    case SaveChoice::Save: break;
    }
    // Exactly the Save button: an invalid entry or a failed write keeps the screen.
    host().Click(*this, Button::SaveNewData);
    // The click returns no result, so the outcome is read from the screen state: still on this
    // screen means that the entry was not accepted and the user stays.
    return state().ScreenState == Screen::DrawEntry ? LeaveOutcome::Stay : LeaveOutcome::Saved;
}

}  // namespace morvane
