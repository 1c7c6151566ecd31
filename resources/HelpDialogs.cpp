// The help dialogs of the screens.
#include "resources/DialogResource.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>

#include "resources/KeptText.h"
#include "resources/Translatable.h"

namespace morvane {

namespace {

// The control keeps the bare pointer, so `text` must outlive the table; the string literals passed
// below do. QT_TRANSLATE_NOOP only marks a literal for translation and leaves it in English, which
// is why DialogForGame can search these texts for English phrases. The kind matters too: LeftText
// is the one kind DialogForGame rewrites.
constexpr DialogControl Text(const char* text, int x, int y, int cx, int cy) {
    return {ControlKind::LeftText, -1, text, x, y, cx, cy};
}

// Being a push button, it is passed over by DialogForGame: its label and place stay as given here
// even when the dialog around it is made wider.
constexpr DialogControl OkButton(int x, int y, int cx, int cy) {
    return {ControlKind::PushButton, 1, QT_TRANSLATE_NOOP("Dialog", "OK"), x, y, cx, cy};
}

// The lengths must agree as well as the letters: "dialog_5A" is the same name as "DIALOG_5a", but
// "DIALOG_5" is not, so a screen's general help and its lettered variants stay apart.
bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char l, char r) {
        // std::tolower is undefined for a negative value other than EOF, and a plain char above
        // 127 can be negative, hence the cast to unsigned char first.
        return std::tolower(static_cast<unsigned char>(l)) ==
               std::tolower(static_cast<unsigned char>(r));
    });
}

}  // namespace

