#pragma once
// Tables of the player's window: read-only rows that sort by their values,
// not by their texts ("9" before "10"), and keep the order the player chose
// when they are filled again.
#include <QByteArray>
#include <QStandardItem>
#include <QStringList>

class QAbstractItemView;
class QStandardItemModel;
class QTableView;

namespace morvane {

inline constexpr int kSortRole = Qt::UserRole + 1;

// A read-only cell showing `text`, right-aligned when it shows a number.
QStandardItem* SortedItem(const QString& text, double value, bool number = true);

// Shows `model` with `headers` in `table`, sorted by the first column; its
// columns take the width of their texts once filled, and the user may
// change them.
void SetUpSortedTable(QTableView& table, QStandardItemModel& model, const QStringList& headers);

// After the rows are filled again: sorts them as the table's header shows,
// and widens each column too narrow for its texts.
void SortAsShown(const QTableView& table, QStandardItemModel& model);

// Draws a frame in the highlight colour round `view` while it has the
// focus, which a table's current cell alone hardly shows.
void ShowFocus(QAbstractItemView& view);

// The width of `table` that shows each of its columns whole, beside the
// scroll bar of its rows.
int ColumnsWidth(const QTableView& table);

// The widths of the table's columns as a setting ("48,40,..."), and back: a
// setting of another number of columns, or not of widths, is left aside.
QByteArray ColumnWidths(const QTableView& table);
void SetColumnWidths(const QTableView& table, const QByteArray& widths);

}  // namespace morvane
