#pragma once
// The screens `render` draws, by name, with the settings each offers: its
// own date selection and seed, and for a screen of an analysis the bonus,
// the periods and the number its row of the report table takes, and whether
// it needs draws. Qt-free, so that the program checks render's arguments
// before it loads the window library; the screen registry takes each
// screen's offers from here.
#include <span>
#include <string_view>

#include "render/RenderRequest.h"

namespace morvane {

struct RenderScreen {
    RenderedScreen render;
    // The name of the report table's row of the analysis it shows, or nullptr.
    const char* analysis = nullptr;
};

// In the registry's order.
std::span<const RenderScreen> RenderScreens();
// The screen called `name`; nullptr for none.
const RenderScreen* RenderScreenNamed(std::string_view name);

}  // namespace morvane
