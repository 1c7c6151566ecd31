/*
 * Turns the rows of the games' table that keep tickets into dated eras, works out from them one
 * rule for all the dates a ticket plays, and checks finished tickets and half-typed text against
 * it. TicketProblem runs the whole check: form, names and numbers first, then whether the dates
 * meet a draw. NumberRuleFor must come before NumbersProblem and CheckTypedNumbers, and its rule
 * carries its own problem text, which both hand on. Checks stop at the first fault found and
 * return it as text, empty meaning none. The list of ticket games is built on first use and
 * afterwards only read.
 */
#include "history/TicketRules.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <map>

#include "history/DrawCalendar.h"
#include "history/Game.h"
#include "history/GameCalendar.h"
#include "history/IsoDates.h"

namespace morvane {
namespace {

// Folds ASCII letters only, whatever the locale; other bytes must match exactly. Passing both ends
// to std::equal makes names of different lengths unequal instead of reading past the shorter one.
bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// Dereferences the result unchecked, so a date from outside must have passed ReadIsoDate first, as
// NumberRuleFor sees to. The era dates of the games' table are taken as well formed.
int DayOf(std::string_view date) { return ReadIsoDate(date)->daysSinceFirstDraw; }

// CheckTypedNumbers lists these same three characters among those it lets through; a separator
// added here has to be added there too.
bool Separator(char c) { return c == ' ' || c == '\t' || c == ','; }

std::string Range(int largest) { return "1.." + std::to_string(largest); }

}  // namespace

// Needs the Super7 row to keep tickets, since the pointer is dereferenced without a test.
const TicketGame& LottoSuper7Game() { return *TicketGameFor(GameId::Super7); }

// The games of the games' table that keep tickets, in its order.
std::span<const TicketGame> TicketGames() {
    // Built once, on the first call, and never changed, so the pointers and spans handed out by
    // the lookups below stay valid while the program runs.
    static const std::vector<TicketGame> games = [] {
        std::vector<TicketGame> kept;
        for (const Game& game : Games()) {
            if (!game.keepsTickets) continue;
            TicketGame t{game.title, {}, game.id};
            for (const GameEra& era : game.eras) t.eras.push_back({era.from, game.ShapeIn(era)});
            kept.push_back(std::move(t));
        }
        return kept;
    }();
    return games;
}

const TicketGame* TicketGameFor(GameId id) {
    for (const TicketGame& g : TicketGames())
        if (g.id == id) return &g;
    return nullptr;
}

// Matches the title in any case, or goes through FindGame for a command-line name and compares
// titles. A game that FindGame knows but that keeps no tickets still gives nullptr, as its title
// is not in this list.
const TicketGame* FindTicketGame(std::string_view name) {
    const Game* named = FindGame(name);
    for (const TicketGame& g : TicketGames())
        if (SameName(g.name, name) || (named && g.name == named->title)) return &g;
    return nullptr;
}

std::string TicketGameNames() {
    std::string names;
    for (const TicketGame& g : TicketGames()) names += (names.empty() ? "" : ", ") + g.name;
    return names;
}

// Walks the eras that overlap the span, requires the same count in each and keeps the smallest
// upper limit. With eras of 1..47 and then 1..50, a span across both gets 47, since a 48 could not
// be drawn on its early dates. Callers must look at `problem` before the other fields.
NumberRule NumberRuleFor(const TicketGame& game, std::string_view from, std::string_view to) {
    NumberRule rule;
    if (!ReadIsoDate(from)) {
        rule.problem = "the first date '" + std::string(from) + "' is not a date as YYYY-MM-DD";
        return rule;
    }
    if (!to.empty() && !ReadIsoDate(to)) {
        rule.problem = "the last date '" + std::string(to) + "' is not a date as YYYY-MM-DD";
        return rule;
    }
    const int first = DayOf(from);
    // An open end becomes the largest int, so the comparisons below need no special case for it.
    const int last = to.empty() ? std::numeric_limits<int>::max() : DayOf(to);
    if (last < first) {
        rule.problem = "the last date " + std::string(to) + " lies before the first date " + std::string(from);
        return rule;
    }
    if (first < DayOf(game.eras.front().from)) {
        rule.problem = game.name + " was first drawn on " + game.eras.front().from;
        return rule;
    }
    for (std::size_t e = 0; e < game.eras.size(); ++e) {
        const int start = DayOf(game.eras[e].from);
        // An era ends the day before the next begins, and the last has no end. Eras starting on
        // days 0 and 100 cover 0..99 and 100 onwards.
        const int end = e + 1 < game.eras.size() ? DayOf(game.eras[e + 1].from) - 1 : std::numeric_limits<int>::max();
        if (end < first || start > last) continue;
        const GameShape& shape = game.eras[e].shape;
        // A count of 0 means that no era has been taken yet, so the first overlapping one sets it.
        if (rule.count != 0 && rule.count != shape.drawn) {
            rule.problem = game.name + " draws " + std::to_string(shape.drawn) + " numbers from " + game.eras[e].from +
                           " on, " + std::to_string(rule.count) + " before: a ticket plays one side of that date";
            return rule;
        }
        rule.count = shape.drawn;
        // The strict comparison keeps the earliest of eras with equal limits, so `on` names the
        // first date the limit holds. That date is moved up to the span's start when the era began
        // before it.
        if (rule.largest == 0 || shape.numbers < rule.largest) {
            rule.largest = shape.numbers;
            rule.on = start > first ? game.eras[e].from : std::string(from);
        }
    }
    return rule;
}

std::string NumbersProblem(const TicketGame& game, const NumberRule& rule, std::span<const int> numbers) {
    if (!rule.problem.empty()) return rule.problem;
    if (numbers.size() != static_cast<std::size_t>(rule.count))
        return "a ticket of " + game.name + " has " + std::to_string(rule.count) + " numbers, not " +
               std::to_string(numbers.size());
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (numbers[i] < 1 || numbers[i] > rule.largest)
            return std::to_string(numbers[i]) + " is outside " + Range(rule.largest) + ", the numbers of " + game.name +
                   " on " + rule.on;
        // Searches only the numbers before this one, so it does not find itself. In 5, 9, 5 the
        // repeat shows at index 2.
        if (std::find(numbers.begin(), numbers.begin() + static_cast<std::ptrdiff_t>(i), numbers[i]) !=
            numbers.begin() + static_cast<std::ptrdiff_t>(i))
            return std::to_string(numbers[i]) + " stands twice; the numbers of a ticket must differ";
    }
    return {};
}

