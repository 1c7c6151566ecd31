#pragma once
// How the tests print the program's named modes: a failing check shows
// "Excluded" or "screen 13" instead of the bytes of the value.
#include <ostream>

#include "history/GameShape.h"
#include "resources/CommandIds.h"

namespace morvane {

inline std::ostream& operator<<(std::ostream& os, BonusMode mode) {
    return os << (mode == BonusMode::Included ? "Included" : "Excluded");
}

inline std::ostream& operator<<(std::ostream& os, Screen screen) {
    return os << "screen " << static_cast<int>(screen);
}

}  // namespace morvane
