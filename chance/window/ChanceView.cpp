/*
 * Shows how the draws of a chosen period compare with a fair draw. The constructor builds the
 * choosers, labels, table and chart, and connects both choosers to Refresh. Refresh runs the test
 * when the period, the bonus choice or the draws differ from those last tested, keeps the result
 * in result_, and then brings the labels, table and chart up to date from it. FillTable reads
 * result_, so it must run after the test.
 */
#include "chance/window/ChanceView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "chance/window/CountsChart.h"
#include "chance/window/SortedTable.h"
#include "report/ChanceOfHistory.h"

namespace morvane {
namespace {

// The period choices in the order offered: every draw first.
constexpr int kPeriods[] = {6, 1, 2, 3, 4, 5};
// Indexed by the period's value, not by its place in the list above: period 1 is 104 draws and
// period 5 is 6. Entry 0 fills a place no period uses, and period 6 has no entry, so it must be
// handled before indexing.
constexpr int kPeriodDraws[] = {0, 104, 52, 26, 13, 6};

QString PText(double p) { return QString::fromStdString(PValueText(p)); }

}  // namespace

// The history is kept by reference and read again at each Refresh, so it must outlive this widget.
ChanceView::ChanceView(const DrawHistory& history, QWidget* parent)
    : QWidget(parent),
      history_(history),
      period_(new QComboBox(this)),
      bonus_(new QCheckBox(tr("Count the &bonus number"), this)),
      verdict_(new QLabel(this)),
      uniformity_(new QLabel(this)),
      model_(new QStandardItemModel(this)),
      table_(new QTableView(this)),
      chart_(new CountsChart(this)) {
    // Each item carries its period value as data, and Refresh reads that value back, so the order
    // of the items can change without changing what they mean. The test for 6 also keeps the index
    // inside kPeriodDraws.
    for (const int p : kPeriods)
        period_->addItem(
            p == 6 ? tr("Every draw") : tr("The last %n draws", nullptr, kPeriodDraws[p]), p);
    auto* periodLabel = new QLabel(tr("&Draws:"), this);
    periodLabel->setBuddy(period_);
    auto* choices = new QHBoxLayout;
    choices->addWidget(periodLabel);
    choices->addWidget(period_);
    choices->addSpacing(16);
    choices->addWidget(bonus_);
    choices->addStretch();

    for (QLabel* label : {verdict_, uniformity_}) {
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    QFont bold = verdict_->font();
    bold.setBold(true);
    verdict_->setFont(bold);

    // The headings must stay in the order in which FillTable lists the items of a row.
    SetUpSortedTable(*table_, *model_,
                     {tr("Number"), tr("Drawn"), tr("Expected"), tr("Fair range (95%)"), tr("p"),
                      tr("Adjusted p"), tr("Stands out"), tr("Gap (draws)"),
                      tr("Chance of so long a gap"), tr("Numbers so long absent")});

    auto* note = new QLabel(tr("The fair range holds a number's count in 95 of 100 fair histories, "
                               "so with every number tested a few "
                               "fall outside it by chance alone; the adjusted p allows for that. A "
                               "fair draw has no memory: a number "
                               "long absent is no more likely to come up in the next draw, nor one "
                               "drawn often less likely."),
                            this);
    note->setWordWrap(true);

    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(table_);
    split->addWidget(chart_);
    split->setChildrenCollapsible(false);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(verdict_);
    layout->addWidget(uniformity_);
    layout->addWidget(split, 1);
    layout->addWidget(note);

    // Connected only after the box is filled, because adding the first item already changes the
    // current index and would start a test on a half-built widget.
    QObject::connect(period_, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
    QObject::connect(bonus_, &QCheckBox::toggled, this, [this] { Refresh(); });
    // testedPeriod_ starts at -1, which no choice has, so this first call does run the test, even
    // for an empty history.
    Refresh();
}

void ChanceView::Refresh() {
    const int period = period_->currentData().toInt();
    const bool bonus = bonus_->isChecked();
    // Comparing the draws themselves notices any change to them, not just a new count. The early
    // return makes it cheap to call this often and leaves the table as it is when nothing has
    // changed.
    if (period == testedPeriod_ && bonus == testedBonus_ && history_.DrawArchive == testedDraws_)
        return;
    testedPeriod_ = period;
    testedBonus_ = bonus;
    // A copy is needed: the history may change in place, and a reference to it would then always
    // compare equal.
    testedDraws_ = history_.DrawArchive;
    result_ = IsItChance(ChanceInputOf(history_, PeriodFirstDraw(history_, period),
                                       bonus ? BonusMode::Included : BonusMode::Excluded));
    verdict_->setText(QString::fromStdString(result_.verdict));
    uniformity_->setText(
        tr("All the counts together, against a fair draw: %1 on %2 degrees of freedom, p = %3.")
            .arg(result_.whole.statistic, 0, 'f', 1)
            .arg(result_.whole.degrees)
            .arg(PText(result_.whole.p)));
    FillTable();
    chart_->Show(result_);
}

void ChanceView::FillTable() {
    // Drops the rows but keeps the headings, which clear() would remove as well.
    model_->setRowCount(0);
    for (const NumberChance& c : result_.numbers) {
        const QString standsOut = !c.standsOut           ? QString()
                                  : c.count > c.expected ? tr("more often")
                                                         : tr("less often");
        // A number never drawn in the period still has a gap to show; the words tell it apart from
        // a gap that follows a real draw.
        const QString gap = c.drawn ? QString::number(c.gap) : tr("%1, never drawn").arg(c.gap);
        // Each item pairs its text with the number behind it, since text alone would put "10"
        // before "9". The fair range goes by its lower end, and the stand-out column by 2 for more
        // often, 1 for less often and 0 for neither.
        model_->appendRow(
            {SortedItem(QString::number(c.number), c.number),
             SortedItem(QString::number(c.count), c.count),
             SortedItem(QString::number(c.expected, 'f', 1), c.expected),
             SortedItem(tr("%1 to %2").arg(c.low).arg(c.high), c.low), SortedItem(PText(c.p), c.p),
             SortedItem(PText(c.adjusted), c.adjusted),
             SortedItem(standsOut, c.standsOut ? (c.count > c.expected ? 2 : 1) : 0),
             SortedItem(gap, c.gap), SortedItem(PText(c.gapChance), c.gapChance),
             SortedItem(QString::number(c.numbersThatLong, 'f', 1), c.numbersThatLong)});
    }
    // Called after the last row is in, since the rows were appended in the result's order and not
    // in the table's.
    SortAsShown(*table_, *model_);
}

}  // namespace morvane
