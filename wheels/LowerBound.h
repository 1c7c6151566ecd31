#pragma once
// How few lines a wheel can have at the least.
#include <cstdint>

#include "wheels/WheelShape.h"

namespace morvane {

// Schönheim's bound on coverings: L(v,k,t) = ceil(v/k * L(v-1,k-1,t-1)),
// L(v,k,0) = 1.
std::uint64_t SchonheimBound(int numbers, int lineSize, int matches);

// How many drawn sets one line meets in `matches` places or more.
std::uint64_t SetsOneLineMeets(const WheelShape& shape);

enum class BoundKind { Schonheim, Counting };

struct WheelBound {
    std::uint64_t lines = 0;
    BoundKind kind = BoundKind::Schonheim;
};

// Schönheim's bound when `matches` equals `drawn`; otherwise the count of
// drawn sets over what one line can meet.
WheelBound LowerBound(const WheelShape& shape);

}  // namespace morvane
