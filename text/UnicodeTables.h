#pragma once
// The few facts of Unicode that text needs here, as tables made from
// Unicode's own data by scripts/unicode-tables.py. Each is in ascending order.
#include <span>

namespace morvane {

struct CodeRange {
    char32_t first;
    char32_t last;  // included
};

struct NamedCharacter {
    char32_t code;
    const char* name;  // as Unicode names it: "RIGHT-TO-LEFT OVERRIDE"
};

// The characters a terminal gives no column: combining marks, format
// characters but the soft hyphen, and the Hangul vowels and final consonants
// that join the syllable before.
std::span<const CodeRange> ZeroWidthCharacters();
// The characters a terminal gives two columns: wide and fullwidth East Asian ones.
std::span<const CodeRange> WideCharacters();
// The format characters (category Cf): bidirectional controls, zero-width
// characters, the soft hyphen, tags and the like, which change how the text
// around them shows without showing themselves.
std::span<const NamedCharacter> FormatCharacters();

}  // namespace morvane
