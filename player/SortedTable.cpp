/*
 * Sets up and refills tables whose cells carry a number to sort by beside the text they show.
 * SetUpSortedTable comes first and fixes the sort role and the header; after each filling,
 * SortAsShown reads the order back from that header, so the header itself remembers the user's
 * choice. The remaining functions measure the columns and turn their widths into a setting and
 * back.
 */
#include "player/SortedTable.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <algorithm>

namespace morvane {
namespace {

// The width column `c` needs for its header and its cells.
int NeededWidth(const QTableView& table, int c) {
    // QTableView makes sizeHintForColumn protected, while its base class has it public, hence the
    // call through the base.
    const QAbstractItemView& view = table;
    return std::max(view.sizeHintForColumn(c), table.horizontalHeader()->sectionSizeHint(c));
}

}  // namespace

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
    // Also sets the header's sort indicator, which SortAsShown reads at the first filling.
    table.sortByColumn(0, Qt::AscendingOrder);
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.setTabKeyNavigation(false);  // Tab goes on to the next control, arrows move in the table
    table.setWordWrap(false);
    ShowFocus(table);
    table.verticalHeader()->hide();
    table.verticalHeader()->setDefaultSectionSize(table.fontMetrics().height() + 8);
    QHeaderView* header = table.horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setDefaultSectionSize(header->minimumSectionSize());  // grows to its texts once filled
}

void ShowFocus(QAbstractItemView& view) {
    // The selector names the view's own class, so the border does not spread to child widgets of
    // other classes.
    view.setStyleSheet(QStringLiteral("%1:focus { border: 2px solid palette(highlight); }")
                           .arg(QString::fromLatin1(view.metaObject()->className())));
}

void SortAsShown(const QTableView& table, QStandardItemModel& model) {
    QHeaderView* header = table.horizontalHeader();
    model.sort(header->sortIndicatorSection(), header->sortIndicatorOrder());
    // Columns only grow: one of 40 that needs 55 becomes 55, while one the user drew out to 90
    // keeps its width.
    for (int c = 0; c < model.columnCount(); ++c)
        if (header->sectionSize(c) < NeededWidth(table, c)) header->resizeSection(c, NeededWidth(table, c));
}

int ColumnsWidth(const QTableView& table) {
    // Room for the scroll bar is counted whether or not it is showing, so that its appearance does
    // not cover a column.
    int width = 2 * table.frameWidth() + table.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &table);
    for (int c = 0; c < table.model()->columnCount(); ++c)
        if (!table.isColumnHidden(c)) width += std::max(table.horizontalHeader()->sectionSize(c), NeededWidth(table, c));
    return width;
}

// A hidden column has the section size 0 and is written so: "120,80,0".
QByteArray ColumnWidths(const QTableView& table) {
    QByteArrayList widths;
    for (int c = 0; c < table.model()->columnCount(); ++c)
        widths.push_back(QByteArray::number(table.horizontalHeader()->sectionSize(c)));
    return widths.join(',');
}

void SetColumnWidths(const QTableView& table, const QByteArray& widths) {
    const QByteArrayList parts = widths.split(',');
    // An empty setting splits into one empty part, so for a table of several columns it ends here.
    if (parts.size() != table.model()->columnCount()) return;
    std::vector<int> sizes;
    // Every part is checked before any column is touched: "48,x,60" changes nothing at all.
    for (const QByteArray& part : parts) {
        bool number = false;
        const int size = part.toInt(&number);
        if (!number || size < 0) return;
        sizes.push_back(size);
    }
    // A width of 0 comes from a column hidden when the setting was written; applying it would make
    // a column now shown vanish.
    for (int c = 0; c < static_cast<int>(sizes.size()); ++c)
        if (!table.isColumnHidden(c) && sizes[static_cast<std::size_t>(c)] > 0)
            table.horizontalHeader()->resizeSection(c, sizes[static_cast<std::size_t>(c)]);
}

}  // namespace morvane
