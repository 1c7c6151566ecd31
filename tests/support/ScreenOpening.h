#pragma once
// Opening a screen from the main menu, as a user would.
#include <gtest/gtest.h>

#include "app/ScreenRegistry.h"
#include "support/Harness.h"

namespace morvane::testing {

// Clicks the main menu's button of `screen`, checks that the screen opened
// and returns it painted.
inline ScreenWindow& OpenFromMainMenu(Harness& h, Screen screen) {
    const ScreenEntry* entry = ScreenEntryOf(screen);
    EXPECT_TRUE(entry && entry->mainMenuButton.id != 0) << screen << " opens from no main menu button";
    if (entry) h.Click(h.app->MainMenu(), entry->mainMenuButton.id);
    EXPECT_EQ(h.state.ScreenState, screen);
    return h.Painted();
}

}  // namespace morvane::testing
