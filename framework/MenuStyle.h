#pragma once
class QStyle;

namespace morvane {

// The style of every menu bar: a separator sends the popups after it to the
// right end of the bar.
QStyle* MenuBarStyle();

}  // namespace morvane
