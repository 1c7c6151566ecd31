// The rules a saved ticket follows: what is refused and how it is told, the
// numbers of each era of a game, and numbers checked as they are typed.
#include <gtest/gtest.h>

#include "history/TicketRules.h"

namespace morvane {
namespace {

// Puts the rules for a ticket to work on three kinds of input: separate words, a finished
// SavedTicket, and text still being typed. NumberRuleFor turns a game and a span of dates into the
// count and range of numbers, or into a problem, and the checks of words and of typed text both
// work from that rule. TicketProblem then judges a whole ticket; an empty string means it is
// accepted, and the other messages are compared word for word. Two small games with a change of
// era show how the dates bear on the numbers.
SavedTicket Ticket(std::vector<int> numbers, std::string from = "2026-12-18", std::string to = "") {
    return {"Lotto Super 7", "Family", std::move(numbers), std::move(from), std::move(to), ""};
}

// A ticket as the command line gives it: words, then the whole ticket.
std::string ProblemOfWords(const TicketGame& game, const std::vector<std::string_view>& words, SavedTicket t) {
    // The first step that finds a problem decides the message: reading the words, then the numbers
    // against the rule, then the whole ticket. A word that is no number therefore never reaches
    // the range check.
    const Checked<std::vector<int>> numbers = ReadNumberWords(words);
    if (!numbers) return numbers.error();
    std::string problem;
    // The numbers are judged in the order typed, before they are put into the ticket.
    if (problem = NumbersProblem(game, NumberRuleFor(game, t.from, t.to), *numbers); !problem.empty()) return problem;
    t.numbers = *numbers;
    // Typed order is free, but the ticket is handed on with its numbers ascending.
    std::sort(t.numbers.begin(), t.numbers.end());
    return TicketProblem(game, t);
}

// Each row has a single fault, so its message shows which rule spoke. The word 0 reads as a whole
// number and fails on the range 1..47, while -9 already fails at reading because of its sign.
TEST(TicketRules, BadTicketsAreRefusedWithWhatIsWrong) {
    struct Case {
        std::vector<std::string_view> words;
        // Brings only the dates and names; its numbers stay empty until ProblemOfWords fills them
        // from the words.
        SavedTicket ticket;
        const char* problem;
    };
    const std::vector<Case> cases{
        {{"3", "9", "17", "25", "33", "41"}, Ticket({}), "a ticket of Lotto Super 7 has 7 numbers, not 6"},
        {{"3", "9", "17", "25", "33", "41", "47", "1"}, Ticket({}), "a ticket of Lotto Super 7 has 7 numbers, not 8"},
        {{"3", "9", "17", "25", "33", "41", "48"}, Ticket({}), "48 is outside 1..47, the numbers of Lotto Super 7 on 2026-12-18"},
        {{"0", "9", "17", "25", "33", "41", "47"}, Ticket({}), "0 is outside 1..47, the numbers of Lotto Super 7 on 2026-12-18"},
        {{"3", "9", "17", "25", "17", "41", "47"}, Ticket({}), "17 stands twice; the numbers of a ticket must differ"},
        {{"3", "nine", "17", "25", "33", "41", "47"}, Ticket({}), "'nine' is not a whole number"},
        {{"3", "-9", "17", "25", "33", "41", "47"}, Ticket({}), "'-9' is not a whole number"},
        {{"3", "9", "17", "25", "33", "41", "47"}, Ticket({}, "1994-06-03"), "Lotto Super 7 was first drawn on 1994-06-10"},
        {{"3", "9", "17", "25", "33", "41", "47"}, Ticket({}, "2026-12-32"),
         "the first date '2026-12-32' is not a date as YYYY-MM-DD"},
        {{"3", "9", "17", "25", "33", "41", "47"}, Ticket({}, "2026-12-18", "18.12.2026"),
         "the last date '18.12.2026' is not a date as YYYY-MM-DD"},
        {{"3", "9", "17", "25", "33", "41", "47"}, Ticket({}, "2026-12-18", "2026-12-11"),
         "the last date 2026-12-11 lies before the first date 2026-12-18"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        EXPECT_EQ(ProblemOfWords(LottoSuper7Game(), c.words, c.ticket), c.problem);
    }
    const std::vector<int> good{3, 9, 17, 25, 33, 41, 47};
    // These go straight to TicketProblem, as their numbers are good and the fault lies in the
    // name, the note or the game. The lengths are one past the limit, 61 for 60 and 201 for 200,
    // and are counted in bytes. The name ending in byte C3 breaks off inside a two-byte UTF-8
    // character.
    const std::vector<std::pair<SavedTicket, const char*>> badForms{
        {{"Lotto Super 7", "", good, "2026-12-18", "", ""}, "a ticket needs name"},
        {{"Lotto Super 7", " Family", good, "2026-12-18", "", ""}, "a ticket's name cannot start or end with a blank"},
        {{"Lotto Super 7", std::string(61, 'x'), good, "2026-12-18", "", ""}, "a ticket's name has at most 60 bytes"},
        {{"Lotto Super 7", "Fam\tily", good, "2026-12-18", "", ""},
         "a ticket's name must be UTF-8 text without control characters"},
        {{"Lotto Super 7", "Caf\xC3", good, "2026-12-18", "", ""},
         "a ticket's name must be UTF-8 text without control characters"},
        {{"Lotto Super 7", "Family", good, "2026-12-18", "", std::string(201, 'n')}, "a ticket's note has at most 200 bytes"},
        {{"Lotto Max", "Family", good, "2026-12-18", "", ""}, "the ticket is of Lotto Max, not of Lotto Super 7"},
    };
    for (const auto& [ticket, problem] : badForms) {
        SCOPED_TRACE(problem);
        EXPECT_EQ(TicketProblem(LottoSuper7Game(), ticket), problem);
    }
    // The day of the first draw is itself allowed, and so are accents and blanks inside a name.
    EXPECT_EQ(TicketProblem(LottoSuper7Game(), {"Lotto Super 7", "Café à 7", good, "1994-06-10", "", "ok"}), "");
}

// Names as Quebec players and others type them are kept; a format character,
// which turns a name (and every line quoting it) around or hides part of it,
// is refused with its code point and name, as control characters are.
TEST(TicketRules, NamesKeepEveryAlphabetButRefuseCharactersThatChangeHowTextShows) {
    const std::vector<int> good{3, 9, 17, 25, 33, 41, 47};
    // Only the name varies here, so any message must be about it.
    const auto problem = [&](const std::string& name) {
        return TicketProblem(LottoSuper7Game(), {"Lotto Super 7", name, good, "1996-12-20", "", ""});
    };
    // The literal with the no-break space is split because a hex escape runs on over every hex
    // digit that follows, and the b of the next word is one. Two names further down are split for
    // the same reason, before an F and a 3.
    const char* kept[] = {
        "\xC3\x89T\xC3\x89",                  // ÉTÉ, precomposed
        "E\xCC\x81TE\xCC\x81",                // ÉTÉ, with combining acutes
        "Fran\xC3\xA7oise B\xC3\xA9langer",   // Françoise Bélanger
        "L\xE2\x80\x99\xC3\x89quipe",         // L’Équipe, a typographic apostrophe
        "Nuit\xC2\xA0" "blanche",             // a no-break space
        "\xE6\x9D\x8E\xE5\xB0\x8F\xE9\xBE\x8D",  // 李小龍
        "\xD0\x96\xD1\x83\xD0\xBA",           // Жук
        "\xED\x95\x9C\xEA\xB8\x80",           // 한글
        "\xF0\x9F\x8D\x80 Chance",            // 🍀 Chance
    };
    for (const char* name : kept) EXPECT_EQ(problem(name), "") << name;
    struct Case {
        std::string name;
        const char* problem;
    };
    // Three kinds of message are expected. Format characters are told by code point and name: the
    // bytes E2 80 AE decode to U+202E. The controls U+0085 and U+009B are told by code point
    // alone, and the one-byte controls 1B and 7F fall under the general UTF-8 message. The place
    // in the name makes no difference, whether start, middle or end. The joiner between two emoji
    // is refused too, though an emoji by itself is kept above.
    const std::vector<Case> refused{
        {"Fam\xE2\x80\xAEily", "a ticket's name cannot hold U+202E RIGHT-TO-LEFT OVERRIDE, a format character"},
        {"\xE2\x80\xAD" "Family", "a ticket's name cannot hold U+202D LEFT-TO-RIGHT OVERRIDE, a format character"},
        {"Family\xE2\x80\xAB", "a ticket's name cannot hold U+202B RIGHT-TO-LEFT EMBEDDING, a format character"},
        {"Fam\xE2\x80\xAAily", "a ticket's name cannot hold U+202A LEFT-TO-RIGHT EMBEDDING, a format character"},
        {"Fam\xE2\x80\xACily", "a ticket's name cannot hold U+202C POP DIRECTIONAL FORMATTING, a format character"},
        {"Fam\xE2\x80\x8Eily", "a ticket's name cannot hold U+200E LEFT-TO-RIGHT MARK, a format character"},
        {"Fam\xE2\x80\x8Fily", "a ticket's name cannot hold U+200F RIGHT-TO-LEFT MARK, a format character"},
        {"Fam\xE2\x81\xA6ily", "a ticket's name cannot hold U+2066 LEFT-TO-RIGHT ISOLATE, a format character"},
        {"Fam\xE2\x81\xA7ily", "a ticket's name cannot hold U+2067 RIGHT-TO-LEFT ISOLATE, a format character"},
        {"Fam\xE2\x81\xA8ily", "a ticket's name cannot hold U+2068 FIRST STRONG ISOLATE, a format character"},
        {"Fam\xE2\x81\xA9ily", "a ticket's name cannot hold U+2069 POP DIRECTIONAL ISOLATE, a format character"},
        {"\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85\xD8\x9C", "a ticket's name cannot hold U+061C ARABIC LETTER MARK, a format character"},
        {"Fam\xE2\x80\x8Bily", "a ticket's name cannot hold U+200B ZERO WIDTH SPACE, a format character"},
        {"Fam\xE2\x80\x8Cily", "a ticket's name cannot hold U+200C ZERO WIDTH NON-JOINER, a format character"},
        {"\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9", "a ticket's name cannot hold U+200D ZERO WIDTH JOINER, a format character"},
        {"Fam\xE2\x81\xA0ily", "a ticket's name cannot hold U+2060 WORD JOINER, a format character"},
        {"\xEF\xBB\xBF" "Family", "a ticket's name cannot hold U+FEFF ZERO WIDTH NO-BREAK SPACE, a format character"},
        {"Fam\xC2\xADily", "a ticket's name cannot hold U+00AD SOFT HYPHEN, a format character"},
        {"Fam\xEF\xBF\xB9ily", "a ticket's name cannot hold U+FFF9 INTERLINEAR ANNOTATION ANCHOR, a format character"},
        {"Fam\xF3\xA0\x81\x81ily", "a ticket's name cannot hold U+E0041 TAG LATIN CAPITAL LETTER A, a format character"},
        {"Fam\xC2\x9B" "31mily", "a ticket's name cannot hold U+009B, a control character"},
        {"Fam\xC2\x85ily", "a ticket's name cannot hold U+0085, a control character"},
        {"Fam\x1B[31mily", "a ticket's name must be UTF-8 text without control characters"},
        {"Fam\x7Fily", "a ticket's name must be UTF-8 text without control characters"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.problem);
        EXPECT_EQ(problem(c.name), c.problem);
        // A wheel's name follows the same rule.
        SavedTicket wheel{"Lotto Super 7", c.name, {1, 2, 3, 4, 5, 6, 7, 8}, "1996-12-20", "", "", {{1, 2, 3, 4, 5, 6, 7}}};
        // The wheel has eight numbers and one played line of seven, yet the message is the same as
        // for a plain ticket.
        EXPECT_EQ(TicketProblem(LottoSuper7Game(), wheel), c.problem);
    }
    // A history file may hold such a name from an older version: its form is still read.
    EXPECT_EQ(TicketFormProblem({"Lotto Super 7", "Fam\xE2\x80\x8Bily", good, "2026-12-18", "", ""}), "");
}

// A character that can be decoded but not seen is written as its code point with at least four hex
// digits, so a tab becomes U+0009. A byte that is not valid UTF-8 has no code point and is written
// as the byte itself. Visible letters, accented ones included, pass unchanged.
TEST(TicketRules, ARefusalQuotesANameWithItsHiddenCharactersShown) {
    const std::pair<const char*, const char*> cases[] = {
        {"Family", "'Family'"},
        {"\xC3\x89T\xC3\x89", "'\xC3\x89T\xC3\x89'"},
        {"Fam\xE2\x80\xAEily", "'Fam<U+202E>ily'"},
        {"Fam\xE2\x80\x8B", "'Fam<U+200B>'"},
        {"Fam\tily", "'Fam<U+0009>ily'"},
        {"Fam\xC2\x9Bily", "'Fam<U+009B>ily'"},
        {"Caf\xC3", "'Caf\\xC3'"},
    };
    for (const auto& [name, quoted] : cases) EXPECT_EQ(QuotedAsRefused(name), quoted) << name;
}

// A game whose numbers grow from 49 to 50 on 2019-05-14, as Lotto Max's did.
const TicketGame kGrowing{"Lotto Max",
                          {{"2009-09-25", {.numbers = 49, .drawn = 7, .bonus = 1}},
                           {"2019-05-14", {.numbers = 50, .drawn = 7, .bonus = 1}}}};

TEST(TicketRules, ANumberIsCheckedAgainstEveryEraTheSpanMeets) {
    // The first six numbers fit both eras, so the last one alone decides.
    const auto problem = [](const std::string& from, const std::string& to, int last) {
        return TicketProblem(kGrowing, {"Lotto Max", "Max", {1, 2, 3, 4, 5, 6, last}, from, to, ""});
    };
    // An open span from 2019-05-10 meets both eras, so the smaller range 1..49 binds and 50 is
    // refused, although it could be drawn four days later.
    EXPECT_EQ(problem("2019-05-10", "", 50), "50 is outside 1..49, the numbers of Lotto Max on 2019-05-10");
    EXPECT_EQ(problem("2019-05-14", "", 50), "");
    EXPECT_EQ(problem("2021-01-01", "2021-12-31", 50), "");
    // This span ends on the day before the change and so meets the first era only.
    EXPECT_EQ(problem("2019-05-10", "2019-05-13", 49), "");
    EXPECT_EQ(problem("2019-05-10", "2019-05-13", 50), "50 is outside 1..49, the numbers of Lotto Max on 2019-05-10");
    EXPECT_EQ(problem("2019-05-14", "", 51), "51 is outside 1..50, the numbers of Lotto Max on 2019-05-14");
    // Typed numbers follow the same rule: the 0 of 50 is refused as it is typed before the change.
    EXPECT_EQ(CheckTypedNumbers("1 2 3 4 5 6 50", NumberRuleFor(kGrowing, "2019-05-10", "")).state, TypedState::Invalid);
    EXPECT_EQ(CheckTypedNumbers("1 2 3 4 5 6 50", NumberRuleFor(kGrowing, "2019-05-14", "")).state,
              TypedState::Acceptable);
    // A change of the count splits the spans a ticket may have.
    const TicketGame changing{"Six", {{"2000-01-07", {49, 6, 1}}, {"2010-01-01", {49, 7, 1}}}};
    // A wider range can be met by keeping to the smaller one, but no ticket has six and seven
    // numbers at once. The rule then carries a problem instead of choosing a count.
    EXPECT_EQ(NumberRuleFor(changing, "2009-12-01", "").problem,
              "Six draws 7 numbers from 2010-01-01 on, 6 before: a ticket plays one side of that date");
    // Ending on the last day before the change leaves one era, and with it a plain count of 6.
    EXPECT_EQ(NumberRuleFor(changing, "2009-12-01", "2009-12-31").count, 6);
}

// Invalid means that nothing typed after the text can make it right; Intermediate means that
// something still can. The last number counts as unfinished until a separator follows it.
TEST(TicketRules, TypedNumbersAreRefusedWhereNoMoreTypingCanMendThem) {
    const NumberRule rule = NumberRuleFor(LottoSuper7Game(), "2026-12-18", "");
    struct Case {
        const char* text;
        TypedState state;
        const char* hint;
    };
    // 3 3 stays open because the second 3 may grow into 30, but 48 is beyond 47 and only gets
    // larger. A lone 0 may become 09, so it is let through and not counted, which leaves 6 to
    // come; the blank after it closes it and makes it invalid. Seven numbers ending in 4 are
    // acceptable as they stand, even though 47 could follow. Both commas and blanks separate, but
    // a semicolon does not.
    const std::vector<Case> cases{
        {"", TypedState::Intermediate, "7 more numbers"},
        {"4", TypedState::Intermediate, "6 more numbers"},
        {"48", TypedState::Invalid, ""},
        {"3 9 17 25 33 41 47", TypedState::Acceptable, ""},
        {"3,9,17,25,33,41,47 ", TypedState::Acceptable, ""},
        {"03 09 17 25 33 41 47", TypedState::Acceptable, ""},
        {"3 9 17 25 33 41 47 1", TypedState::Invalid, ""},
        {"3 9 17 25 33 41 4", TypedState::Acceptable, ""},
        {"3 9 17 25 33 41 ", TypedState::Intermediate, "1 more number"},
        {"3 3", TypedState::Intermediate, "3 stands twice"},
        {"3 0", TypedState::Intermediate, "6 more numbers"},
        {"3 0 ", TypedState::Invalid, ""},
        {"3 100", TypedState::Invalid, ""},
        {"3 9a", TypedState::Invalid, ""},
        {"3;9", TypedState::Invalid, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TypedNumbers typed = CheckTypedNumbers(c.text, rule);
        EXPECT_EQ(typed.state, c.state);
        // Hints are compared for unfinished text only, so the empty hints in the other rows claim
        // nothing.
        if (c.state == TypedState::Intermediate) EXPECT_EQ(typed.hint, c.hint);
    }
    // Unfinished text still gives the numbers read so far, in typed order and unsorted.
    EXPECT_EQ(CheckTypedNumbers("47 3 9", rule).numbers, (std::vector<int>{47, 3, 9}));
}

}  // namespace
}  // namespace morvane
