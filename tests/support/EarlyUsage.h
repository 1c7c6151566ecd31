#pragma once
// A usage error told before the history is read, against the whole check's
// verdict on the same request.
#include <gtest/gtest.h>

#include <string>

namespace morvane::testing {

// For a usage error, `early` says what the whole check says, and the whole
// check refuses no value; otherwise `early` is empty, and the whole check
// accepts the request (`whole` empty) or refuses a value the history holds.
inline void ExpectEarlyUsage(bool usage, const std::string& early, const std::string& whole, bool refused) {
    if (usage) {
        EXPECT_FALSE(early.empty());
        EXPECT_EQ(early, whole);
        EXPECT_FALSE(refused);
    } else {
        EXPECT_EQ(early, "");
        EXPECT_TRUE(whole.empty() || refused) << whole;
    }
}

}  // namespace morvane::testing
