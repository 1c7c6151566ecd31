/*
 * Shows how often each skip length of the tested number occurs, in a table of ten by ten cells
 * whose row gives the tens and whose column gives the units. Paint draws the fixed frame and
 * headings and then calls ShowTable, which an internal command can also run alone to refresh the
 * changing parts, so ShowTable has to wipe what it overwrites. ShowTable and AccessibleItems both
 * get their figures from Counted, which reads the tested number, the bonus mode and the period
 * from the shared state at each call.
 */
#include "screens/analyses/SkippingHabitScreen.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <algorithm>

#include "analyses/GamePeriods.h"
#include "analyses/SkippingHabit.h"
#include "framework/Primitives.h"
#include "framework/ScreenText.h"
#include "framework/SharedState.h"
#include "framework/SystemFont.h"
#include "history/GameCalendar.h"
#include "resources/CommandIds.h"
#include "screens/analyses/ChartPeriod.h"
#include "screens/analyses/ControlButtons.h"
#include "text/FormatNumber.h"

namespace morvane {

namespace {

std::string TestedLabel() { return ScreenText::translate("SkippingHabitScreen", "Tested Number:"); }

// The titles of periods 1..6 in the program's language, each as long as
// the longest, so that one covers another: "  2 ans - 104 tirages".
std::array<std::string, 7> TranslatedTitles(const std::array<int, 6>& lengths,
                                            const CalendarDate& first) {
    // Entry 0 stays empty, so that a period's number is also its index.
    std::array<std::string, 7> titles;
    for (int p = 1; p <= 5; ++p) titles[p] = "  " + PeriodLabelShown(p, lengths[p]);
    titles[6] = "  " + QCoreApplication::translate("SkippingHabitScreen", "Draws since %1")
                           .arg(QString::fromStdString(ScreenText::DateWithoutWeekday(first)))
                           .toStdString();
    // Lengths are taken in QString characters and not in bytes: an accented letter takes two bytes
    // in UTF-8 and would upset the padding.
    int width = 0;
    for (const std::string& t : titles)
        width = std::max(width, static_cast<int>(QString::fromStdString(t).size()));
    // Pads with blanks on the right. Entry 0 is passed over, or it would turn into a title made of
    // blanks.
    for (std::string& t : titles)
        if (!t.empty()) t = QString::fromStdString(t).leftJustified(width).toStdString();
    return titles;
}

}  // namespace

SkippingHabitScreen::SkippingHabitScreen(ScreenHost& app, const ScreenIdentity& identity)
    : ScreenWindow(app, identity, kTestedNumberButtons) {
    // Makes the screen open on period 1, which Counted reads back from the shared state.
    state().PeriodChoice = 1;
}

void SkippingHabitScreen::Paint(DeviceContext& dc) {
    dc.SetBkColor(colour::LightGrey);
    FrameBox(dc, 1, 1, 636, 438, 3, colour::Red);
    dc.SetTextColor(colour::Black);
    for (int i = 0; i <= 9; ++i) {
        dc.TextOut(40 * i + 156, 40, std::to_string(i), 1);
        // Row 0 and column 0 get no blue line, as the red lines at y 62 and x 138 already bound
        // them, and row 0 gets no heading.
        if (i == 0) continue;
        dc.TextOut(111, 30 * i + 70, std::to_string(10 * i), 2);
        DrawLine(dc, 102, 30 * i + 63, 536, 30 * i + 63, PenStyle::Solid, 2, colour::Blue);
        DrawLine(dc, 40 * i + 139, 36, 40 * i + 139, 360, PenStyle::Solid, 2, colour::Blue);
    }
    DrawLine(dc, 98, 32, 539, 32, PenStyle::Solid, 5, colour::Red);
    DrawLine(dc, 98, 62, 539, 62, PenStyle::Solid, 5, colour::Red);
    DrawLine(dc, 98, 363, 539, 363, PenStyle::Solid, 5, colour::Red);
    DrawLine(dc, 98, 35, 98, 363, PenStyle::Solid, 5, colour::Red);
    DrawLine(dc, 138, 35, 138, 363, PenStyle::Solid, 5, colour::Red);
    DrawLine(dc, 539, 35, 539, 363, PenStyle::Solid, 5, colour::Red);
    dc.SetTextColor(colour::Navy);
    dc.TextOut(500, 7, TestedLabel());
    dc.TextOut(235, 372, ScreenText::BonusLabel());
    // Draws through a device context of its own, not through dc.
    ShowTable();
}

void SkippingHabitScreen::InternalCommand(int command) {
    if (command == Internal::RedrawSkippingTable) ShowTable();
}

SkippingHabitScreen::Table SkippingHabitScreen::Counted() const {
    const SharedState& s = state();
    const HistoryPeriods periods = PeriodsOf(s.history);
    const int total = periods.total;
    // Choices 1 to 5 count the draws of that period; any other choice, 6 included, counts the
    // whole history.
    const int length = s.PeriodChoice >= 1 && s.PeriodChoice <= 5 ? periods.length[s.PeriodChoice] : total;
    // The date of the first draw, which goes into the title of period 6.
    const CalendarDate first = GameCalendar::Of(s.history.gameId).Date(0);
    const std::array<std::string, 7> titles =
        ScreenText::Translated()
            ? TranslatedTitles(periods.length, first)
            : SkipPeriodTitles(periods.length, std::string(MonthNames[first.month]) + " " +
                                                   std::to_string(first.day) + ", " +
                                                   std::to_string(first.year));
    // A choice outside 1 to 6 gives an empty title, which also keeps the index within the seven
    // entries.
    return {CountSkips(s.history.DrawArchive, s.TestedNumber, s.history.game, s.BonusMode, length),
            s.PeriodChoice >= 1 && s.PeriodChoice <= 6 ? titles[s.PeriodChoice] : std::string()};
}

std::vector<ScreenItem> SkippingHabitScreen::AccessibleItems() const {
    const SharedState& s = state();
    const Table table = Counted();
    std::vector<ScreenItem> items;
    QString title = QString::fromStdString(table.title).simplified();
    // On the screen the total stands apart from the title, at x 200; here the two are joined into
    // one line.
    if (s.PeriodChoice == 6) title = QString::number(PeriodsOf(s.history).total) + QLatin1Char(' ') + title;
    if (!title.isEmpty()) items.push_back(TextItem(240, 7, table.title, title));
    items.push_back(TextItem(500, 7, TestedLabel(),
                             QCoreApplication::translate("SkippingHabitScreen", "Tested Number: %1")
                                 .arg(s.TestedNumber)));
    for (int skip = 0; skip <= 99; ++skip) {
        // The count is read out even when it is 0, where the picture leaves the cell blank.
        const int count = table.counts[static_cast<std::size_t>(skip)];
        // One draw has its own text, English whether or not its plural forms are loaded.
        const QString skips =
            skip == 99
                ? QCoreApplication::translate("SkippingHabitScreen", "skips of 99 draws or more")
            : skip == 1 ? QCoreApplication::translate("SkippingHabitScreen", "skips of 1 draw")
                        : QCoreApplication::translate("SkippingHabitScreen", "skips of %n draws",
                                                      nullptr, skip);
        // Skip 37 is row 3, column 7: its rectangle runs from (421, 155) to (456, 180), the same
        // area that ShowTable clears for it.
        const int r = skip / 10, c = skip % 10;
        items.push_back(
            {.role = QAccessible::Cell,
             .name =
                 QCoreApplication::translate("SkippingHabitScreen", "%1: %2").arg(skips).arg(count),
             .rect = QRect(QPoint(40 * c + 141, 30 * r + 65), QPoint(40 * c + 176, 30 * r + 90))});
    }
    items.push_back(TextItem(235, 372,
                             ScreenText::BonusLabel() + " " +
                                 ScreenText::BonusMode(s.BonusMode == BonusMode::Included)));
    return items;
}

void SkippingHabitScreen::ShowTable() {
    const SharedState& s = state();
    const int total = PeriodsOf(s.history).total;
    const Table table = Counted();
    const SkipHistogram& counts = table.counts;
    ClientDC client(*this);
    DeviceContext& dc = *client;
    dc.SetBkColor(colour::LightGrey);

    dc.SetTextColor(colour::Yellow);
    // The two blanks at the end cover what a wider number shown before may have left.
    dc.TextOut(ScreenText::After(500, TestedLabel(), 610), 7,
               FormatNumber(s.TestedNumber, 2) + "  ", 4);
    const bool included = s.BonusMode == BonusMode::Included;
    // A blank follows the shorter word to cover the last letter of the other one, since nothing
    // else clears this line when only the table is refreshed.
    dc.TextOut(ScreenText::After(235, ScreenText::BonusLabel(), 350), 372,
               ScreenText::BonusMode(included) + (included ? " " : ""));

    dc.SetTextColor(colour::Purple);
    for (int r = 0; r <= 9; ++r) {
        for (int c = 0; c <= 9; ++c) {
            // Erase the whole inside of the cell: the font's digits reach
            // beyond a box fitted to the digit height alone.
            FillBox(dc, 40 * c + 141, 30 * r + 65, 40 * c + 177, 30 * r + 91, 1, colour::LightGrey);
            const int count = counts[10 * r + c];
            if (count > 0) dc.TextOut(40 * c + 147, 30 * r + 70, FormatNumber(count, 3), 3);
        }
    }

    dc.SetTextColor(colour::Blue);
    // Wipes the total that choice 6 prints at x 200, which a title starting at 240 would leave
    // standing.
    dc.TextOut(200, 7, "          ", 10);
    // A translated title may be longer than the blanks and its own padding
    // cover: the line is cleared up to the tested number's label.
    if (ScreenText::Translated())
        dc.FillSolid(200, 7, 499, 7 + QFontMetrics(SystemFont()).height(), colour::LightGrey);
    if (s.PeriodChoice >= 1 && s.PeriodChoice <= 6) dc.TextOut(240, 7, table.title);
    if (s.PeriodChoice == 6) {
        dc.SetTextColor(colour::Yellow);
        dc.TextOut(200, 7, std::to_string(total));
    }
}

}  // namespace morvane
