#pragma once
// The main menu's picture of the game shown: Lotto Super 7's own, or for
// another game its name drawn the same way, 214 x 120 pixels.
#include <QImage>

#include "history/Game.h"

namespace morvane {

QImage GameTitlePicture(const Game& game);

}  // namespace morvane
