#pragma once
// The saved tickets of a game as a table: one row a ticket, with its record.
#include <QAbstractTableModel>
#include <QCoreApplication>
#include <vector>

#include "report/TicketRecord.h"

namespace morvane {

class TicketTableModel : public QAbstractTableModel {
    Q_DECLARE_TR_FUNCTIONS(TicketTableModel)

public:
    enum ColumnId { Name, Numbers, From, To, Wins, Best, Note, ColumnCount };

    explicit TicketTableModel(QObject* parent) : QAbstractTableModel(parent) {}

    void SetRecords(std::vector<TicketRecord> records);
    const std::vector<TicketRecord>& Records() const { return records_; }

    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<TicketRecord> records_;
};

}  // namespace morvane
