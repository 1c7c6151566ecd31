/*
 * Follows one tested number through the draws and records, per draw, running totals from which the
 * header's inline functions work out the height of a line. Both step functions feed one shared
 * loop and differ just in where a draw's shape comes from: a fixed game or the calendar. The
 * versions with texts run the steps first, because the dates they format depend on the end draw
 * found there.
 */
#include "analyses/TrendGraph.h"

#include <algorithm>

#include "history/DrawCalendar.h"
#include "history/GameCalendar.h"
#include "history/IsoDates.h"
#include "text/FormatNumber.h"

namespace morvane {
namespace {

// The start, the end and the count text all rest on this limit, but the text spells out 600 itself
// and must change with it.
constexpr int kMostDraws = 600;

// Stops at the first match, so a draw counts once at most.
bool Holds(const Draw& d, int number, int positions) {
    for (int p = 1; p <= positions; ++p)
        if (d[p] == number) return true;
    return false;
}

std::string CountText(int span) {
    if (span > kMostDraws) return "600  Draws";
    if (span == 1) return "1 Draw";
    return std::to_string(span) + "  Draws";
}

// "Friday  February 28, 1997": two blanks after the weekday for the to-date,
// one for the from-date.
std::string DateOfDraw(int weekday, const CalendarDate& date, const char* afterWeekday) {
    return std::string(DayNames[weekday]) + afterWeekday + MonthNames[date.month] + " " + FormatNumber(date.day, 2) +
           ", " + std::to_string(date.year);
}
std::string ToDateText(int weekday, const CalendarDate& end) { return DateOfDraw(weekday, end, "  "); }

// The steps from `startDraw`, draw i in the shape `shapeOf(i)`: a draw whose
// range holds the number moves the level, lifting it by that range's numbers
// over the positions when the draw holds it.
template <typename ShapeOf>
TrendResult StepsOf(const std::vector<Draw>& archive, int startDraw, int tested, BonusMode mode,
                    const ShapeOf& shapeOf) {
    TrendResult r;
    const int limit = static_cast<int>(archive.size());
    r.span = limit - startDraw;
    r.endDraw = TrendEndDraw(startDraw, limit);
    // Declared outside the loop because its hits, moves and lift carry over; each push stores a
    // copy of the totals so far.
    TrendDraw step;
    for (int i = startDraw; i <= r.endDraw; ++i) {
        const GameShape shape = shapeOf(i);
        r.positions = shape.CountedPositions(mode);
        step.inPlay = tested <= shape.numbers;
        step.drawn = Holds(archive[static_cast<std::size_t>(i)], tested, r.positions);
        // A draw whose range leaves the number out adds no move, so the level stays flat. With 47
        // numbers and 7 positions, a first draw holding the number gives lift 47 and one move, a
        // level of 47 / 7 - 1, about 5.71; a miss next lowers it to about 4.71.
        if (step.inPlay) ++step.moves;
        if (step.drawn) {
            ++step.hits;
            step.lift += shape.numbers;
        }
        r.steps.push_back(step);
    }
    return r;
}

}  // namespace

int TrendDefaultStart(const Game& game, int draws) {
    // With 700 draws the start is 100, which leaves exactly 600 to graph, up to draw 699.
    return game.lastDraw != nullptr ? 0 : std::max(0, draws - kMostDraws);
}

int TrendEndDraw(int startDraw, int draws) {
    // From draw 50 of 700 there are 650 left, so the graph stops at 649, its 600th draw. An empty
    // archive gives -1, and no steps are made.
    return draws - startDraw > kMostDraws ? startDraw + kMostDraws - 1 : draws - 1;
}

TrendResult ComputeTrend(const std::vector<Draw>& archive, int startDraw, int tested,
                         const GameShape& game, BonusMode mode) {
    TrendResult r = ComputeTrendSteps(archive, startDraw, tested, game, mode);
    r.countText = CountText(r.span);
    r.toDateText = ToDateText(kFriday, DrawDate(r.endDraw));
    return r;
}

TrendResult ComputeTrend(const DrawHistory& h, int startDraw, int tested, BonusMode mode) {
    TrendResult r = ComputeTrendSteps(h, startDraw, tested, mode);
    r.countText = CountText(r.span);
    // The calendar must not be asked for draw -1; the count text is already set and both dates
    // stay empty.
    if (r.endDraw < 0) return r;  // no draws to date
    const GameCalendar& calendar = GameCalendar::Of(h.gameId);
    r.toDateText = ToDateText(WeekdayOfDayNumber(calendar.Day(r.endDraw)), calendar.Date(r.endDraw));
    r.fromDateText = DateOfDraw(WeekdayOfDayNumber(calendar.Day(startDraw)), calendar.Date(startDraw), " ");
    return r;
}

TrendResult ComputeTrendSteps(const std::vector<Draw>& archive, int startDraw, int tested,
                              const GameShape& game, BonusMode mode) {
    return StepsOf(archive, startDraw, tested, mode, [&game](int) { return game; });
}

TrendResult ComputeTrendSteps(const DrawHistory& h, int startDraw, int tested, BonusMode mode) {
    const GameCalendar& calendar = GameCalendar::Of(h.gameId);
    return StepsOf(h.DrawArchive, startDraw, tested, mode, [&calendar](int i) { return calendar.ShapeOf(i); });
}

}  // namespace morvane
