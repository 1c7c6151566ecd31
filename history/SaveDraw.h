#pragma once
#include <string>

#include "history/DrawHistory.h"

namespace morvane {

// Whether draw `index` can be saved into `h`: an existing draw can always be
// changed; the next draw (index TotalDraws) can be added while the history
// is below the largest size of its game.
bool CanSaveDraw(const DrawHistory& h, int index);

// Stores `draw` as draw `index`: an existing draw is replaced in the archive,
// the ring and the working table; the next draw is appended, the ring head
// advances (from slot 104 back to 1 with one more wrap) and the working table
// is rebuilt with row 105 empty. Returns false, changing nothing, when
// CanSaveDraw is false.
bool SaveDraw(DrawHistory& h, int index, const Draw& draw);

// Why the stores of `h` disagree with each other; empty when they agree.
std::string CheckHistoryConsistent(const DrawHistory& h);

}  // namespace morvane
