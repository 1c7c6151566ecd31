#pragma once
// The screens' layouts on Lotto Super 7's 1..47, as its golden pictures
// place them: the tests click and look where these say.
#include "history/GameShape.h"
#include "screens/analyses/ConjunctionAnalyzerScreen.h"
#include "screens/analyses/PatternsScreen.h"
#include "screens/entry/EntryGrid.h"

namespace morvane {

inline constexpr EntryGrid kEntryGrid = EntryGridFor(kLottoSuper7.numbers);
static_assert(kEntryGrid.columnPitch == 41 && kEntryGrid.boxWidth == 37 && kEntryGrid.area.left == 42 &&
              kEntryGrid.area.top == 142 && kEntryGrid.area.right == 324 && kEntryGrid.area.bottom == 411);

inline constexpr PatternsGrid kPatternsGrid = PatternsGridFor(kLottoSuper7.numbers);

// The conjunction's bands: x 55..618, 12 pixels each.
inline constexpr ConjunctionPicking kConjunctionPicking = PickingFor(kLottoSuper7.numbers);

}  // namespace morvane
