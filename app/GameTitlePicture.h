#pragma once
// The main menu's picture of the game shown: Lotto Super 7's own, or for
// another game its name drawn the same way, 214 x 120 pixels.
#include <QImage>

#include "history/Game.h"

namespace morvane {

QImage GameTitlePicture(const Game& game);

// The same picture drawn at twice the size, for a window shown at scale 2 or
// more: its device pixel ratio is 2, so that it covers the same 214 x 120.
// Another game's picture is drawn again from its shapes; Lotto Super 7's,
// a picture of pixels, is doubled with its diagonal edges kept smooth.
QImage SharpGameTitlePicture(const Game& game);

// Doubles a picture of pixels, each pixel becoming four, where a pixel on a
// diagonal edge between two colours takes, in the corner that lies across
// the edge, the colour of its neighbours there (the Scale2x rule): the edge
// steps at the new size rather than at the old one. No colour is added.
QImage DoubledKeepingEdges(const QImage& picture);

}  // namespace morvane
