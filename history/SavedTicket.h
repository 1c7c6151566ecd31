#pragma once
// A player's ticket as the history file keeps it: its name, its game, its
// numbers, the dates of the draws it plays and a note.
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

inline constexpr std::size_t kLongestTicketName = 60;   // bytes
inline constexpr std::size_t kLongestTicketNote = 200;  // bytes
inline constexpr std::size_t kLongestGameName = 40;     // bytes
// A history file holds at most this many tickets, of all its games.
inline constexpr int kMostSavedTickets = 10000;
// A wheel kept as one ticket holds at most this many lines.
inline constexpr std::size_t kMostTicketLines = 2000;

struct SavedTicket {
    std::string game;
    std::string name;
    std::vector<int> numbers;  // ascending; a wheel's: the numbers its lines are made of
    std::string from;          // the first draw date it plays, YYYY-MM-DD
    std::string to;            // the last, or empty while it plays on
    std::string note;
    // A wheel's lines, each ascending and of the ticket's numbers; none for a
    // ticket of one line, which plays `numbers`.
    std::vector<std::vector<int>> lines = {};
    bool operator==(const SavedTicket&) const = default;
};

// The lines the ticket plays: its lines, or its numbers as its one line.
std::vector<std::vector<int>> PlayedLines(const SavedTicket& t);

// "3 9 17 25 33 41 47".
std::string NumbersText(const std::vector<int>& numbers);
// The lines' numbers texts joined by ", ".
std::string LinesText(const std::vector<std::vector<int>>& lines);

// What any ticket of any game must be, empty when it is: a name and a note
// of printable text within their bounds, distinct ascending numbers within
// the most any game draws from, valid dates in order.
std::string TicketFormProblem(const SavedTicket& t);

// What a ticket's name must not hold, beyond its form, to be saved now: a
// format character (category Cf: the bidirectional controls, the zero-width
// characters, the soft hyphen, ...), which turns the name, or the line that
// quotes it, around or hides part of it, or a control character of
// U+0080..U+009F. The message names the character; empty when there is none.
// A history file keeps the names an older version saved, as they are.
std::string NameCharacterProblem(std::string_view name);

// Names as the messages quote them: 'Family'.
std::string Quoted(std::string_view name);
// A name as a refusal quotes it: each format or control character by its
// code point, 'Fam<U+202E>ily', so that the message reads as it is written.
std::string QuotedAsRefused(std::string_view name);

}  // namespace morvane
