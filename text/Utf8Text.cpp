/*
 * Decodes UTF-8 and measures it in terminal columns: PadRight asks DisplayWidth, which steps
 * through the text with CodePointAt and adds up each CodePointWidth. Widths and names come from
 * binary searches, which need the tables in ascending order. No state is kept between calls.
 */
#include "text/Utf8Text.h"

#include <algorithm>
#include <cstdio>
#include <span>

#include "text/UnicodeTables.h"

namespace morvane {
namespace {

bool Within(std::span<const CodeRange> ranges, char32_t code) {
    // Finds the first range that starts after `code`; only the one before it can hold `code`, and
    // there is none when the result is begin().
    const auto it = std::upper_bound(ranges.begin(), ranges.end(), code,
                                     [](char32_t c, const CodeRange& r) { return c < r.first; });
    return it != ranges.begin() && code <= std::prev(it)->last;
}

}  // namespace

std::optional<CodePoint> CodePointAt(std::string_view text, std::size_t at) {
    if (at >= text.size()) return std::nullopt;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return CodePoint{lead, 1};
    std::size_t length = 0;
    char32_t code = 0, smallest = 0;
    if ((lead & 0xe0) == 0xc0) {
        length = 2, code = lead & 0x1fu, smallest = 0x80;
    } else if ((lead & 0xf0) == 0xe0) {
        length = 3, code = lead & 0x0fu, smallest = 0x800;
    } else if ((lead & 0xf8) == 0xf0) {
        length = 4, code = lead & 0x07u, smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (at + length > text.size()) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(at + k) & 0xc0) != 0x80) return std::nullopt;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        code = (code << 6) | (byte(at + k) & 0x3fu);
    }
    // C0 80 decodes to 0, below the 0x80 a two-byte form must reach, so it is refused as overlong.
    if (code < smallest || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return std::nullopt;
    return CodePoint{code, length};
}

int CodePointWidth(char32_t code) {
    if (code < 0x20 || (code >= 0x7f && code < 0xa0)) return 0;
    if (Within(ZeroWidthCharacters(), code)) return 0;
    return Within(WideCharacters(), code) ? 2 : 1;
}

int DisplayWidth(std::string_view text) {
    int width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::optional<CodePoint> c = CodePointAt(text, i);
        width += c ? CodePointWidth(c->code) : 1;
        // A bad byte is stepped over alone, so decoding resumes at the very next byte.
        i += c ? c->length : 1;
    }
    return width;
}

std::string PadRight(std::string_view text, int width) {
    std::string padded(text);
    const int have = DisplayWidth(text);
    if (have < width) padded.append(static_cast<std::size_t>(width - have), ' ');
    return padded;
}

const char* FormatCharacterName(char32_t code) {
    const std::span<const NamedCharacter> all = FormatCharacters();
    const auto it = std::lower_bound(all.begin(), all.end(), code,
                                     [](const NamedCharacter& n, char32_t c) { return n.code < c; });
    return it != all.end() && it->code == code ? it->name : nullptr;
}

std::string CodePointText(char32_t code) {
    // Even eight hex digits fit: 11 bytes with the prefix and the final null.
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(code));
    return text;
}

}  // namespace morvane
