#include <gtest/gtest.h>

#include "analyses/PatternGrid.h"

namespace morvane {
namespace {

TEST(PatternGrid, IndicatedNumberHasThreeCharacters) {
    EXPECT_EQ(IndicatedNumberText(1), " 1 ");
    EXPECT_EQ(IndicatedNumberText(7), " 7 ");
    EXPECT_EQ(IndicatedNumberText(10), "10 ");
    EXPECT_EQ(IndicatedNumberText(47), "47 ");
}

TEST(PatternGrid, MarkKinds) {
    // The third argument is the count of positions counted: 7 without the bonus, 8 with it.
    EXPECT_EQ(PatternMarkKind(8, 5, 7, 5), MarkKind::Erased);  // bonus excluded, even when indicated
    EXPECT_EQ(PatternMarkKind(8, 5, 8, 5), MarkKind::Indicated);
    EXPECT_EQ(PatternMarkKind(7, 5, 7, 5), MarkKind::Indicated);
    EXPECT_EQ(PatternMarkKind(3, 5, 8, 6), MarkKind::Other);
    EXPECT_EQ(PatternMarkKind(8, 5, 8, 6), MarkKind::Other);
}

}  // namespace
}  // namespace morvane