// The table is built on the first call and lives until the program ends. It is const, so its
// entries do not move and the pointers FindHelpDialog gives into it stay good. The texts are
// written for Lotto Super 7 and double as the pattern for other games: where one names the first
// draw, the title or the count of numbers, it must spell it exactly as kSuper7Help and
// kDrawnPhrase do, or DialogForGame will not find it and the text will keep Lotto Super 7's facts.
const std::vector<DialogResource>& HelpDialogs() {
    // An entry is its name, its caption, then x, y, width and height, then its controls. Adjacent
    // literals join into one string, so a text split after "Friday June 10, " still holds the
    // whole date to be replaced; the space at the end of the first part is needed for that.
    // Captions are not rewritten per game, so they should not name one.
    static const std::vector<DialogResource> dialogs = {
        {"DIALOG_1",
         QT_TRANSLATE_NOOP("Dialog", "Frequency Analyses Help"),
         70, 14, 182, 128,
         {
             Text(QT_TRANSLATE_NOOP("Dialog", "Analyze how many Times Numbers were drawn during Indicated Period of Time."),
                  6, 6, 157, 18),
             Text(QT_TRANSLATE_NOOP("Dialog", "Select Time-Period from 'Time-Period' Pop-Up Menu."), 6, 28, 175, 9),
             Text(QT_TRANSLATE_NOOP("Dialog", "Possible Selections:"), 15, 43, 71, 9),
             Text(QT_TRANSLATE_NOOP("Dialog", "1. Past 2 Years"), 96, 43, 57, 9),
             Text(QT_TRANSLATE_NOOP("Dialog", "2. Past Year"), 24, 56, 45, 9),
             Text(QT_TRANSLATE_NOOP("Dialog", "3. Past 6 Months"), 96, 56, 59, 9),
             Text(QT_TRANSLATE_NOOP("Dialog", "4. Past 3 Months"), 24, 69, 60, 9),
             Text(QT_TRANSLATE_NOOP("Dialog", "5. Past 6 Weeks"), 96, 69, 62, 9),
             Text(QT_TRANSLATE_NOOP("Dialog", "To change to Bonus Numbers Included or Excluded press Appropriate Button."),
                  6, 84, 172, 18),
             OkButton(69, 106, 40, 18),
         }},
        {"DIALOG_2",
         QT_TRANSLATE_NOOP("Dialog", "Regression Analyses Help"),
         22, 14, 274, 169,
         {
             Text(QT_TRANSLATE_NOOP("Dialog", "Analyze Frequency and Regression of "
                  "Drawings during Indicated Period of Time."),
                  6, 3, 264, 9),
             Text(QT_TRANSLATE_NOOP("Dialog", "Colored Text show Regression Factor, Correlation Coefficient, and Frequency "
                  "(Expected Frequency in Brackets) of Drawing for Indicated Number."),
                  6, 16, 254, 18),
             Text(QT_TRANSLATE_NOOP("Dialog", "Each Color is attributed to a Particular Time-Period."), 6, 35, 167, 9),
             Text(QT_TRANSLATE_NOOP("Dialog", "Positive Regression Factor means Increasing the Number Drawing "
                  "Frequency during Tested Time-Period, Negative means Decreasing."),
                  6, 45, 259, 18),
             Text(QT_TRANSLATE_NOOP("Dialog", "Correlation Coefficient indicates how Closely the Line of "
                  "Regression is Related to Actual Increasing or Decreasing of "
                  "Drawing Frequency. In Brackets Correlation Coefficient shown "
                  "in Percents. The Best Possible Correlation = 1 or -1 (100 %)."),
                  6, 64, 265, 27),
             Text(QT_TRANSLATE_NOOP("Dialog", "Graphic Representation of Regression for Particular Time-Period is "
                  "shown on Graph as a Colored Line. Vertical Lines show Actual Drawings."),
                  6, 92, 244, 18),
             Text(QT_TRANSLATE_NOOP("Dialog", "To select Number for Testing use: Up/Dn Buttons, or "
                  "choose a Number from Pop-Up 'Number to Test' Menu."),
                  6, 113, 250, 18),
             Text(QT_TRANSLATE_NOOP("Dialog", "To change to Bonus Numbers Included or Excluded press Appropriate Button."),
                  6, 134, 254, 9),
             OkButton(117, 148, 40, 18),
         }},
        {"DIALOG_3",
         QT_TRANSLATE_NOOP("Dialog", "Conjunction Analyses Help"),
         68, 14, 182, 151,
         {
             Text(QT_TRANSLATE_NOOP("Dialog", "Analyze how many Times Numbers were drawn with "
                  "Particular Number during Indicated Period of Time."),
                  6, 3, 177, 18),
             Text(QT_TRANSLATE_NOOP("Dialog", "Select Time-Period from 'Time-Period' Pop-Up Menu."), 6, 27, 175, 9),
             Text(QT_TRANSLATE_NOOP("Dialog", "Possible Selections:"), 6, 40, 71, 9),
             Text(QT_TRANSLATE_NOOP("Dialog", "1. Past 2 Years"), 84, 40, 57, 9),
             Text(QT_TRANSLATE_NOOP("Dialog", "2. Past Year"), 20, 52, 46, 9),
             Text(QT_TRANSLATE_NOOP("Dialog", "3. Past 6 Months"), 84, 52, 59, 9),
             Text(QT_TRANSLATE_NOOP("Dialog", "4. Past 3 Months"), 20, 64, 60, 9),
             Text(QT_TRANSLATE_NOOP("Dialog", "5. Past 6 Weeks"), 84, 64, 62, 9),
             Text(QT_TRANSLATE_NOOP("Dialog", "Select Number to test by Clicking the Left Mouse Button "
                  "over the Number or Vertical Line on Graph for that Number."),
                  6, 81, 164, 24),
             Text(QT_TRANSLATE_NOOP("Dialog", "To change to Bonus Numbers Included or Excluded press Appropriate Button."),
                  6, 110, 167, 18),
             OkButton(71, 130, 40, 18),
         }},
        {"DIALOG_4",
         QT_TRANSLATE_NOOP("Dialog", "'OVERDUE' Chart Analyses Help"),
         67, 14, 186, 113,
         {
             Text(QT_TRANSLATE_NOOP("Dialog", "Analyze which Numbers are 'OVERDUE' for Drawing and Should be drawn in "
                  "Near Future, if there is a Tendency for the Frequencies to become 'Equal'."),
                  6, 3, 172, 26),
             Text(QT_TRANSLATE_NOOP("Dialog", "Numbers are rated from 0 to 10, 0 meaning very 'HOT' Number, drawn very "
                  "Often Recently, and 10 meaning very 'COLD' Number, 'OVERDUE' for Drawing(?)."),
                  6, 35, 180, 28),
             Text(QT_TRANSLATE_NOOP("Dialog", "To change to Bonus Numbers Included or Excluded press Appropriate Button."),
                  6, 69, 176, 19),
             OkButton(73, 91, 40, 18),
         }},
        {"DIALOG_5",
         QT_TRANSLATE_NOOP("Dialog", "Frequency Chart Help"),
         67, 14, 187, 67,
         {
             Text(QT_TRANSLATE_NOOP("Dialog", "Analyze Number of Times Numbers were drawn from Friday June 10, "
                  "1994 (Day One for Canadian Lotto Super 7) to Selected Date."),
                  6, 3, 175, 28),
             Text(QT_TRANSLATE_NOOP("Dialog", "First select End-Date for the Chart, then View the Chart."), 6, 33, 185, 9),
             OkButton(73, 46, 40, 18),
         }},
        {"DIALOG_5a",
         QT_TRANSLATE_NOOP("Dialog", "Frequency Chart - Select Date Help"),
         65, 14, 191, 164,
         {
             Text(QT_TRANSLATE_NOOP("Dialog", "Analyze Number of Times Numbers were drawn from Friday June 10, "
                  "1994 (Day One for Canadian Lotto Super 7) to Selected Date."),
                  6, 3, 172, 27),
             Text(QT_TRANSLATE_NOOP("Dialog", "First select End-Date for the Chart."), 6, 32, 118, 9),
             Text(QT_TRANSLATE_NOOP("Dialog", "To select Date:"), 6, 44, 53, 9),
             Text(QT_TRANSLATE_NOOP("Dialog", "Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: "
                  "go 100, 200, 500, or 1000 Draws Back or Forward, or/and"),
                  12, 56, 169, 27),
             Text(QT_TRANSLATE_NOOP("Dialog", "Click Left Mouse Button over Buttons Indicating to go: 1 Draw "
                  "Back, 8 Draws Back, 1 Draw Ahead,8 Draws Ahead, to First "
                  "Entered Draw (Friday June 10, 1994), or to Last Entered Draw."),
                  12, 82, 175, 36),
             Text(QT_TRANSLATE_NOOP("Dialog", "When Date is selected click on 'View Chart' Button to View the Chart."),
                  6, 124, 169, 18),
             OkButton(75, 144, 40, 18),
         }},
        {"DIALOG_5b",
         QT_TRANSLATE_NOOP("Dialog", "Frequency Chart Help"),
         80, 14, 163, 71,
         {
             Text(QT_TRANSLATE_NOOP("Dialog", "Analyze Number of Times Numbers were drawn from Friday June 10, "
                  "1994 (Day One for Canadian Lotto Super 7) to Selected Date."),
                  6, 3, 159, 27),
             Text(QT_TRANSLATE_NOOP("Dialog", "To change to Bonus Numbers Included or Excluded press Appropriate Button."),
                  6, 32, 130, 18),
             OkButton(61, 52, 40, 18),
         }},
        {"DIALOG_6",
         QT_TRANSLATE_NOOP("Dialog", "'PATTERNS' Analyses Help"),
         63, 14, 197, 114,
         {
             Text(QT_TRANSLATE_NOOP("Dialog", "Analyze 'Patterns' composed from Past Two Year Draws."), 6, 3, 187, 9),
             Text(QT_TRANSLATE_NOOP("Dialog", "Each Small Vertical Magenta Line represents one Draw of "
                  "a Number. Numbers are each in One Row of Magenta Lines. "
                  "Indicated Number is Highlighted with Yellow Color."),
                  6, 17, 189, 27),
             Text(QT_TRANSLATE_NOOP("Dialog", "To change Indicated Number click the Left "
                  "Mouse Button over the Row or Draw of Interest."),
                  6, 49, 184, 18),
             Text(QT_TRANSLATE_NOOP("Dialog", "To change to Bonus Numbers Included or Excluded press Appropriate Button."),
                  6, 72, 169, 18),
             OkButton(78, 93, 40, 18),
         }},
        {"DIALOG_7",
         QT_TRANSLATE_NOOP("Dialog", "Enter New or Change Old Data Help"),
         95, 14, 132, 74,
         {
             Text(QT_TRANSLATE_NOOP("Dialog", "Entering Numbers of New Draw or Changing Number(s) of Old Data."), 6, 3, 116, 18),
             Text(QT_TRANSLATE_NOOP("Dialog", "First Select Date for Input, then Enter New or "
                  "Change Old Number(s), and Finally Save the Input."),
                  6, 25, 123, 27),
             OkButton(46, 54, 40, 18),
         }},
        {"DIALOG_7a",
         QT_TRANSLATE_NOOP("Dialog", "Enter New or Change Old Data - Select Date Help"),
         57, 14, 207, 112,
         {
             Text(QT_TRANSLATE_NOOP("Dialog", "Enter New or Change Old Number(s) (up to 208 Draws Back)."), 6, 3, 198, 9),
             Text(QT_TRANSLATE_NOOP("Dialog", "First select Date for Changes."), 6, 16, 102, 9),
             Text(QT_TRANSLATE_NOOP("Dialog", "To select Date:"), 17, 29, 58, 9),
             Text(QT_TRANSLATE_NOOP("Dialog", "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, "
                  "8 Draws Back, 1 Draw Ahead, 8 Draws Ahead, or to Last Entered Draw."),
                  17, 42, 177, 27),
             Text(QT_TRANSLATE_NOOP("Dialog", "When Date is selected click on 'Enter/Change Data' Button to do the Input."),
                  6, 74, 192, 18),
             OkButton(83, 92, 40, 18),
         }},
        {"DIALOG_7b",
         QT_TRANSLATE_NOOP("Dialog", "Enter New or Change Old Data Help"),
         19, 14, 280, 150,
         {
             Text(QT_TRANSLATE_NOOP("Dialog", "Enter New or Change Old Numbers for Selected Date."), 6, 3, 181, 9),
             Text(QT_TRANSLATE_NOOP("Dialog", "New Numbers: to enter Regular Number click Left Mouse Button "
                  "over Number. Selected Number will be inside Red Rectangle. "
                  "To enter Bonus Number click Right Mouse Button over "
                  "Number. Selected Number will be inside Magenta Rectangle."),
                  6, 17, 271, 27),
             Text(QT_TRANSLATE_NOOP("Dialog", "Old Numbers: to change Regular Number First deselect Unwanted Number by "
                  "clicking Left Mouse Button over the Number. Red Rectangle should disappear. "
                  "Select New Number by Clicking Left Mouse Button over Desired Number."),
                  6, 47, 262, 27),
             Text(QT_TRANSLATE_NOOP("Dialog", "Selected Number will be Inside a Red Rectangle. To change Bonus Number "
                  "just click Right Mouse Button over Desired Number. No Deselection is "
                  "required. New Selected Bonus Number will be Inside a Magenta Rectangle."),
                  6, 71, 260, 27),
             Text(QT_TRANSLATE_NOOP("Dialog", "When done, and Input is Valid, Message: 'Data is VALID and CAN be Saved' "
                  "appears. Now, save New Input by Clicking 'Save New Data and Exit' (top) "
                  "Button. To abandon Entering just Click 'Exit without Saving' Button."),
                  6, 101, 265, 27),
             OkButton(120, 130, 40, 18),
         }},
        {"DIALOG_8",
         QT_TRANSLATE_NOOP("Dialog", "Archives and Trend Graph Help"),
         86, 14, 149, 63,
         {
             Text(QT_TRANSLATE_NOOP("Dialog", "Analyze Frequency Trend Graph of Number Drawing from Selected Date."),
                  6, 3, 143, 18),
             Text(QT_TRANSLATE_NOOP("Dialog", "First select Start-Date for Graph, then View the Graph."), 6, 24, 140, 18),
             OkButton(54, 42, 40, 18),
         }},
        {"DIALOG_8a",
         QT_TRANSLATE_NOOP("Dialog", "Archives and Trend Graph - Select Date Help"),
         65, 14, 190, 151,
         {
             Text(QT_TRANSLATE_NOOP("Dialog", "Analyze Frequency Trend of Numbers Drawing from Selected Date."), 6, 3, 170, 18),
             Text(QT_TRANSLATE_NOOP("Dialog", "First select Start-Date for the Graph."), 6, 27, 122, 9),
             Text(QT_TRANSLATE_NOOP("Dialog", "To select Date:"), 6, 39, 57, 9),
             Text(QT_TRANSLATE_NOOP("Dialog", "Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: "
                  "go 100, 200, 500, or 1000 Draws Back or Forward, or/and"),
                  10, 49, 165, 27),
             Text(QT_TRANSLATE_NOOP("Dialog", "Click Left Mouse Button over Buttons Indicating to go: 1 Draw "
                  "Back, 8 Draws Back, 1 Draw Ahead, 8 Draws Ahead, to First Entered "
                  "Draw (Friday June 10, 1994), or to the Last Entered Draw."),
                  10, 74, 176, 36),
             Text(QT_TRANSLATE_NOOP("Dialog", "When Date is Selected click on 'View Graph' Button to View the Graph."),
                  6, 112, 167, 18),
             OkButton(75, 130, 40, 18),
         }},
        {"DIALOG_8b",
         QT_TRANSLATE_NOOP("Dialog", "Trend Graph Help"),
         76, 14, 169, 124,
         {
             Text(QT_TRANSLATE_NOOP("Dialog", "Graph shows Frequency Trend of Number Drawing between two Indicated Dates."),
                  6, 3, 141, 17),
             Text(QT_TRANSLATE_NOOP("Dialog", "When Red Line goes Up, it means the Frequency of Drawing a Particular "
                  "Number was Increasing, when it goes Down, Frequency was Decreasing."),
                  6, 25, 164, 27),
             Text(QT_TRANSLATE_NOOP("Dialog", "To change to Bonus Numbers Included or Excluded press Appropriate Button."),
                  6, 85, 130, 18),
             Text(QT_TRANSLATE_NOOP("Dialog", "To select Number for Testing use: Up/Dn Buttons, or "
                  "choose a Number from Pop-Up 'Number to Test' Menu."),
                  6, 55, 128, 27),
             OkButton(64, 104, 40, 18),
         }},
        {"DIALOG_9",
         QT_TRANSLATE_NOOP("Dialog", "Skipping Habit Table Help"),
         61, 14, 199, 138,
         {
             Text(QT_TRANSLATE_NOOP("Dialog", "Analyze Skipping Habit of Drawing of Particular "
                  "Number during Indicated Period of Time."),
                  6, 4, 185, 18),
             Text(QT_TRANSLATE_NOOP("Dialog", "Select Time-Period from 'Time-Period' Pop-Up Menu."), 6, 27, 175, 9),
             Text(QT_TRANSLATE_NOOP("Dialog", "Possible Selections:"), 6, 40, 71, 9),
             Text(QT_TRANSLATE_NOOP("Dialog", "1. Past 2 Years"), 81, 40, 57, 9),
             Text(QT_TRANSLATE_NOOP("Dialog", "2. Past Year"), 142, 40, 56, 9),
             Text(QT_TRANSLATE_NOOP("Dialog", "3. Past 6 Months"), 15, 52, 59, 9),
             Text(QT_TRANSLATE_NOOP("Dialog", "4. Past 3 Months"), 81, 52, 60, 9),
             Text(QT_TRANSLATE_NOOP("Dialog", "5. Past 6 Weeks"), 142, 52, 56, 9),
             Text(QT_TRANSLATE_NOOP("Dialog", "6. Since Day One (Friday June 10, 1994)"), 15, 64, 145, 9),
             Text(QT_TRANSLATE_NOOP("Dialog", "To select Number for Testing use: Up/Dn Buttons, or "
                  "choose a Number from Pop-Up 'Number to Test' Menu."),
                  6, 77, 180, 18),
             Text(QT_TRANSLATE_NOOP("Dialog", "To change to Bonus Numbers Included or Excluded press Appropriate Button."),
                  6, 99, 170, 18),
             OkButton(79, 118, 40, 18),
         }},
        {"DIALOG_0",
         QT_TRANSLATE_NOOP("Dialog", "Random Number Generator Help"),
         79, 14, 163, 61,
         {
             Text(QT_TRANSLATE_NOOP("Dialog", "Generate a Set of 7 Random Numbers."), 6, 3, 129, 9),
             Text(QT_TRANSLATE_NOOP("Dialog", "To generate New Set of Random Numbers click "
                  "on 'Generate New Random Numbers' Button."),
                  6, 16, 155, 18),
             OkButton(61, 38, 40, 18),
         }},
    };
    return dialogs;
}

