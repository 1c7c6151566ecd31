// The "Is it chance?" verdict the window shows: made of translated phrases,
// it is in English the very sentence the core writes, for every kind of
// result; in French the same sentence translated, numbers the French way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chance/IsItChance.h"
#include "chance/Verdict.h"
#include "framework/Translations.h"
#include "player/ChanceVerdictText.h"

namespace morvane {
namespace {

// Fills in the fields about how often the number came and raises standsOut outright. The flag is
// not worked out from count and expected, so a case must pass figures that agree with it.
NumberChance Count(int number, int count, double expected, double adjusted) {
    NumberChance c;
    c.number = number;
    c.count = count;
    c.expected = expected;
    c.adjusted = adjusted;
    c.standsOut = true;
    return c;
}

NumberChance Gap(int number, int gap, double adjusted) {
    NumberChance c;
    c.number = number;
    c.gap = gap;
    c.gapAdjusted = adjusted;
    c.gapStandsOut = true;
    return c;
}

// Derives looksFair in two steps: wholeP must reach kStandOutLevel, then one number standing out
// by count or by gap is enough to clear it. Result(798, {}, 0, 0.001) lists no number, so its low
// wholeP is the sole thing that can make it unfair. The two smallest adjusted values are fixed and
// do not follow the numbers passed in.
ChanceResult Result(int draws, std::vector<NumberChance> numbers, int standIns = 0, double wholeP = 0.5) {
    ChanceResult r;
    r.draws = draws;
    r.numbers = std::move(numbers);
    r.standIns = standIns;
    r.whole.p = wholeP;
    r.smallestAdjusted = 0.66;
    r.smallestGapAdjusted = 0.00004;
    r.looksFair = wholeP >= kStandOutLevel;
    for (const NumberChance& c : r.numbers) r.looksFair = r.looksFair && !c.standsOut && !c.gapStandsOut;
    return r;
}

// Every branch of the sentence: fair or not, one or more numbers out, the
// spread alone, gaps, and each way of telling the stand-ins.
std::vector<ChanceResult> Cases() {
    return {
        Result(0, {}),
        Result(143, {}),
        Result(1, {}),
        Result(143, {}, 135),
        Result(1, {}, 1),
        Result(2, {}, 2),
        Result(143, {}, 1),
        Result(798, {Count(17, 40, 21.3, 0.004)}),
        Result(798, {Count(17, 1, 21.3, 0.00001), Count(3, 60, 21.3, 0.01)}),
        Result(798, {Count(17, 40, 21.3, 0.004), Count(3, 2, 21.3, 0.01), Count(9, 50, 21.3, 0.002)}),
        Result(798, {}, 0, 0.001),
        Result(798, {Gap(47, 60, 0.003)}),
        Result(798, {Gap(47, 60, 0.003), Gap(1, 1, 0.01)}, 5),
        Result(798, {Count(17, 40, 21.3, 0.004), Gap(47, 60, 0.003)}, 798),
    };
}

// TearDown puts English back even when an ASSERT ends a test early, so a test left in French does
// not change the language for the next one.
class VerdictText : public ::testing::Test {
protected:
    void TearDown() override { ShowLanguage(Language::English); }
};

// Composed is called directly because these results carry no stored verdict: Result never fills
// that field.
TEST_F(VerdictText, InEnglishTheTranslatedPhrasesMakeTheCoresVeryWords) {
    ASSERT_TRUE(ShowLanguage(Language::English));
    for (const ChanceResult& r : Cases()) EXPECT_EQ(ChanceVerdictText::Composed(r).toStdString(), ChanceVerdict(r));
}

TEST_F(VerdictText, InFrenchTheWindowTranslatesItAndInEnglishShowsTheCoresOwn) {
    const ChanceResult fair = Result(143, {}, 135);
    // The stored verdict is filled in from the core here, since in English Of is expected to give
    // back exactly that text.
    ChanceResult shown = fair;
    shown.verdict = ChanceVerdict(fair);
    ASSERT_TRUE(ShowLanguage(Language::English));
    EXPECT_EQ(ChanceVerdictText::Of(shown).toStdString(), shown.verdict);
    ASSERT_TRUE(ShowLanguage(Language::French));
    EXPECT_EQ(ChanceVerdictText::Of(shown).toStdString(),
              "Ces 143 tirages ressemblent à un tirage équitable\u00a0: aucun numéro n’est tiré plus ou moins "
              "souvent que le hasard ne l’explique (le plus petit ajusté\u00a0: p = 0,66), ni absent plus "
              "longtemps que le hasard ne l’explique (la plus petite ajustée\u00a0: probabilité d’absence < 0,0001). "
              "135 de ces 143 tirages sont des tirages de remplacement, pas de vrais résultats.");
    // No verdict is stored in this result, so the French text has to come from its fields. 1
    // against 21.3 reads as less often and 60 as more often, and 0.00001 shows as below 0,0001
    // while 0.01 is written out.
    const ChanceResult two = Result(798, {Count(17, 1, 21.3, 0.00001), Count(3, 60, 21.3, 0.01)});
    EXPECT_EQ(ChanceVerdictText::Of(two).toStdString(),
              "Dans ces 798 tirages, 2 numéros sont tirés plus ou moins souvent que le hasard ne l’explique\u00a0: "
              "17 moins souvent (1 fois quand 21,3 sont attendus, ajusté\u00a0: p < 0,0001) et 3 plus souvent "
              "(60 fois quand 21,3 sont attendus, ajusté\u00a0: p = 0,01).");
}

}  // namespace
}  // namespace morvane
