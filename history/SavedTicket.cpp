/*
 * Puts tickets into words for messages and tells what is wrong with one. TicketFormProblem checks
 * the whole ticket, while NameCharacterProblem is a separate, stricter look at the name alone,
 * which the form check does not call. Both stop at the first problem and return it as a message,
 * or an empty string when there is none. The functions keep no state and touch no file.
 */
#include "history/SavedTicket.h"

#include <algorithm>
#include <cstdio>

#include "history/GameShape.h"
#include "history/IsoDates.h"
#include "text/Utf8Text.h"

namespace morvane {
namespace {

// The control characters of U+0080..U+009F, which terminals may take as commands.
bool HighControl(char32_t code) { return code >= 0x80 && code <= 0x9f; }

// Valid UTF-8 with no control character; false for anything else.
bool PrintableUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        // As a signed char, a byte from 0x80 up would be negative and count as a control character
        // below 0x20.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7f) return false;
        // The high bits of the first byte give the length: 0xE2 starts with 1110, so three bytes.
        // A continuation byte standing first gives 0 and is refused.
        const int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
        // The length must fit before the loop below reads the bytes that follow.
        if (length == 0 || i + length > text.size()) return false;
        for (int k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80) return false;
        i += static_cast<std::size_t>(length);
    }
    return true;
}

std::string TextProblem(std::string_view what, std::string_view text, std::size_t longest, bool needed) {
    if (needed && text.empty()) return "a ticket needs " + std::string(what);
    // The bound counts bytes, not characters, so accented letters use it up faster.
    if (text.size() > longest)
        return "a ticket's " + std::string(what) + " has at most " + std::to_string(longest) + " bytes";
    if (!PrintableUtf8(text)) return "a ticket's " + std::string(what) + " must be UTF-8 text without control characters";
    // The first test has ruled out an empty text when `needed` is set, so front() and back() have
    // a character to return. A note may start or end with a blank.
    if (needed && (text.front() == ' ' || text.back() == ' '))
        return "a ticket's " + std::string(what) + " cannot start or end with a blank";
    return {};
}

}  // namespace

std::string NumbersText(const std::vector<int>& numbers) {
    std::string text;
    for (const int n : numbers) {
        if (!text.empty()) text += ' ';
        text += std::to_string(n);
    }
    return text;
}

std::string LinesText(const std::vector<std::vector<int>>& lines) {
    std::string text;
    for (const std::vector<int>& line : lines) text += (text.empty() ? "" : ", ") + NumbersText(line);
    return text;
}

std::vector<std::vector<int>> PlayedLines(const SavedTicket& t) {
    return t.lines.empty() ? std::vector<std::vector<int>>{t.numbers} : t.lines;
}

std::string Quoted(std::string_view name) { return std::string("'").append(name).append("'"); }

std::string NameCharacterProblem(std::string_view name) {
    for (std::size_t i = 0; i < name.size();) {
        const std::optional<CodePoint> c = CodePointAt(name, i);
        if (!c) {  // no UTF-8: the form's rule tells it
            // Going on by one byte lets a format character after the broken byte still be found.
            ++i;
            continue;
        }
        if (const char* format = FormatCharacterName(c->code))
            return "a ticket's name cannot hold " + CodePointText(c->code) + " " + format + ", a format character";
        if (HighControl(c->code))
            return "a ticket's name cannot hold " + CodePointText(c->code) + ", a control character";
        i += c->length;
    }
    return {};
}

std::string QuotedAsRefused(std::string_view name) {
    std::string shown = "'";
    for (std::size_t i = 0; i < name.size();) {
        const std::optional<CodePoint> c = CodePointAt(name, i);
        // A byte that is not UTF-8 is shown and skipped alone, so 0xFF appears as \xFF and the
        // rest of the name stays readable.
        const std::size_t length = c ? c->length : 1;
        if (!c) {
            char byte[8];
            std::snprintf(byte, sizeof byte, "\\x%02X", static_cast<unsigned char>(name[i]));
            shown += byte;
        } else if (c->code < 0x20 || c->code == 0x7f || HighControl(c->code) || FormatCharacterName(c->code)) {
            shown.append("<").append(CodePointText(c->code)).append(">");
        } else {
            shown.append(name.substr(i, length));
        }
        i += length;
    }
    return shown + "'";
}

// The order of the checks matters: the numbers must be known to ascend before the lines are looked
// up in them. How many numbers a particular game draws is not checked here.
std::string TicketFormProblem(const SavedTicket& t) {
    if (std::string why = TextProblem("game", t.game, kLongestGameName, true); !why.empty()) return why;
    if (std::string why = TextProblem("name", t.name, kLongestTicketName, true); !why.empty()) return why;
    if (std::string why = TextProblem("note", t.note, kLongestTicketNote, false); !why.empty()) return why;
    if (t.numbers.empty() || t.numbers.size() > static_cast<std::size_t>(kMostNumbers))
        return "a ticket has 1 to " + std::to_string(kMostNumbers) + " numbers, not " + std::to_string(t.numbers.size());
    for (std::size_t i = 0; i < t.numbers.size(); ++i) {
        if (t.numbers[i] < 1 || t.numbers[i] > kMostNumbers)
            return std::to_string(t.numbers[i]) + " is no number of any game";
        // Comparing with <= refuses a repeated number as well: 3 9 9 fails at the third.
        if (i > 0 && t.numbers[i] <= t.numbers[i - 1]) return "the numbers of a ticket must differ and ascend";
    }
    if (t.lines.size() > kMostTicketLines)
        return "a ticket has at most " + std::to_string(kMostTicketLines) + " lines, not " + std::to_string(t.lines.size());
    for (const std::vector<int>& line : t.lines) {
        if (line.empty()) return "a ticket's line has no numbers";
        for (std::size_t i = 0; i < line.size(); ++i) {
            // Binary search needs sorted numbers, which the loop above has made certain.
            if (!std::binary_search(t.numbers.begin(), t.numbers.end(), line[i]))
                return "the line " + NumbersText(line) + " has " + std::to_string(line[i]) + ", which is not among the ticket's numbers";
            if (i > 0 && line[i] <= line[i - 1]) return "the numbers of a ticket's line must differ and ascend";
        }
    }
    // The first date is required, so an empty one is refused like any other text that is no date.
    const std::optional<IsoDay> from = ReadIsoDate(t.from);
    if (!from) return "the first date '" + t.from + "' is not a date as YYYY-MM-DD";
    // An empty last date means the ticket plays on, so there is no order to check.
    if (t.to.empty()) return {};
    const std::optional<IsoDay> to = ReadIsoDate(t.to);
    if (!to) return "the last date '" + t.to + "' is not a date as YYYY-MM-DD";
    // Equal dates pass, for a ticket that plays a single day. Dates before the first draw count as
    // negative days and still compare correctly.
    if (to->daysSinceFirstDraw < from->daysSinceFirstDraw)
        return "the last date " + t.to + " lies before the first date " + t.from;
    return {};
}

}  // namespace morvane
