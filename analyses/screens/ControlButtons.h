#pragma once
// Button rows that several analysis screens share, id for id and pixel for pixel.
#include <array>

#include "framework/ButtonLayout.h"
#include "resources/CommandIds.h"

namespace morvane {

// The frequency analyzer and the 'OVERDUE' chart: the bonus mode and Exit.
inline constexpr std::array<ButtonLayout, 3> kWideBonusButtons{{
    {Button::BonusIncluded, "Bonus  Numbers  INCLUDED", 7, 395, 250, 40},
    {Button::BonusExcluded, "Bonus  Numbers  EXCLUDED", 257, 395, 250, 40},
    {Button::Exit, "Exit", 507, 395, 125, 40},
}};

// The conjunction analyzer and the patterns: the bonus mode and Exit.
inline constexpr std::array<ButtonLayout, 3> kBonusButtons{{
    {Button::BonusIncluded, "Bonus # INCLUDED", 7, 395, 223, 40},
    {Button::BonusExcluded, "Bonus # EXCLUDED", 230, 395, 223, 40},
    {Button::Exit, "Exit", 453, 395, 179, 40},
}};

// The regression analyzer and the skipping habit table: the bonus mode, the
// tested number and Exit.
inline constexpr std::array<ButtonLayout, 5> kTestedNumberButtons{{
    {Button::BonusIncluded, "Bonus # INCLUDED", 7, 395, 153, 40},
    {Button::BonusExcluded, "Bonus # EXCLUDED", 160, 395, 153, 40},
    {Button::NumberDown, "Number DN", 313, 395, 106, 40},
    {Button::NumberUp, "Number UP", 419, 395, 106, 40},
    {Button::Exit, "Exit", 525, 395, 107, 40},
}};

}  // namespace morvane