namespace {

// The search goes on after the text just put in, so a `to` that contains `from` is not replaced
// again: "Lotto" to "Lotto Max" changes each "Lotto" once and ends. `from` must not be empty,
// since an empty string is found at every position and the loop would not finish.
void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The dialog-unit width of a character of the system font, near enough to
// widen a one-line text by what it gained.
constexpr int kCharacterWidth = 4;
// Room kept between a text and the dialog's right edge.
constexpr int kRightMargin = 2;

}  // namespace

// With 6, "Set of %1 Random" becomes "Set of 6 Random"; a phrase without %1 comes back unchanged.
// The count is looked for within such a phrase because a bare digit would match too much: the 7 of
// "Lotto Super 7" is no count of numbers.
std::string DrawnPhrase(std::string_view phrase, int drawn) {
    std::string text(phrase);
    ReplaceAll(text, "%1", std::to_string(drawn));
    return text;
}

// Each left-aligned text gets three replacements in turn, and the net change in its length then
// decides whether its box, and perhaps the dialog, must grow. `dialog`, `from` and `drawnPhrase`
// have to be in the same language and wording, as the search is for exact text; a phrase that is
// not found is left alone without any sign. Nothing is ever narrowed or moved.
DialogResource DialogForGame(const DialogResource& dialog, const HelpGame& from, const HelpGame& to,
                             std::string_view drawnPhrase) {
    // The copy has its own vector of controls, so the changes below do not reach the shared table.
    // The text pointers are still the table's until they are replaced.
    DialogResource made = dialog;
    for (DialogControl& c : made.controls) {
        // Skipping the other kinds also guards the next line: an icon or a frame can carry a null
        // text, as in the About box, and a std::string cannot be built from null.
        if (c.kind != ControlKind::LeftText) continue;
        std::string text = c.text;
        // The length is in bytes, not in letters, so in UTF-8 text an accented letter counts as
        // two or more and the width added below is an estimate.
        const auto before = static_cast<int>(text.size());
        // Each replacement works on the result of the one before. A new first draw or title must
        // therefore not contain a phrase that a later step looks for, or it would be rewritten in
        // its turn.
        ReplaceAll(text, from.dayOne, to.dayOne);
        ReplaceAll(text, from.title, to.title);
        ReplaceAll(text, DrawnPhrase(drawnPhrase, from.drawn), DrawnPhrase(drawnPhrase, to.drawn));
        // This is the net gain of all three replacements. Going from "Friday June 10, 1994" to
        // "Friday September 25, 2009" adds 5, while "Lotto Super 7" to "Lotto Max" takes away 4,
        // so a text holding both once gains 1.
        const int gained = static_cast<int>(text.size()) - before;
        // One-line texts in the table are 9 units high, so a height under two such lines counts as
        // one line. A taller text wraps within its rectangle and keeps its size.
        const bool oneLine = c.cy < 2 * 9;
        if (oneLine && gained > 0) {
            // For the line "6. Since Day One (Friday June 10, 1994)", 145 wide, a date 5
            // characters longer adds 5 * 4 = 20 units, making it 165.
            c.cx += gained * kCharacterWidth;
            // The dialog grows only when the text would come too near its right edge. That line
            // starts at 15 in a dialog 199 wide: at 165 it needs 15 + 165 + 2 = 182, so the width
            // stays 199. Ten characters gained would need 15 + 185 + 2 = 202, and the dialog would
            // become 202 wide.
            made.cx = std::max(made.cx, c.x + c.cx + kRightMargin);
        }
        // The control holds just a pointer, and `text` is destroyed at the end of this pass, so
        // pointing at it directly would leave the control with a dangling text. The string is
        // handed to KeepText and its pointer stored instead, also when no phrase was replaced.
        c.text = KeepText(std::move(text));
    }
    return made;
}

