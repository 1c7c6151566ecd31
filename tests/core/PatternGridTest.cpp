#include <gtest/gtest.h>

#include "analyses/PatternGrid.h"

namespace morvane {
namespace {

TEST(PatternGrid, ClickRows) {
    const struct {
        int y, number;
    } cases[] = {{23, 0}, {24, 1}, {30, 1}, {31, 2}, {345, 46}, {346, 47}, {352, 47}, {353, 0}, {-1, 0}};
    for (const auto& c : cases) EXPECT_EQ(PatternRowAt(c.y), c.number) << c.y;
}

TEST(PatternGrid, IndicatedNumberHasThreeCharacters) {
    EXPECT_EQ(IndicatedNumberText(1), " 1 ");
    EXPECT_EQ(IndicatedNumberText(7), " 7 ");
    EXPECT_EQ(IndicatedNumberText(10), "10 ");
    EXPECT_EQ(IndicatedNumberText(47), "47 ");
}

TEST(PatternGrid, MarkKinds) {
    EXPECT_EQ(PatternMarkKind(8, 5, 7, 5), MarkKind::Erased);  // bonus excluded, even when indicated
    EXPECT_EQ(PatternMarkKind(8, 5, 8, 5), MarkKind::Indicated);
    EXPECT_EQ(PatternMarkKind(7, 5, 7, 5), MarkKind::Indicated);
    EXPECT_EQ(PatternMarkKind(3, 5, 8, 6), MarkKind::Other);
    EXPECT_EQ(PatternMarkKind(8, 5, 8, 6), MarkKind::Other);
}

}  // namespace
}  // namespace morvane
