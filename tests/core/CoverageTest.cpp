#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <vector>

#include "wheels/Coverage.h"
#include "wheels/GreedyWheel.h"

namespace morvane {
namespace {

// The drawn sets no line meets in `matches` places, counted line by line.
Lines UnmetByHand(const WheelShape& shape, const Lines& lines) {
    Lines unmet;
    for (Line set = AllPlaces(shape.drawn); set < Bit(shape.numbers); set = NextSubset(set))
        if (std::none_of(lines.begin(), lines.end(), [&](Line l) { return std::popcount(l & set) >= shape.matches; }))
            unmet.push_back(set);
    return unmet;
}

Lines Sorted(Lines lines) {
    std::sort(lines.begin(), lines.end());
    return lines;
}

Lines UnmetOf(const Coverage& c) {
    Lines unmet;
    for (std::size_t i = 0; i < c.UncoveredCount(); ++i) unmet.push_back(c.Uncovered(i));
    return unmet;
}

// A greedy wheel less its last lines, one line kept at the least: a table
// with some sets unmet.
Lines PartOfGreedy(const WheelShape& shape, std::size_t dropped) {
    Lines lines = GreedyWheel(shape).CurrentLines();
    lines.resize(std::max<std::size_t>(1, lines.size() - std::min(dropped, lines.size())));
    return lines;
}

const WheelShape kShapes[] = {{12, 7, 3, 3}, {14, 7, 4, 6}, {10, 7, 5, 5}, {16, 7, 2, 4}, {20, 7, 4, 7}};

TEST(Coverage, SwapsAddsAndRemovesKeepTheUnmetSetsThatCountingByHandFinds) {
    for (const WheelShape& shape : kShapes) {
        std::mt19937 random(7);
        Coverage c(shape, PartOfGreedy(shape, 2));
        for (int step = 0; step < 300; ++step) {
            const std::size_t line = random() % c.CurrentLines().size();
            const Line l = c.CurrentLines()[line];
            const Line inside = l, outside = AllPlaces(shape.numbers) & ~l;
            auto nth = [&](Line set) {
                for (auto skip = random() % static_cast<unsigned>(std::popcount(set)); skip > 0; --skip) set &= set - 1;
                return std::countr_zero(set);
            };
            const int out = nth(inside), in = nth(outside);
            const std::size_t before = c.UncoveredCount();
            const int change = c.SwapChange(line, out, in);
            c.Swap(line, out, in);
            ASSERT_EQ(static_cast<long>(c.UncoveredCount()), static_cast<long>(before) + change) << shape.numbers;
            // Now and then a line more or less, the same line met twice among them.
            if (step % 50 == 10) c.Add(c.CurrentLines()[0]);
            if (step % 50 == 30) c.Remove(random() % c.CurrentLines().size());
        }
        EXPECT_EQ(Sorted(UnmetOf(c)), UnmetByHand(shape, c.CurrentLines())) << shape.numbers;
        // What removing a line uncovers: the sets met by it alone.
        for (std::size_t i = 0; i < c.CurrentLines().size(); i += 3) {
            Lines without = c.CurrentLines();
            without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
            EXPECT_EQ(c.MetOnlyBy(i), UnmetByHand(shape, without).size() - c.UncoveredCount()) << shape.numbers;
        }
    }
}

TEST(Coverage, AResetTableIsANewTableOfTheSameLinesInTheSameOrder) {
    for (const WheelShape& shape : kShapes) {
        const Lines lines = PartOfGreedy(shape, 3);
        const Coverage fresh(shape, lines);
        ASSERT_GT(fresh.UncoveredCount(), 0u) << shape.numbers;
        Coverage reused(shape, PartOfGreedy(shape, 0));
        ASSERT_EQ(reused.UncoveredCount(), 0u);
        ASSERT_TRUE(reused.Reset(lines));
        EXPECT_EQ(reused.CurrentLines(), lines);
        // The search picks unmet sets by their place in the list.
        EXPECT_EQ(UnmetOf(reused), UnmetOf(fresh)) << shape.numbers;
        EXPECT_EQ(reused.SwapChange(0, std::countr_zero(lines[0]), std::countr_zero(~lines[0])),
                  fresh.SwapChange(0, std::countr_zero(lines[0]), std::countr_zero(~lines[0])));
    }
}

TEST(Coverage, AResetCutShortSaysSoAndAFullOneAfterItMendsTheTable) {
    const WheelShape shape{20, 7, 4, 7};  // 77,520 drawn sets: enough for the stop to be asked
    const Lines lines = PartOfGreedy(shape, 1);
    const Coverage fresh(shape, lines);
    Coverage c(shape, {});
    int asked = 0;
    EXPECT_FALSE(c.Reset(lines, [&] { return ++asked >= 2; }));
    EXPECT_EQ(asked, 2);
    ASSERT_TRUE(c.Reset(lines, [] { return false; }));
    EXPECT_EQ(UnmetOf(c), UnmetOf(fresh));
    EXPECT_EQ(c.CurrentLines(), lines);
}

}  // namespace
}  // namespace morvane
