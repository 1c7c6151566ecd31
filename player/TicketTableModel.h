#pragma once
// The saved tickets of a game as a table: one row a ticket, with its lines
// and its record.
#include <QAbstractTableModel>
#include <QCoreApplication>
#include <vector>

#include "report/TicketRecord.h"

namespace morvane {

class TicketTableModel : public QAbstractTableModel {
    Q_DECLARE_TR_FUNCTIONS(TicketTableModel)

public:
    enum ColumnId { Name, Numbers, From, To, Wins, Best, Note, ColumnCount };

    // `drawn`: the numbers a line of the game holds, which a best match counts of.
    TicketTableModel(int drawn, QObject* parent) : QAbstractTableModel(parent), drawn_(drawn) {}

    void SetRecords(std::vector<TicketRecord> records);
    const std::vector<TicketRecord>& Records() const { return records_; }

    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // "3 9 17 25 33 41 47"; a ticket's few lines joined by commas; "30 lines of 1 2 ... 10".
    static QString NumbersCell(const SavedTicket& t);

private:
    int drawn_;
    std::vector<TicketRecord> records_;
};

}  // namespace morvane
