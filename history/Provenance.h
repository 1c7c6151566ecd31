#pragma once
// Where each stored draw's numbers came from, so that a user can tell real
// results from the stand-ins that the built-in history fills its gaps with.
#include <cstdint>

namespace morvane {

enum class Provenance : std::uint8_t {
    StandIn = 0,    // built in, made up to fill a draw whose result was not at hand
    Published = 1,  // built in, a published result
    Entered = 2,    // typed on the entry screen
    Imported = 3,   // read from a results file
};

}  // namespace morvane
