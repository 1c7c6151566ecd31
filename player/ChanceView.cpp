/*
 * Shows the chance test of a draw history as a verdict, a line on all counts together, a sortable
 * table and a chart, for a chosen period with or without the bonus number. The constructor builds
 * the widgets, connects both choices to Refresh and calls it once. Refresh compares the choices,
 * the game and the draws with those last tested and returns if nothing changed; otherwise it runs
 * the test and fills every part from the one result, so that they agree.
 */
#include "player/ChanceView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <array>
#include <string_view>

#include "analyses/GamePeriods.h"
#include "analyses/Periods.h"
#include "framework/Translations.h"
#include "history/DrawHistory.h"
#include "player/ChanceVerdictText.h"
#include "player/CountsChart.h"
#include "player/SortedTable.h"
#include "report/ChanceOfHistory.h"

namespace morvane {
namespace {

// The period choices in the order offered: every draw first.
constexpr int kPeriods[] = {6, 1, 2, 3, 4, 5};

QString PText(double p) { return ShownNumber(QString::fromStdString(PValueText(p))); }

}  // namespace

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
    // The items start without text and carry the period number as data; NamePeriods writes the
    // texts. The data and not the position tells the period, as the first item is period 6.
    for (const int p : kPeriods) period_->addItem(QString(), p);
    NamePeriods();
    auto* periodLabel = new QLabel(tr("&Draws:"), this);
    // The buddy makes the label's Alt key move the focus to the period box.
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

    // The eleven headings stand in the order in which FillTable lists the items of a row; a column
    // added or moved here must be changed there too.
    SetUpSortedTable(*table_, *model_,
                     {tr("Number"), tr("Drawn"), tr("Expected"), tr("Fair range (95%)"), tr("p"),
                      tr("Adjusted p"), tr("Stands out"), tr("Gap (draws)"), tr("Raw gap chance"),
                      tr("Chance of so long a gap"), tr("Numbers so long absent")});

    // A third of 5% is about 1.67%, and three such chances add up to at most 5% even when the
    // tests depend on each other, which is what the text's 5 in 100 rests on.
    auto* note = new QLabel(
        tr("p is the exact two-sided chance of a count so far from the expected: the doubled "
           "smaller tail, capped at 1. The fair range holds a number's count in 95 of 100 fair "
           "histories, so with every number tested a few fall outside it by chance alone; the "
           "adjusted p allows for that, and so does the chance of so long a gap (the raw gap "
           "chance is the number's alone). The verdict holds each of its three tests (the counts, "
           "their spread, the gaps) at a third of 5%, so that a fair draw sets off no more than "
           "5 false alarms in 100. A fair draw has no memory: a number long absent is no more "
           "likely to come up in the next draw, nor one drawn often less likely."),
        this);
    note->setWordWrap(true);

