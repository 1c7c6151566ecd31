#pragma once
// Would a ticket have won: its numbers against every draw of a range, with
// the prize categories of the game in force on each draw's date, and against
// the extra draws of the range, which only all of the numbers win.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/DrawHistory.h"
#include "text/Checked.h"
#include "history/GameCalendar.h"

namespace morvane {

// A ticket of a game of k numbers holds them ascending in its first k
// entries; the others are 0.
using Ticket = std::array<int, kMostDrawn>;

// A prize category: its index in the game's table of categories, best
// first. The named values are Lotto Super 7's. The bonus number counts only
// where a category names it.
enum class Prize : int { Jackpot, SixAndBonus, Six, Five, Four, ThreeAndBonus, Three, None = 31 };
inline constexpr int kPrizeCategories = 7;      // Lotto Super 7's winning ones, Jackpot..Three
inline constexpr int kMostPrizeCategories = 9;  // the most any game has

// Lotto Super 7's: "7/7 jackpot", "6/7 + bonus", "6/7", "5/7", "4/7", "3/7 + bonus", "3/7 free play", "no prize".
const char* PrizeName(Prize p);

// Lotto Super 7's category for `matches` of the ticket among the seven
// regular numbers; `bonus` whether the ticket holds the bonus number.
Prize PrizeFor(int matches, bool bonus);

// The same for any game: its category's name ("5/6 + bonus"), and the
// category that `matches` wins on draw `draw` of its calendar, under the
// prize table of that draw's date.
const char* PrizeName(const Game& game, Prize p);
Prize PrizeFor(const Game& game, int draw, int matches, bool bonus);

// The prize categories of a game, prize era by prize era.
class PrizeRules {
public:
    explicit PrizeRules(const Game& game);
    // The best category of prize era `era` that `matches` (0..7) wins, with the bonus or without.
    Prize For(int era, int matches, bool bonus) const {
        return table_[static_cast<std::size_t>(era)][static_cast<std::size_t>(matches)][bonus ? 1 : 0];
    }
    // The fewest matches any category of any prize era wins with.
    int FewestWinning() const { return fewest_; }
    // The category's name; "no prize" for None.
    const char* Name(Prize p) const;
    const Game& game() const { return game_; }

private:
    const Game& game_;
    std::vector<std::array<std::array<Prize, 2>, kMostDrawn + 1>> table_;  // by matches 0..kMostDrawn
    int fewest_ = 0;
};

// The game's count of distinct numbers from 1 to the widest range of its
// eras, separated by blanks or commas, in any order; or what is wrong.
Checked<Ticket> ParseTicket(const std::vector<std::string_view>& numbers, const Game& game);
Checked<Ticket> ParseTicketLine(std::string_view line, const Game& game);

// Tickets from input that arrives in pieces: one ticket a line; blank lines
// and lines starting with '#' are skipped. A line split between two pieces
// waits for the rest; no line may be longer than kLongestTicketLine.
class TicketLineReader {
public:
    static constexpr std::size_t kLongestTicketLine = 1000;

    explicit TicketLineReader(const Game& game) : game_(game) {}

    // Appends the tickets of the whole lines now known to `tickets`. Stops at
    // the first bad line and returns false; Error() then names it.
    bool Feed(std::string_view piece, std::vector<Ticket>& tickets);
    // The input ended: reads a last line that has no line break.
    bool Finish(std::vector<Ticket>& tickets);
    const std::string& Error() const { return error_; }

private:
    bool Line(std::string_view line, std::vector<Ticket>& tickets);
    bool TooLong();

    const Game& game_;
    std::string partial_;
    int lines_ = 0;
    std::string error_;
};

// All of `text` at once; on failure what is wrong, naming the line.
Checked<std::vector<Ticket>> ParseTicketLines(std::string_view text, const Game& game);

struct DrawMatch {
    int draw = 0;
    int matches = 0;
    bool bonus = false;
    Prize prize = Prize::None;
    int line = 0;  // the line of a ticket of several lines that matched, from 1; 0 for a ticket of one line
};

// A match with an extra draw: `extra` its index among the history's extra draws.
struct ExtraMatch {
    int extra = 0;
    int matches = 0;
    int line = 0;  // the line of a ticket of several lines that matched, from 1; 0 for a ticket of one line
};

// The draws whose dates lie in from..to (either end open); empty when none.
struct DrawRange {
    int first = 0, last = -1;
    bool Empty() const { return last < first; }
};

// The draws of a range that fall in one era of the game's range: a ticket
// holding a number above `numbers` is not checked against them, nor
// against their extra draws.
struct RangeRun {
    int first = 0, last = -1;
    int numbers = 0;
    int Draws() const { return last - first + 1; }
};
// One run for each era that `range` reaches, oldest first.
std::vector<RangeRun> RangeRunsOf(const GameCalendar& calendar, const DrawRange& range);
// The ticket's largest number.
int TopNumber(const Ticket& ticket);

struct TicketResult {
    Ticket ticket{};
    int leftOut = 0;                                      // draws of the range with a number of it not in play
    int extrasLeftOut = 0;                                // the extra draws of those draws
    std::vector<DrawMatch> wins;                          // every draw that won a prize, oldest first
    std::array<int, kMostPrizeCategories> perCategory{};  // wins per category
    std::optional<DrawMatch> best;                        // most matches, the bonus breaking ties; earliest first
    std::vector<ExtraMatch> extraWins;                    // the extra draws of the range it matches whole
    std::optional<ExtraMatch> extraBest;                  // most matches among them, earliest first
};

// The draws from `from` to `to` (YYYY-MM-DD, either open), or why the dates are refused.
Checked<DrawRange> DrawsBetween(const DrawHistory& h, const std::optional<std::string>& from,
                                const std::optional<std::string>& to);

// The first and one past the last of the history's extra draws of the main
// draws of `range`.
std::pair<int, int> ExtraDrawsOf(const DrawHistory& h, const DrawRange& range);

// Every draw as one 64-bit word: bit n set for each regular number n, the
// bonus number in the top byte. A ticket's matches with a draw are then the
// set bits of the two words' intersection. The extra draws likewise, without a bonus.
// Whether a stand-in draw is checked like the others or matches nothing.
enum class StandIns { Counted, Skipped };

class DrawMasks {
public:
    explicit DrawMasks(const DrawHistory& h, StandIns standIns = StandIns::Counted);
    // Checks draws range.first..range.last, and their extra draws, into
    // `result`, whose storage is reused.
    void Check(const Ticket& ticket, const DrawRange& range, TicketResult& result) const;

private:
    // Adds the wins and the best match of draws range.first..range.last.
    void CheckDraws(std::uint64_t ticket, const DrawRange& range, TicketResult& result) const;
    void CheckExtras(std::uint64_t ticket, const DrawRange& range, TicketResult& result) const;

    const GameCalendar& calendar_;
    PrizeRules rules_;
    int fewestNumbers_ = 0;  // the narrowest range of any era: a ticket within it is checked on every draw
    std::vector<std::uint64_t> words_;
    std::vector<std::uint8_t> eras_;  // the prize era of each draw
    std::vector<std::uint64_t> extraWords_;
    std::vector<int> extraDraws_;     // the main draw of each extra draw, ascending
};

// Archive draws first..last, both included.
TicketResult CheckTicket(const DrawHistory& h, const Ticket& ticket, int first, int last);

}  // namespace morvane
