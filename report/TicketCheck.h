#pragma once
// Would a ticket have won: its seven numbers against every draw of a range,
// with the prize categories of Lotto Super 7.
#include <array>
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

// "7/7 jackpot", "6/7 + bonus", "6/7", "5/7", "4/7", "3/7 + bonus", "3/7 free play", "no prize".
const char* PrizeName(Prize p);

// `matches` of the ticket among the seven regular numbers; `bonus` whether
// the ticket holds the bonus number.
Prize PrizeFor(int matches, bool bonus);

// Seven distinct numbers 1..47, separated by blanks or commas, in any order.
// On failure `error` says what is wrong and the result is empty.
std::optional<Ticket> ParseTicket(const std::vector<std::string_view>& numbers, std::string& error);
std::optional<Ticket> ParseTicketLine(std::string_view line, std::string& error);
// One ticket a line; blank lines and lines starting with '#' are skipped.
// On failure `error` names the line and the result is empty.
std::vector<Ticket> ParseTicketLines(std::string_view text, std::string& error);

struct DrawMatch {
    int draw = 0;
    int matches = 0;
    bool bonus = false;
    Prize prize = Prize::None;
};

struct TicketResult {
    Ticket ticket{};
    std::vector<DrawMatch> wins;                          // every draw that won a prize, oldest first
    std::array<int, kPrizeCategories> perCategory{};      // wins per category
    std::optional<DrawMatch> best;                        // most matches, the bonus breaking ties; earliest first
};

// Archive draws first..last, both included.
TicketResult CheckTicket(const DrawHistory& h, const Ticket& ticket, int first, int last);

// The draws whose dates lie in from..to (either end open); empty when none.
struct DrawRange {
    int first = 0, last = -1;
    bool Empty() const { return last < first; }
};
DrawRange DrawsBetween(const DrawHistory& h, const std::optional<std::string>& from,
                       const std::optional<std::string>& to, std::string& error);

}  // namespace morvane
