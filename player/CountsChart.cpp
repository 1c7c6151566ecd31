/*
 * Draws the result of a chance test as a chart that each call of Show builds afresh. The series
 * and axes of the last result go first; then one pass over the numbers fills the bars, both edges
 * of the band and the expected line, and finds the tallest value among counts and upper limits.
 * That value sets the height of the count axis. The axes are attached at the end, when all series
 * are in the chart.
 */
#include "player/CountsChart.h"

#include <QAreaSeries>
#include <QBarSet>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>

#include "chance/IsItChance.h"

namespace morvane {

CountsChart::CountsChart(QWidget* parent) : QChartView(new QChart, parent) {
    setRenderHint(QPainter::Antialiasing);
    setMinimumHeight(240);
    setFocusPolicy(Qt::NoFocus);
    chart()->legend()->setAlignment(Qt::AlignBottom);
    chart()->setMargins(QMargins(4, 4, 4, 4));
}

void CountsChart::Show(const ChanceResult& r) {
    QChart* c = chart();
    c->removeAllSeries();
    // Removing the series does not remove their axes, and removeAxis hands each axis back to the
    // caller, who must delete it.
    for (QAbstractAxis* axis : c->axes()) {
        c->removeAxis(axis);
        delete axis;
    }
    c->setTitle(tr("How often each number was drawn, and a fair draw's range"));

    // Bar i stands at x = i: an empty bar 0 first puts number n at x = n,
    // on a value axis that labels every fifth number.
    auto* usual = new QBarSet(tr("Drawn"));
    auto* standing = new QBarSet(tr("Drawn, stands out"));
    *usual << 0;
    *standing << 0;
    auto* upper = new QLineSeries;
    auto* lower = new QLineSeries;
    auto* expected = new QLineSeries;
    // Starts at 1 so that the count axis has some height even when nothing was drawn.
    int top = 1;
    for (const NumberChance& n : r.numbers) {
        *usual << (n.standsOut ? 0 : n.count);
        *standing << (n.standsOut ? n.count : 0);
        // Number 7 spans 6.5 to 7.5, so the steps of neighbouring numbers meet and the band and
        // line run on without gaps.
        const double left = n.number - 0.5, right = n.number + 0.5;
        upper->append(left, n.high);
        upper->append(right, n.high);
        lower->append(left, n.low);
        lower->append(right, n.low);
        expected->append(left, n.expected);
        expected->append(right, n.expected);
        top = std::max({top, n.count, n.high});
    }
    standing->setColor(QColor(0xC0, 0x30, 0x30));
    // At each number one of the two sets holds 0, so the stack shows the whole count in a single
    // colour.
    auto* bars = new QStackedBarSeries;
    bars->append(usual);
    bars->append(standing);
    bars->setBarWidth(0.7);
    auto* band = new QAreaSeries(upper, lower);
    band->setName(tr("Fair range (95%)"));
    band->setColor(QColor(0x40, 0x80, 0xC0, 0x50));
    band->setBorderColor(QColor(0x40, 0x80, 0xC0, 0x90));
    expected->setName(tr("Expected"));
    expected->setColor(QColor(0x20, 0x20, 0x20));
    c->addSeries(band);
    c->addSeries(bars);
    c->addSeries(expected);
    // The band's edges belong to no chart: they go with the band.
    upper->setParent(band);
    lower->setParent(band);

    auto* numbers = new QValueAxis;
    numbers->setRange(0.5, static_cast<double>(r.numbers.size()) + 0.5);
    numbers->setTickType(QValueAxis::TicksDynamic);
    numbers->setTickAnchor(0);
    numbers->setTickInterval(5);
    numbers->setLabelFormat(QStringLiteral("%d"));
    numbers->setGridLineVisible(false);
    numbers->setTitleText(tr("Number"));
    auto* counts = new QValueAxis;
    // A tenth of headroom: a top of 50 asks for 55, which applyNiceNumbers then fits to round
    // steps.
    counts->setRange(0, top * 1.1);
    counts->applyNiceNumbers();
    counts->setLabelFormat(QStringLiteral("%d"));
    c->addAxis(numbers, Qt::AlignBottom);
    c->addAxis(counts, Qt::AlignLeft);
    for (QAbstractSeries* s : c->series()) {
        s->attachAxis(numbers);
        s->attachAxis(counts);
    }
}

}  // namespace morvane
