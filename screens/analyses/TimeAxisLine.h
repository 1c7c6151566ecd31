#pragma once
// The line under a chart of two years of draws: "<-Two Years Back" at the
// left, the chart's title, "Present->" at the right. A longer translation
// keeps the same order: "Present->" ends inside the frame, and the title
// ends a blank before it.
#include <algorithm>
#include <string>

#include "framework/ScreenText.h"

namespace morvane {

struct TimeAxisLine {
    int titleX, presentX;
    int frameInside = 632;  // the first pixel of the frame's right edge

    int PresentX(const std::string& present) const {
        return std::min(presentX, frameInside - ScreenText::Width(present));
    }
    int TitleX(const std::string& title, const std::string& present) const {
        return std::min(titleX, PresentX(present) - ScreenText::Width(title + " "));
    }
};

}  // namespace morvane
