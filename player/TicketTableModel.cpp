/*
 * Serves ticket records to a table view, a row a ticket and a column a property. SetRecords
 * replaces them all at once; data() then works out each cell's value when asked, so no cell text
 * is stored.
 */
#include "player/TicketTableModel.h"

#include <numeric>

namespace morvane {
namespace {

// A play's few lines show whole; a wheel's many lines by the numbers they are made of.
constexpr std::size_t kLinesShownWhole = 3;

}  // namespace

QString TicketTableModel::NumbersCell(const SavedTicket& t) {
    // A ticket without lines shows its numbers, and up to three lines are written out. With four,
    // the cell gives the count and the ticket's numbers.
    if (t.lines.empty()) return QString::fromStdString(NumbersText(t.numbers));
    if (t.lines.size() <= kLinesShownWhole) return QString::fromStdString(LinesText(t.lines));
    return tr("%n lines of %1", nullptr, static_cast<int>(t.lines.size())).arg(QString::fromStdString(NumbersText(t.numbers)));
}

void TicketTableModel::SetRecords(std::vector<TicketRecord> records) {
    // The swap lies between the two reset calls so that views drop their old indexes and ask for
    // the row count again.
    beginResetModel();
    records_ = std::move(records);
    endResetModel();
}

int TicketTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and the cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(records_.size());
}

int TicketTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant TicketTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount({})) return {};
    // Given as a plain int, which FillTableDocument reads back with toInt to align the printed
    // column.
    if (role == Qt::TextAlignmentRole && index.column() == Wins) return static_cast<int>(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole) return {};
    const TicketRecord& r = records_[static_cast<std::size_t>(index.row())];
    const SavedTicket& t = r.ticket;
    switch (index.column()) {
    case Name: return QString::fromStdString(t.name);
    case Numbers: return NumbersCell(t);
    case From: return QString::fromStdString(t.from);
    case To: return t.to.empty() ? tr("plays on") : QString::fromStdString(t.to);
    // The counts of all categories are added: {1, 0, 2} shows 3.
    case Wins: return std::accumulate(r.result.perCategory.begin(), r.result.perCategory.end(), 0);
    case Best:
        if (!r.result.best) return tr("none");
        // Five matches with the bonus, where drawn_ is 7, read "5 of 7 + bonus".
        return tr("%1 of %2%3").arg(r.result.best->matches).arg(drawn_).arg(r.result.best->bonus ? tr(" + bonus") : QString());
    case Note: return QString::fromStdString(t.note);
    default: return {};
    }
}

QVariant TicketTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    switch (section) {
    case Name: return tr("Name");
    case Numbers: return tr("Numbers");
    case From: return tr("From");
    case To: return tr("To");
    case Wins: return tr("Wins");
    case Best: return tr("Best match");
    case Note: return tr("Note");
    default: return {};
    }
}

}  // namespace morvane
