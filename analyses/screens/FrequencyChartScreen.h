#pragma once
#include <string>

#include "framework/ScreenWindow.h"
#include "history/Game.h"

namespace morvane {

// The date of a game's draw `index`, "Friday June 10, 1994", on the weekday
// the draw was held.
std::string DrawDateText(GameId game, int index);

// Screen 11: how often each number was drawn from day one up to the draw
// selected on screen 5, with the spread between the least and the most drawn
// number filling the chart.
class FrequencyChartScreen : public ScreenWindow {
public:
    FrequencyChartScreen(ScreenHost& app, const ScreenIdentity& identity);
    void Paint(DeviceContext& dc) override;
};

}  // namespace morvane
