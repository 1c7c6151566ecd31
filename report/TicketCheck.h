#pragma once
// Would a ticket have won: its seven numbers against every draw of a range,
// with the prize categories of Lotto Super 7.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/DrawHistory.h"

namespace morvane {

using Ticket = std::array<int, 7>;

// Best first. The bonus number counts only where a category names it.
enum class Prize { Jackpot, SixAndBonus, Six, Five, Four, ThreeAndBonus, Three, None };
inline constexpr int kPrizeCategories = 7;  // the winning ones, Jackpot..Three
inline constexpr int kFewestWinningMatches = 3;

// "7/7 jackpot", "6/7 + bonus", "6/7", "5/7", "4/7", "3/7 + bonus", "3/7 free play", "no prize".
const char* PrizeName(Prize p);

// `matches` of the ticket among the seven regular numbers; `bonus` whether
// the ticket holds the bonus number.
Prize PrizeFor(int matches, bool bonus);

// Seven distinct numbers 1..47, separated by blanks or commas, in any order.
// On failure `error` says what is wrong and the result is empty.
std::optional<Ticket> ParseTicket(const std::vector<std::string_view>& numbers, std::string& error);
std::optional<Ticket> ParseTicketLine(std::string_view line, std::string& error);

// Tickets from input that arrives in pieces: one ticket a line; blank lines
// and lines starting with '#' are skipped. A line split between two pieces
// waits for the rest; no line may be longer than kLongestTicketLine.
class TicketLineReader {
public:
    static constexpr std::size_t kLongestTicketLine = 1000;

    // Appends the tickets of the whole lines now known to `tickets`. Stops at
    // the first bad line and returns false; Error() then names it.
    bool Feed(std::string_view piece, std::vector<Ticket>& tickets);
    // The input ended: reads a last line that has no line break.
    bool Finish(std::vector<Ticket>& tickets);
    const std::string& Error() const { return error_; }

private:
    bool Line(std::string_view line, std::vector<Ticket>& tickets);
    bool TooLong();

    std::string partial_;
    int lines_ = 0;
    std::string error_;
};

// All of `text` at once. On failure `error` names the line and the result is empty.
std::vector<Ticket> ParseTicketLines(std::string_view text, std::string& error);

struct DrawMatch {
    int draw = 0;
    int matches = 0;
    bool bonus = false;
    Prize prize = Prize::None;
    int line = 0;  // the line of a ticket of several lines that matched, from 1; 0 for a ticket of one line
};

struct TicketResult {
    Ticket ticket{};
    std::vector<DrawMatch> wins;                          // every draw that won a prize, oldest first
    std::array<int, kPrizeCategories> perCategory{};      // wins per category
    std::optional<DrawMatch> best;                        // most matches, the bonus breaking ties; earliest first
};

// The draws whose dates lie in from..to (either end open); empty when none.
struct DrawRange {
    int first = 0, last = -1;
    bool Empty() const { return last < first; }
};
DrawRange DrawsBetween(const DrawHistory& h, const std::optional<std::string>& from,
                       const std::optional<std::string>& to, std::string& error);

// Every draw as one 64-bit word: bit n set for each regular number n, the
// bonus number in the top byte. A ticket's matches with a draw are then the
// set bits of the two words' intersection.
// Whether a stand-in draw is checked like the others or matches nothing.
enum class StandIns { Counted, Skipped };

class DrawMasks {
public:
    explicit DrawMasks(const DrawHistory& h, StandIns standIns = StandIns::Counted);
    // Checks draws range.first..range.last into `result`, whose storage is reused.
    void Check(const Ticket& ticket, const DrawRange& range, TicketResult& result) const;

private:
    std::vector<std::uint64_t> words_;
};

// Archive draws first..last, both included.
TicketResult CheckTicket(const DrawHistory& h, const Ticket& ticket, int first, int last);

}  // namespace morvane
