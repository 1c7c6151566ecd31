#pragma once

namespace morvane {

// One push button of a screen, in client-area pixels.
struct ButtonLayout {
    int id;
    const char* caption;
    int x, y, width, height;
};

}  // namespace morvane
