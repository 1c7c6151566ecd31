#pragma once
// The rules a ticket's numbers follow in its game: as many numbers as the
// game draws, each within the numbers it draws from on every date the
// ticket plays, none twice.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "history/Game.h"
#include "history/GameShape.h"
#include "history/SavedTicket.h"
#include "text/Checked.h"

namespace morvane {

// The game's shape from a date on, until the next era begins.
struct TicketEra {
    std::string from;  // YYYY-MM-DD
    GameShape shape;
};

// A game as its tickets see it, made from its row of the games' table.
struct TicketGame {
    std::string name;
    std::vector<TicketEra> eras;  // oldest first; the first begins with the game's first draw
    std::optional<GameId> id;     // its row of the games' table, whose calendar dates its draws
};

// Lotto Super 7: 7 of 47 numbers since 1994-06-10.
const TicketGame& LottoSuper7Game();
// The games whose tickets can be saved, those of the games' table that keep
// them, in its order.
std::span<const TicketGame> TicketGames();
// The tickets' game of `id`; nullptr when that game keeps no tickets.
const TicketGame* TicketGameFor(GameId id);
// The game named `name`, in any case, or called so on the command line
// ("super7"); nullptr when there is none.
const TicketGame* FindTicketGame(std::string_view name);
// "Lotto Super 7", the games' names joined by commas.
std::string TicketGameNames();

// What the numbers of a ticket that plays from..to (to empty: on and on) must be.
struct NumberRule {
    int count = 0;     // the numbers of a ticket
    int largest = 0;   // the largest number drawn on every date of the span
    std::string on;    // the first date of the span on which only 1..largest are drawn
    std::string problem;  // why no ticket can play that span; then the rest is unset
};
NumberRule NumberRuleFor(const TicketGame& game, std::string_view from, std::string_view to);

// What is wrong with `numbers` (in any order) under `rule`, empty when nothing is.
std::string NumbersProblem(const TicketGame& game, const NumberRule& rule, std::span<const int> numbers);

// Where a line of `count` numbers belongs when `game` draws another count:
// "six numbers: for Lotto 6/49 add --game 649", a game still drawn first;
// empty when no game draws that many.
std::string CountHint(const TicketGame& game, std::size_t count);

// The words of a ticket's numbers read as whole numbers, or the word that is not one.
Checked<std::vector<int>> ReadNumberWords(std::span<const std::string_view> words);

// The words of `text` between blanks, tabs and commas.
std::vector<std::string_view> NumberWords(std::string_view text);

// The first date a new ticket plays when none is given: the game's next draw
// day on or after `today` while it is drawn, its first draw once it is not.
std::string DefaultFirstDate(const TicketGame& game, std::string_view today);

// Why a ticket that plays from..to (to empty: on and on) can never meet a
// draw of `game`; empty when it can: its span holds a draw day of the game,
// or reaches past today's date into the draws of a game still drawn.
std::string SpanProblem(const TicketGame& game, std::string_view from, std::string_view to);

// Everything that is wrong with the ticket for `game`, the first thing only;
// empty when it can be saved.
std::string TicketProblem(const TicketGame& game, const SavedTicket& t);

// Numbers typed one key at a time: what the text is so far.
enum class TypedState {
    Invalid,       // no more typing can make it a ticket: refused as typed
    Intermediate,  // not a ticket yet; `hint` says what is missing
    Acceptable,    // a ticket's numbers
};
struct TypedNumbers {
    TypedState state = TypedState::Intermediate;
    std::vector<int> numbers;  // the whole numbers typed so far, in the order typed
    std::string hint;
};
// Digits and separators (blanks, tabs, commas) only; a number above the
// rule's largest, one more than the count, or a third digit is refused.
TypedNumbers CheckTypedNumbers(std::string_view text, const NumberRule& rule);

}  // namespace morvane
