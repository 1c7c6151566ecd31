// UTF-8 read one code point at a time, the columns a terminal gives text,
// padding by those columns, and the format characters by their names.
#include <gtest/gtest.h>

#include <span>

#include "text/UnicodeTables.h"
#include "text/Utf8Text.h"

namespace morvane {
namespace {

TEST(Utf8Text, ReadsEachCodePointAndRefusesWhatIsNoUtf8) {
    struct Case {
        const char* bytes;
        std::optional<CodePoint> read;
    };
    const Case cases[] = {
        {"A", CodePoint{0x41, 1}},
        {"\xC3\x89", CodePoint{0xC9, 2}},          // É
        {"\xE2\x80\xAE", CodePoint{0x202E, 3}},    // right-to-left override
        {"\xF0\x9F\x98\x80", CodePoint{0x1F600, 4}},
        {"\xF4\x8F\xBF\xBF", CodePoint{0x10FFFF, 4}},
        {"\x89", std::nullopt},                    // a continuation byte alone
        {"\xC3", std::nullopt},                    // cut short
        {"\xC3\x41", std::nullopt},                // no continuation byte
        {"\xC0\xAF", std::nullopt},                // '/' in two bytes
        {"\xE0\x80\xAF", std::nullopt},            // '/' in three bytes
        {"\xED\xA0\x80", std::nullopt},            // a surrogate
        {"\xF4\x90\x80\x80", std::nullopt},        // beyond U+10FFFF
        {"\xF8\x88\x80\x80\x80", std::nullopt},    // five bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
        const std::optional<CodePoint> read = CodePointAt(c.bytes, 0);
        ASSERT_EQ(read.has_value(), c.read.has_value());
        if (!read) continue;
        EXPECT_EQ(read->code, c.read->code);
        EXPECT_EQ(read->length, c.read->length);
    }
    EXPECT_FALSE(CodePointAt("abc", 3));
    EXPECT_EQ(CodePointAt("a\xC3\xA9", 1)->code, 0xE9u);
}

TEST(Utf8Text, TextTakesTheColumnsATerminalGivesIt) {
    struct Case {
        const char* text;
        int columns;
    };
    const Case cases[] = {
        {"", 0},
        {"Family", 6},
        {"\xC3\x89T\xC3\x89", 3},                            // ÉTÉ, precomposed: 5 bytes
        {"E\xCC\x81TE\xCC\x81", 3},                          // ÉTÉ, E and a combining acute: 7 bytes
        {"Caf\xC3\xA9 \xC3\xA0 7", 8},                       // Café à 7
        {"Fran\xC3\xA7oise B\xC3\xA9langer", 18},            // Françoise Bélanger
        {"\xD0\x96\xD1\x83\xD0\xBA", 3},                     // Жук
        {"\xE0\xB8\x81\xE0\xB8\xB4", 1},                     // Thai ko kai and a vowel sign above it
        {"\xE6\x97\xA5\xE6\x9C\xAC", 4},                     // 日本
        {"\xE6\x9D\x8E \xE5\xB0\x8F\xE9\xBE\x8D", 7},        // 李 小龍
        {"\xE3\x81\x8B\xE3\x81\xAA", 4},                     // かな
        {"\xED\x95\x9C\xEA\xB8\x80", 4},                     // 한글
        {"\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB", 2},         // 한 in three jamo
        {"\xEF\xBC\xA1\xEF\xBC\xA2", 4},                     // ＡＢ, fullwidth
        {"\xF0\xA0\x80\x80", 2},                             // U+20000, an ideograph beyond the first plane
        {"\xF0\x9F\x98\x80!", 3},                            // 😀!
        {"a\xE2\x80\x8B" "b", 2},                            // a zero-width space between
        {"a\xC2\xAD" "b", 3},                                // the soft hyphen shows as a hyphen where a line breaks
        {"Caf\xC3", 4},                                      // a byte that is no UTF-8 shows as one character
        {"\xC0\xAF", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DisplayWidth(c.text), c.columns);
    }
}

TEST(Utf8Text, PadsToColumnsNotBytesAndNeverCuts) {
    struct Case {
        const char* text;
        int width;
        const char* padded;
    };
    const Case cases[] = {
        {"ETE", 5, "ETE  "},
        {"\xC3\x89T\xC3\x89", 5, "\xC3\x89T\xC3\x89  "},
        {"E\xCC\x81TE\xCC\x81", 5, "E\xCC\x81TE\xCC\x81  "},
        {"\xE6\x97\xA5\xE6\x9C\xAC", 5, "\xE6\x97\xA5\xE6\x9C\xAC "},
        {"\xE6\x97\xA5\xE6\x9C\xAC", 3, "\xE6\x97\xA5\xE6\x9C\xAC"},
        {"Family", 3, "Family"},
        {"", 2, "  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PadRight(c.text, c.width), c.padded);
    }
}

void ExpectAscendingAndApart(std::span<const CodeRange> ranges) {
    ASSERT_FALSE(ranges.empty());
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        EXPECT_LE(ranges[i].first, ranges[i].last) << i;
        if (i > 0) EXPECT_GT(ranges[i].first, ranges[i - 1].last + 1) << "ranges " << i - 1 << " and " << i << " touch";
    }
}

TEST(Utf8Text, TheTablesAscendAndAgree) {
    ExpectAscendingAndApart(ZeroWidthCharacters());
    ExpectAscendingAndApart(WideCharacters());
    const std::span<const NamedCharacter> formats = FormatCharacters();
    ASSERT_FALSE(formats.empty());
    for (std::size_t i = 0; i < formats.size(); ++i) {
        SCOPED_TRACE(CodePointText(formats[i].code));
        if (i > 0) EXPECT_GT(formats[i].code, formats[i - 1].code);
        EXPECT_EQ(FormatCharacterName(formats[i].code), std::string_view(formats[i].name));
        // A format character shows nothing, but the soft hyphen at a line's end.
        EXPECT_EQ(CodePointWidth(formats[i].code), formats[i].code == 0xAD ? 1 : 0);
    }
}

TEST(Utf8Text, FormatCharactersAreNamedAndNoOthers) {
    const std::pair<char32_t, const char*> named[] = {
        {0x00AD, "SOFT HYPHEN"},
        {0x061C, "ARABIC LETTER MARK"},
        {0x180E, "MONGOLIAN VOWEL SEPARATOR"},
        {0x200B, "ZERO WIDTH SPACE"},
        {0x200C, "ZERO WIDTH NON-JOINER"},
        {0x200D, "ZERO WIDTH JOINER"},
        {0x200E, "LEFT-TO-RIGHT MARK"},
        {0x200F, "RIGHT-TO-LEFT MARK"},
        {0x202A, "LEFT-TO-RIGHT EMBEDDING"},
        {0x202B, "RIGHT-TO-LEFT EMBEDDING"},
        {0x202C, "POP DIRECTIONAL FORMATTING"},
        {0x202D, "LEFT-TO-RIGHT OVERRIDE"},
        {0x202E, "RIGHT-TO-LEFT OVERRIDE"},
        {0x2060, "WORD JOINER"},
        {0x2066, "LEFT-TO-RIGHT ISOLATE"},
        {0x2067, "RIGHT-TO-LEFT ISOLATE"},
        {0x2068, "FIRST STRONG ISOLATE"},
        {0x2069, "POP DIRECTIONAL ISOLATE"},
        {0xFEFF, "ZERO WIDTH NO-BREAK SPACE"},
        {0xFFF9, "INTERLINEAR ANNOTATION ANCHOR"},
        {0xE0001, "LANGUAGE TAG"},
        {0xE0041, "TAG LATIN CAPITAL LETTER A"},
        {0xE007F, "CANCEL TAG"},
    };
    for (const auto& [code, name] : named) {
        SCOPED_TRACE(CodePointText(code));
        ASSERT_NE(FormatCharacterName(code), nullptr);
        EXPECT_STREQ(FormatCharacterName(code), name);
    }
    // Letters, marks, blanks and code points not assigned are no format characters.
    for (const char32_t code : {0x41u, 0xE9u, 0xA0u, 0x0301u, 0x2028u, 0x202Fu, 0x2065u, 0x3000u, 0xFFFDu, 0xE0000u, 0xE0080u})
        EXPECT_EQ(FormatCharacterName(code), nullptr) << CodePointText(code);
}

TEST(Utf8Text, CodePointsAreWrittenAsUnicodeWritesThem) {
    EXPECT_EQ(CodePointText(0x41), "U+0041");
    EXPECT_EQ(CodePointText(0x202E), "U+202E");
    EXPECT_EQ(CodePointText(0x1F600), "U+1F600");
    EXPECT_EQ(CodePointText(0x10FFFF), "U+10FFFF");
}

}  // namespace
}  // namespace morvane
