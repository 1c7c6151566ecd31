#pragma once
// The line under a chart of two years of draws: "<-Two Years Back" at the
// left, the chart's title, "Present->" at the right. A longer translation
// keeps the same order: "Present->" ends inside the frame, and the title
// ends a blank before it.
#include <QtGlobal>
#include <algorithm>
#include <string>
#include <vector>

#include "framework/DeviceContext.h"
#include "framework/ScreenAccessible.h"
#include "framework/ScreenText.h"

namespace morvane {

struct TimeAxisLine {
    const char* title;  // marked QT_TRANSLATE_NOOP("TimeAxisLine", ...)
    int backX, titleX, presentX, y;
    Rgb sideColour, titleColour;
    int frameInside = 632;  // the first pixel of the frame's right edge

    static std::string Back() { return ScreenText::translate("TimeAxisLine", "<-Two Years Back"); }
    static std::string Present() { return ScreenText::translate("TimeAxisLine", "Present->"); }
    std::string Title() const { return ScreenText::translate("TimeAxisLine", title); }
    int PresentX() const { return std::min(presentX, frameInside - ScreenText::Width(Present())); }
    int TitleX() const { return std::min(titleX, PresentX() - ScreenText::Width(Title() + " ")); }

    void Draw(DeviceContext& dc) const {
        dc.SetTextColor(titleColour);
        dc.TextOut(TitleX(), y, Title());
        dc.SetTextColor(sideColour);
        dc.TextOut(backX, y, Back());
        dc.TextOut(PresentX(), y, Present());
    }
    // The three texts as a screen reader takes them, left to right.
    std::vector<ScreenItem> Described() const {
        return {TextItem(backX, y, Back()), TextItem(TitleX(), y, Title()), TextItem(PresentX(), y, Present())};
    }
};

}  // namespace morvane
