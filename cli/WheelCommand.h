#pragma once
// `morvane wheel`: the fewest lines that guarantee a prize whenever enough of
// the drawn numbers are among the player's.
#include <QStringList>

namespace morvane {

int RunWheel(const QStringList& arguments);

}  // namespace morvane
