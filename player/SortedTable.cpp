#include "player/SortedTable.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

namespace morvane {

QStandardItem* SortedItem(const QString& text, double value, bool number) {
    auto* item = new QStandardItem(text);
    item->setData(value, kSortRole);
    item->setEditable(false);
    if (number) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

void SetUpSortedTable(QTableView& table, QStandardItemModel& model, const QStringList& headers) {
    model.setSortRole(kSortRole);
    model.setHorizontalHeaderLabels(headers);
    table.setModel(&model);
    table.setSortingEnabled(true);
    table.sortByColumn(0, Qt::AscendingOrder);
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.setTabKeyNavigation(false);  // Tab goes on to the next control, arrows move in the table
    table.verticalHeader()->hide();
    table.verticalHeader()->setDefaultSectionSize(table.fontMetrics().height() + 8);
    table.horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void SortAsShown(const QTableView& table, QStandardItemModel& model) {
    const QHeaderView* header = table.horizontalHeader();
    model.sort(header->sortIndicatorSection(), header->sortIndicatorOrder());
}

}  // namespace morvane
