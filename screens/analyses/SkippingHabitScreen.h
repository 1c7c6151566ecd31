#pragma once
#include <string>

#include "analyses/SkippingHabit.h"
#include "framework/ScreenWindow.h"

namespace morvane {

// Screen 9: how often the tested number skipped each number of draws between
// its appearances, over the chosen period, in a ten by ten table.
class SkippingHabitScreen : public ScreenWindow {
public:
    SkippingHabitScreen(ScreenHost& app, const ScreenIdentity& identity);
    void Paint(DeviceContext& dc) override;
    // 11117 recounts and redraws the variable parts of the table.
    void InternalCommand(int command) override;
    // The period and the tested number, then the table's cells a row at a
    // time, each with the skip it counts, then the bonus mode.
    std::vector<ScreenItem> AccessibleItems() const override;

private:
    void ShowTable();
    // What the table shows now: the skips' counts and the period's title.
    struct Table {
        SkipHistogram counts;
        std::string title;
    };
    Table Counted() const;
};

}  // namespace morvane
