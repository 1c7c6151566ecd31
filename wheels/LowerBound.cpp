/*
 * Computes lower bounds in whole numbers, rounding each division up by adding the divisor less one
 * first.
 */
#include "wheels/LowerBound.h"

#include <algorithm>

#include "wheels/Subsets.h"

namespace morvane {

std::uint64_t SchonheimBound(int numbers, int lineSize, int matches) {
    if (matches <= 0) return 1;
    const std::uint64_t inner = SchonheimBound(numbers - 1, lineSize - 1, matches - 1);
    const auto v = static_cast<std::uint64_t>(numbers), k = static_cast<std::uint64_t>(lineSize);
    // Each place needs at least inner lines and a line serves k places. For 7, 3, 2 the inner
    // bound is (6 + 1) / 2 = 3, giving (21 + 2) / 3 = 7.
    return (v * inner + k - 1) / k;
}

std::uint64_t SetsOneLineMeets(const WheelShape& shape) {
    std::uint64_t sets = 0;
    for (int inside = shape.matches; inside <= std::min(shape.lineSize, shape.drawn); ++inside)
        sets += Binomial(shape.lineSize, inside) * Binomial(shape.numbers - shape.lineSize, shape.drawn - inside);
    return sets;
}

WheelBound LowerBound(const WheelShape& shape) {
    if (shape.matches == shape.drawn)
        return {SchonheimBound(shape.numbers, shape.lineSize, shape.matches), BoundKind::Schonheim};
    // With 7 numbers, lines of 3, 3 drawn and 2 matches, each is 12 + 1 = 13, so the bound is (35
    // + 12) / 13 = 3.
    const std::uint64_t each = SetsOneLineMeets(shape);
    return {(Binomial(shape.numbers, shape.drawn) + each - 1) / each, BoundKind::Counting};
}

}  // namespace morvane