    split_ = new QSplitter(Qt::Vertical, this);
    split_->addWidget(table_);
    split_->addWidget(chart_);
    split_->setChildrenCollapsible(false);
    split_->setStretchFactor(0, 1);
    split_->setStretchFactor(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(verdict_);
    layout->addWidget(uniformity_);
    layout->addWidget(split_, 1);
    layout->addWidget(note);

    // Connected only after the items are in, because adding the first item to an empty box changes
    // its current index and would run Refresh on a half-built view.
    QObject::connect(period_, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
    QObject::connect(bonus_, &QCheckBox::toggled, this, [this] { Refresh(); });
    setFocusProxy(period_);  // the view opens on its first choice
    Refresh();
}

// The periods' names, as the charts write them, marked for translation.
constexpr std::array<const char*, 6> kPeriodNames{"", QT_TRANSLATE_NOOP("ChanceView", "Past 2 Years"),
                                                  QT_TRANSLATE_NOOP("ChanceView", "Past Year"),
                                                  QT_TRANSLATE_NOOP("ChanceView", "Past 6 Months"),
                                                  QT_TRANSLATE_NOOP("ChanceView", "Past 3 Months"),
                                                  QT_TRANSLATE_NOOP("ChanceView", "Past 6 Weeks")};
// The names are repeated above because the translation tools need literals to find them. This
// check stops the build when a name here differs from the one in PeriodName, so both must be
// changed together.
static_assert([] {
    for (std::size_t p = 0; p < PeriodName.size(); ++p)
        if (std::string_view(kPeriodNames[p]) != PeriodName[p]) return false;
    return true;
}());

// Each period as the painted screens name it, by the game's calendar: "Past
// 2 Years - 208 Draws" on a game of two draws a week.
void ChanceView::NamePeriods() {
    const HistoryPeriods periods = PeriodsOf(history_);
    for (int i = 0; i < period_->count(); ++i) {
        const int p = period_->itemData(i).toInt();
        period_->setItemText(
            i, p == 6 ? tr("Every draw - %n Draws", nullptr, periods.total)
                      : tr("%1 - %n Draws", nullptr, periods.length[p]).arg(tr(kPeriodNames[p])));
    }
}

void ChanceView::Refresh() {
    const int period = period_->currentData().toInt();
    const bool bonus = bonus_->isChecked();
    // The draws themselves are compared and not just their number, so a corrected draw leads to a
    // new test as well.
    if (period == testedPeriod_ && bonus == testedBonus_ && history_.gameId == testedGame_ &&
        history_.DrawArchive == testedDraws_)
        return;
    // The draw counts in the names depend on the history alone, so a change of period or bonus
    // leaves them. This must come before the tested values are overwritten below, or no change
    // would be seen.
    if (history_.gameId != testedGame_ || history_.DrawArchive != testedDraws_) NamePeriods();
    testedPeriod_ = period;
    testedBonus_ = bonus;
    testedGame_ = history_.gameId;
    testedDraws_ = history_.DrawArchive;
    // The result is kept in a member because the verdict, the table and the chart are all made
    // from it.
    result_ = IsItChance(ChanceInputOf(history_, PeriodFirstDraw(history_, period),
                                       bonus ? BonusMode::Included : BonusMode::Excluded));
    verdict_->setText(ChanceVerdictText::Of(result_));
    uniformity_->setText(
        tr("All the counts together, against a fair draw: %1 on %2 degrees of freedom, p = %3.")
            .arg(ShownNumber(QString::number(result_.whole.statistic, 'f', 1)))
            .arg(result_.whole.degrees)
            .arg(PText(result_.whole.p)));
    FillTable();
    chart_->Show(result_);
}

void ChanceView::FillTable() {
    // Removes the rows but keeps the headings, which clear() would remove too.
    model_->setRowCount(0);
    for (const NumberChance& c : result_.numbers) {
        QString standsOut = !c.standsOut           ? QString()
                            : c.count > c.expected ? tr("more often")
                                                   : tr("less often");
        // A number can stand out by its count and its gap at once, and the cell then joins both,
        // as in "less often, long absent".
        if (c.gapStandsOut)
            standsOut =
                standsOut.isEmpty() ? tr("long absent") : tr("%1, long absent").arg(standsOut);
        // Gives the text column a sensible order: 0 for nothing, 1 for less often, 2 for more
        // often, and 4 more for long absent. A number drawn less often and long absent gets 5, so
        // each long absent number ranks above those that are not.
        const int standsOutOrder =
            (c.standsOut ? (c.count > c.expected ? 2 : 1) : 0) + (c.gapStandsOut ? 4 : 0);
        const QString gap = c.drawn ? QString::number(c.gap) : tr("%1, never drawn").arg(c.gap);
        // Each item gets the shown text and the number behind it, because as text "10" would come
        // before "9". The fair range goes by its lower end, and a gap marked "never drawn" still
        // goes by its length.
        model_->appendRow(
            {SortedItem(QString::number(c.number), c.number),
             SortedItem(QString::number(c.count), c.count),
             SortedItem(ShownNumber(QString::number(c.expected, 'f', 1)), c.expected),
             SortedItem(tr("%1 to %2").arg(c.low).arg(c.high), c.low), SortedItem(PText(c.p), c.p),
             SortedItem(PText(c.adjusted), c.adjusted), SortedItem(standsOut, standsOutOrder),
             SortedItem(gap, c.gap), SortedItem(PText(c.gapChance), c.gapChance),
             SortedItem(PText(c.gapAdjusted), c.gapAdjusted),
             SortedItem(ShownNumber(QString::number(c.numbersThatLong, 'f', 1)), c.numbersThatLong)});
    }
    // The rows were added in the order of the result, so the sorting is applied once they are all
    // in.
    SortAsShown(*table_, *model_);
}

}  // namespace morvane