std::string CountHint(const TicketGame& game, std::size_t count) {
    const Game* fits = nullptr;
    for (const Game& row : Games()) {
        if (game.id == row.id || static_cast<std::size_t>(row.drawn) != count) continue;
        // The first row that fits is kept, unless it is no longer drawn and a later one still is.
        // With a finished A, then B and C still drawn, B is named.
        if (fits == nullptr || (fits->lastDraw && !row.lastDraw)) fits = &row;
    }
    if (fits == nullptr) return {};
    return std::string(CountWord(fits->drawn)) + " numbers: for " + fits->title + " add --game " + fits->name;
}

Checked<std::vector<int>> ReadNumberWords(std::span<const std::string_view> words) {
    std::vector<int> numbers;
    for (const std::string_view w : words) {
        int n = 0;
        const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), n);
        // The sign tests are needed because from_chars reads "-5" as a number, and the end test
        // because it stops without error after the 12 of "12a". Emptiness is tested before front()
        // is called. Zero and large values pass; the game's limits are NumbersProblem's part.
        if (w.empty() || w.front() == '-' || w.front() == '+' || ec != std::errc{} || end != w.data() + w.size())
            return Checked<std::vector<int>>::Refused(Quoted(w) + " is not a whole number");
        numbers.push_back(n);
    }
    return numbers;
}

