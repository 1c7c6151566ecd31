#pragma once
// "Is it chance?": the draws of a period against a fair draw. A sentence of
// verdict, the uniformity of all counts, a sortable table of each number
// (count, expected, the fair range, p-values, gap) and a chart of the counts
// within the fair draw's band.
#include <QCoreApplication>
#include <QWidget>
#include <optional>
#include <vector>

#include "chance/IsItChance.h"
#include "history/Draw.h"
#include "history/Game.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSplitter;
class QStandardItemModel;
class QTableView;

namespace morvane {

struct DrawHistory;
class CountsChart;

class ChanceView : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(ChanceView)

public:
    explicit ChanceView(const DrawHistory& history, QWidget* parent = nullptr);

    // Works the test out again if the history or a choice has changed since.
    void Refresh();

    const ChanceResult& Result() const { return result_; }
    QComboBox* PeriodBox() const { return period_; }
    QCheckBox* BonusBox() const { return bonus_; }
    QTableView* Table() const { return table_; }
    QStandardItemModel* Model() const { return model_; }
    CountsChart* Chart() const { return chart_; }
    // Shares the view between the table and the chart.
    QSplitter* Split() const { return split_; }
    QLabel* Verdict() const { return verdict_; }
    QLabel* Uniformity() const { return uniformity_; }

private:
    void NamePeriods();
    void FillTable();

    const DrawHistory& history_;
    QComboBox* period_;
    QCheckBox* bonus_;
    QLabel* verdict_;
    QLabel* uniformity_;
    QStandardItemModel* model_;
    QTableView* table_;
    CountsChart* chart_;
    QSplitter* split_;

    ChanceResult result_;
    // What the result was worked out from.
    std::vector<Draw> testedDraws_;
    int testedPeriod_ = -1;
    bool testedBonus_ = false;
    std::optional<GameId> testedGame_;  // none before the first test
};

}  // namespace morvane
