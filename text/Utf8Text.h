#pragma once
// UTF-8 text read one code point at a time, and the columns it takes on a
// terminal, so that columns of names line up whatever their letters.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

struct CodePoint {
    char32_t code = 0;
    std::size_t length = 0;  // its bytes
};

// The code point that starts at text[at]; nothing when the bytes there are
// no UTF-8: a stray or missing continuation byte, an overlong form, a
// surrogate, or beyond U+10FFFF.
std::optional<CodePoint> CodePointAt(std::string_view text, std::size_t at);

// The columns a terminal gives a code point: none for combining marks, format
// characters and control characters, two for wide East Asian characters
// (ideographs, kana, Hangul syllables, fullwidth forms, most emoji), one for
// the rest.
int CodePointWidth(char32_t code);

// The columns of `text`: its code points' widths added up, each byte that is
// no UTF-8 counting one, as a terminal shows it by a replacement character.
int DisplayWidth(std::string_view text);

// Blanks after `text` until it takes at least `width` columns; a wider text is not cut.
std::string PadRight(std::string_view text, int width);

// The name of a format character (category Cf), "RIGHT-TO-LEFT OVERRIDE";
// nullptr for any other code point.
const char* FormatCharacterName(char32_t code);

// "U+202E": a code point as Unicode writes it, at least four hex digits.
std::string CodePointText(char32_t code);

}  // namespace morvane