// The words are views into `text`, which must outlive them. Separators in a row make no empty
// words: "3, 14,,7" gives 3, 14 and 7.
std::vector<std::string_view> NumberWords(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::size_t i = 0; i < text.size();) {
        while (i < text.size() && Separator(text[i])) ++i;
        const std::size_t start = i;
        while (i < text.size() && !Separator(text[i])) ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

std::string DefaultFirstDate(const TicketGame& game, std::string_view today) {
    if (!game.id) return std::string(today);
    const GameCalendar& calendar = GameCalendar::Of(*game.id);
    const Game& row = calendar.game();
    if (row.lastDraw) return calendar.IsoDate(0);
    const std::optional<int> day = ReadDayNumber(today);
    // A day that cannot be read, or one no later than the first draw, gives the first draw.
    if (!day || *day <= calendar.FirstDay()) return calendar.IsoDate(0);
    // The draws up to the day before are behind; the next one is on or after it.
    const int next = calendar.DrawsUpTo(*day - 1);
    // Counting the draws before today gives the index of the next one: with draws on days 0, 7 and
    // 14 and today day 7, one draw is behind and index 1 is day 7 itself. Past the last dated draw
    // there is no index to ask for, so today stands in.
    return next < row.maxDraws ? calendar.IsoDate(next) : std::string(today);
}

std::string SpanProblem(const TicketGame& game, std::string_view from, std::string_view to) {
    const std::optional<int> first = ReadDayNumber(from);
    const std::optional<int> last = to.empty() ? std::optional<int>(std::numeric_limits<int>::max()) : ReadDayNumber(to);
    if (!first || !last || !game.id) return {};  // the dates' own rules say what is wrong
    const GameCalendar& calendar = GameCalendar::Of(*game.id);
    const Game& row = calendar.game();
    const auto named = [&](int index) {
        return std::string(DayNames[WeekdayOfDayNumber(calendar.Day(index))]) + " " + calendar.IsoDate(index);
    };
    const std::string span = "a ticket " + (to.empty() ? "from " + std::string(from) + " on"
                                                       : "from " + std::string(from) + " to " + std::string(to));
    // The first draw on or after the span's first day, and the game's last.
    const int next = *first <= calendar.FirstDay() ? 0 : calendar.DrawsUpTo(*first - 1);
    if (row.lastDraw == nullptr && next >= row.maxDraws) return {};  // past every dated draw of a game still drawn
    if (row.lastDraw) {
        // Dereferenced unchecked: the row's last draw has to be a readable date and a draw day of
        // its calendar.
        const int final = *calendar.DrawOn(*ReadDayNumber(row.lastDraw));
        if (next > final)
            return span + " meets no draw: " + game.name + " was drawn from " + named(0) + " to " + named(final);
    }
    if (calendar.Day(next) <= *last) return {};
    // With no earlier draw to name, this case must leave before named(next - 1) asks for index -1.
    if (next == 0) return span + " meets no draw: the first draw of " + game.name + " is " + named(0);
    // With draws on days 0, 7 and 14, a ticket for days 8 to 10 has next = 2, and day 14 lies past
    // its end; the message names days 7 and 14.
    return span + " meets no draw of " + game.name + ": the draws nearest it are " + named(next - 1) + " and " +
           named(next);
}

namespace {

// What is wrong with the ticket's form, names and numbers.
std::string FormProblem(const TicketGame& game, const SavedTicket& t) {
    if (t.game != game.name) return "the ticket is of " + t.game + ", not of " + game.name;
    if (std::string why = NameCharacterProblem(t.name); !why.empty()) return why;
    const NumberRule rule = NumberRuleFor(game, t.from, t.to);
    // A ticket without lines is a plain one, whose numbers must fit the rule exactly. One with
    // lines is a wheel, checked below.
    if (t.lines.empty()) {
        if (std::string why = NumbersProblem(game, rule, t.numbers); !why.empty()) return why;
        return TicketFormProblem(t);
    }
    if (!rule.problem.empty()) return rule.problem;
    std::map<std::vector<int>, std::size_t> seen;
    for (std::size_t i = 0; i < t.lines.size(); ++i)
        if (const auto [at, fresh] = seen.emplace(t.lines[i], i); !fresh)
            return "line " + std::to_string(i + 1) + " has the same numbers as line " + std::to_string(at->second + 1);
    if (t.numbers.size() <= static_cast<std::size_t>(rule.count))
        return "a wheel of " + game.name + " has more than " + std::to_string(rule.count) + " numbers, not " +
               std::to_string(t.numbers.size());
    if (std::string why = TicketFormProblem(t); !why.empty()) return why;
    for (const std::vector<int>& line : t.lines)
        if (std::string why = NumbersProblem(game, rule, line); !why.empty()) return "the line " + NumbersText(line) + ": " + why;
    // NumbersProblem cannot check the wheel's own numbers, as there are more of them than the
    // rule's count, so the upper limit is tested here.
    const auto outside = std::find_if(t.numbers.begin(), t.numbers.end(), [&](int n) { return n > rule.largest; });
    if (outside != t.numbers.end())
        return std::to_string(*outside) + " is outside " + Range(rule.largest) + ", the numbers of " + game.name + " on " + rule.on;
    return {};
}

}  // namespace

// The form goes first because SpanProblem returns empty for dates it cannot read; its silence
// means something only once they are known to be good.
std::string TicketProblem(const TicketGame& game, const SavedTicket& t) {
    if (std::string why = FormProblem(game, t); !why.empty()) return why;
    return SpanProblem(game, t.from, t.to);
}

TypedNumbers CheckTypedNumbers(std::string_view text, const NumberRule& rule) {
    TypedNumbers typed;
    if (!rule.problem.empty()) {
        typed.hint = rule.problem;
        return typed;
    }
    if (text.find_first_not_of("0123456789 \t,") != std::string_view::npos) {
        typed.state = TypedState::Invalid;
        return typed;
    }
    const std::vector<std::string_view> words = NumberWords(text);
    // Without a separator after it, the last word may still gain a digit, so it is judged more
    // mildly than the others.
    const bool lastOpen = !text.empty() && !Separator(text.back());
    for (std::size_t i = 0; i < words.size(); ++i) {
        const bool open = lastOpen && i + 1 == words.size();
        int n = 0;
        std::from_chars(words[i].data(), words[i].data() + words[i].size(), n);
        // A lone 0 passes while it is still open, since it can become "07", but "0 " is refused.
        // The length test also catches digits too long for an int, for which from_chars leaves n
        // at 0.
        if (words[i].size() > 2 || n > rule.largest || (n == 0 && !open) ||
            i >= static_cast<std::size_t>(rule.count)) {
            typed.state = TypedState::Invalid;
            return typed;
        }
        if (n > 0) typed.numbers.push_back(n);
    }
    // A repeat stays Intermediate, not Invalid: "1 1" can still become "1 12".
    for (std::size_t i = 0; i < typed.numbers.size(); ++i)
        if (std::count(typed.numbers.begin(), typed.numbers.end(), typed.numbers[i]) > 1) {
            typed.hint = std::to_string(typed.numbers[i]) + " stands twice";
            return typed;
        }
    // Cannot be negative, as the loop refused any word beyond the count. An open 0 was not stored,
    // so with a count of 7 "3 14 0" still lacks 5.
    const int missing = rule.count - static_cast<int>(typed.numbers.size());
    if (missing > 0) {
        typed.hint = std::to_string(missing) + (missing == 1 ? " more number" : " more numbers");
        return typed;
    }
    typed.state = TypedState::Acceptable;
    return typed;
}

}  // namespace morvane
