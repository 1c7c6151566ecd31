#pragma once
#include <QFont>

namespace morvane {

// The one font of every screen text.
const QFont& SystemFont();
// The font of dialog texts, narrow enough for their layouts.
const QFont& DialogFont();

}  // namespace morvane
