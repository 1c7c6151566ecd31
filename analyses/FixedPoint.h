#pragma once
#include <string>

namespace morvane {

// v with `decimals` places, rounded half away from zero on the shortest
// decimal form of v (so 0.48795 gives 0.4880 to four places, although the
// double just below 0.48795 is what is stored). A minus sign leads a negative
// result; a result that rounds to zero carries no sign.
std::string FixedText(double v, int decimals);

}  // namespace morvane
