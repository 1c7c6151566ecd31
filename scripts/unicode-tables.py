#!/usr/bin/env python3
"""Writes text/UnicodeTables.cpp from Python's own Unicode data (unicodedata):
the characters a terminal gives no column (combining marks, format
characters), those it gives two (wide and fullwidth East Asian), and every
format character (category Cf) with its name. Run it again, from the top of
the tree, to follow a newer Unicode."""
import sys
import unicodedata as ud


def ranges(codes):
    out = []
    for c in codes:
        if out and out[-1][1] == c - 1:
            out[-1][1] = c
        else:
            out.append([c, c])
    return out


def rows(pairs):
    return "".join(f"    {{0x{a:04X}, 0x{b:04X}}},\n" for a, b in pairs)


everything = range(0x110000)
zero = [c for c in everything
        if c != 0xAD and (ud.category(chr(c)) in ("Mn", "Me", "Cf") or 0x1160 <= c <= 0x11FF)]
# Code points not assigned yet are narrow, but for the planes kept for
# ideographs (U+20000..U+3FFFD), which are wide whatever they hold.
wide = [c for c in everything
        if (ud.east_asian_width(chr(c)) in ("W", "F") and ud.category(chr(c)) != "Cn")
        or (0x20000 <= c <= 0x3FFFD and (c & 0xFFFE) != 0xFFFE)]
formats = [c for c in everything if ud.category(chr(c)) == "Cf"]

sys.stdout.write(f"""// Made by scripts/unicode-tables.py from Unicode {ud.unidata_version}; do not edit.
#include "text/UnicodeTables.h"

#include <array>

namespace morvane {{
namespace {{

// Combining marks (Mn, Me), format characters (Cf) but the soft hyphen,
// and the Hangul vowels and final consonants that join the syllable before.
constexpr std::array<CodeRange, {len(ranges(zero))}> kZeroWidth{{{{
{rows(ranges(zero))}}}}};

// East Asian Width W and F, and the planes of ideographs.
constexpr std::array<CodeRange, {len(ranges(wide))}> kWide{{{{
{rows(ranges(wide))}}}}};

// Category Cf, one a row.
constexpr std::array<NamedCharacter, {len(formats)}> kFormat{{{{
{"".join(f'    {{0x{c:04X}, "{ud.name(chr(c))}"}},{chr(10)}' for c in formats)}}}}};

}}  // namespace

std::span<const CodeRange> ZeroWidthCharacters() {{ return kZeroWidth; }}
std::span<const CodeRange> WideCharacters() {{ return kWide; }}
std::span<const NamedCharacter> FormatCharacters() {{ return kFormat; }}

}}  // namespace morvane
""")
