/*
 * Builds a read-only table cell that shows text but carries a separate number under kSortRole for
 * sorting.
 */
#include "chance/window/SortedItems.h"

namespace morvane {

QStandardItem* SortedItem(const QString& text, double value, bool number) {
    auto* item = new QStandardItem(text);
    item->setData(value, kSortRole);
    item->setEditable(false);
    if (number) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

}  // namespace morvane
