#pragma once
// Tables of the player's window: read-only rows that sort by their values,
// not by their texts ("9" before "10"), and keep the order the player chose
// when they are filled again.
#include <QStandardItem>
#include <QStringList>

class QStandardItemModel;
class QTableView;

namespace morvane {

inline constexpr int kSortRole = Qt::UserRole + 1;

// A read-only cell showing `text`, right-aligned when it shows a number.
QStandardItem* SortedItem(const QString& text, double value, bool number = true);

// Shows `model` with `headers` in `table`, sorted by the first column.
void SetUpSortedTable(QTableView& table, QStandardItemModel& model, const QStringList& headers);

// After the rows are filled again: sorts them as the table's header shows.
void SortAsShown(const QTableView& table, QStandardItemModel& model);

}  // namespace morvane
