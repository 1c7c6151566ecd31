#pragma once
// Table cells that sort by their value, not by their text: "9" before "10".
#include <QStandardItem>

namespace morvane {

inline constexpr int kSortRole = Qt::UserRole + 1;

// A read-only cell showing `text`, right-aligned when it shows a number.
QStandardItem* SortedItem(const QString& text, double value, bool number = true);

}  // namespace morvane
