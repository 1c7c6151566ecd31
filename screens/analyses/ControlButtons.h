#pragma once
// Button rows that several analysis screens share, id for id and pixel for pixel.
#include <array>

#include "framework/ButtonLayout.h"
#include "resources/CommandIds.h"

namespace morvane {

// The frequency analyzer and the 'OVERDUE' chart: the bonus mode and Exit.
inline constexpr std::array<ButtonLayout, 3> kWideBonusButtons{{
    {.id = Button::BonusIncluded, .caption = QT_TRANSLATE_NOOP("ScreenButton", "Bonus  Numbers  INCLUDED"),
     .x = 7, .y = 395, .width = 250, .height = 40},
    {.id = Button::BonusExcluded, .caption = QT_TRANSLATE_NOOP("ScreenButton", "Bonus  Numbers  EXCLUDED"),
     .x = 257, .y = 395, .width = 250, .height = 40},
    {.id = Button::Exit, .caption = QT_TRANSLATE_NOOP("ScreenButton", "Exit"), .x = 507, .y = 395, .width = 125, .height = 40},
}};

// The conjunction analyzer and the patterns: the bonus mode and Exit.
inline constexpr std::array<ButtonLayout, 3> kBonusButtons{{
    {.id = Button::BonusIncluded, .caption = QT_TRANSLATE_NOOP("ScreenButton", "Bonus # INCLUDED"),
     .x = 7, .y = 395, .width = 223, .height = 40},
    {.id = Button::BonusExcluded, .caption = QT_TRANSLATE_NOOP("ScreenButton", "Bonus # EXCLUDED"),
     .x = 230, .y = 395, .width = 223, .height = 40},
    {.id = Button::Exit, .caption = QT_TRANSLATE_NOOP("ScreenButton", "Exit"), .x = 453, .y = 395, .width = 179, .height = 40},
}};

// The regression analyzer and the skipping habit table: the bonus mode, the
// tested number and Exit.
inline constexpr std::array<ButtonLayout, 5> kTestedNumberButtons{{
    {.id = Button::BonusIncluded, .caption = QT_TRANSLATE_NOOP("ScreenButton", "Bonus # INCLUDED"),
     .x = 7, .y = 395, .width = 153, .height = 40},
    {.id = Button::BonusExcluded, .caption = QT_TRANSLATE_NOOP("ScreenButton", "Bonus # EXCLUDED"),
     .x = 160, .y = 395, .width = 153, .height = 40},
    {.id = Button::NumberDown, .caption = QT_TRANSLATE_NOOP("ScreenButton", "Number DN"),
     .x = 313, .y = 395, .width = 106, .height = 40},
    {.id = Button::NumberUp, .caption = QT_TRANSLATE_NOOP("ScreenButton", "Number UP"),
     .x = 419, .y = 395, .width = 106, .height = 40},
    {.id = Button::Exit, .caption = QT_TRANSLATE_NOOP("ScreenButton", "Exit"), .x = 525, .y = 395, .width = 107, .height = 40},
}};

}  // namespace morvane
