#pragma once
// Widgets whose texts are set once, in code, show them again in the new
// language when it changes.
#include <functional>

class QWidget;

namespace morvane {

// Calls `translate` now, and again each time the language changes while
// `widget` lives (it receives QEvent::LanguageChange).
void KeepTranslated(QWidget& widget, std::function<void()> translate);

}  // namespace morvane
