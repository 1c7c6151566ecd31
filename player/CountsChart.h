#pragma once
// The counts of the chance test as bars, within the band of a fair draw's
// central 95% range and beside its expected count; a number that stands out
// after adjustment has a bar of its own colour.
#include <QChartView>
#include <QCoreApplication>

namespace morvane {

struct ChanceResult;

class CountsChart : public QChartView {
    Q_DECLARE_TR_FUNCTIONS(CountsChart)

public:
    explicit CountsChart(QWidget* parent = nullptr);
    void Show(const ChanceResult& r);
};

}  // namespace morvane
