#pragma once
#include <QFont>

namespace morvane {

// The one font of every screen text.
const QFont& SystemFont();

}  // namespace morvane
