#include <gtest/gtest.h>

#include "history/DrawHistory.h"

namespace morvane {
namespace {

TEST(InitialHistory, HoldsTheShippedDraws) {
    const DrawHistory h = InitialHistory();
    EXPECT_EQ(h.TotalDraws, 143);
}

}  // namespace
}  // namespace morvane