// The dialog is first looked up in the table, and adapted only for a game that differs from Lotto
// Super 7 in title, first draw or count. An adapted dialog is made on the first request and kept,
// so asking again for the same game and dialog gives the same pointer. Callers must not free it.
const DialogResource* HelpDialogFor(std::string_view name, const HelpGame& game) {
    const DialogResource* own = FindHelpDialog(name);
    // The null test comes first because the key below reads `own->name`. All three facts must
    // agree for the table's own dialog to serve, since each of them can appear in the texts.
    if (!own || (game.title == kSuper7Help.title && game.dayOne == kSuper7Help.dayOne &&
                 game.drawn == kSuper7Help.drawn))
        return own;
    // The lock covers the lookup, the making and the insertion together, so two threads asking for
    // the same dialog cannot both make it or change the map at once.
    static std::mutex lock;
    // A std::map does not move its entries when others are added, and nothing is erased here, so
    // pointers returned earlier stay valid after the lock is released. A container that moves its
    // elements as it grows would break them.
    static std::map<std::string, DialogResource> made;  // by game and dialog
    const std::lock_guard<std::mutex> guard(lock);
    // The table's spelling of the name is used, not the caller's, so "dialog_5A" and "DIALOG_5a"
    // share one entry. A key reads "Lotto Max|Friday September 25, 2009|7|DIALOG_5a"; all the
    // facts that shape the texts must be in it, or one game would be shown another's dialog.
    const std::string key = game.title + "|" + game.dayOne + "|" + std::to_string(game.drawn) + "|" + own->name;
    auto it = made.find(key);
    if (it == made.end()) it = made.emplace(key, DialogForGame(*own, kSuper7Help, game, kDrawnPhrase)).first;
    return &it->second;
}

// The table is searched in order and the first match wins, so names must differ by more than case.
// The pointer leads into the static table itself, which is why HelpDialogFor can return it as it
// is.
const DialogResource* FindHelpDialog(std::string_view name) {
    for (const DialogResource& dialog : HelpDialogs()) {
        if (SameName(dialog.name, name)) return &dialog;
    }
    return nullptr;
}

}  // namespace morvane
