/*
 * Shows the odds of one era of a game as a sentence and a table. Control runs one way: a change of
 * game lists its eras anew, and a change of era works out the sentence and the rows. The current
 * indices of the two boxes are the only record of the choice, and they index PrizeGames() and the
 * game's eras directly, so the boxes must keep the order of those lists. Odds come from the core
 * as English text and are put into the shown language just before display.
 */
#include "player/OddsView.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "chance/Odds.h"
#include "chance/PrizeGames.h"
#include "framework/Translations.h"
#include "player/SortedTable.h"

namespace morvane {
namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// The odds as the core writes them ("1 in 62,891,499", "never") in the
// language shown.
QString OddsView::OddsText(const std::string& odds) {
    // Only a text that begins with the prefix is split: of "1 in 62,891,499" the part "62,891,499"
    // goes to ShownNumber. Any text that is neither this nor "never" is shown unchanged.
    const std::string oneIn = "1 in ";
    if (odds.rfind(oneIn, 0) == 0) return tr("1 in %1").arg(ShownNumber(Text(odds.substr(oneIn.size()))));
    return odds == "never" ? tr("never") : Text(odds);
}

// A prize category as the core names it ("6/7 + bonus") in the language shown.
QString OddsView::CategoryText(const std::string& category) { return PrizeCategoryText(category); }

namespace {

// The wins of a play on average, and the chance that a play wins, shown
// when a play is several lines.
constexpr int kPlayColumn = 4;
// Both constants count from 0 in the constructor's list of headers, so a column put in before them
// shifts them.
constexpr int kPlayChanceColumn = 5;

}  // namespace

OddsView::OddsView(QWidget* parent)
    : QWidget(parent),
      game_(new QComboBox(this)),
      era_(new QComboBox(this)),
      summary_(new QLabel(this)),
      model_(new QStandardItemModel(this)),
      table_(new QTableView(this)) {
    // Filled before the signals are connected, so the first item becoming current does not yet
    // call ListEras.
    for (const PrizeGame& g : PrizeGames()) game_->addItem(QCoreApplication::translate("Game", g.title));
    // The ampersand makes a shortcut key, which moves the focus to the label's buddy.
    auto* gameLabel = new QLabel(tr("&Game:"), this);
    gameLabel->setBuddy(game_);
    auto* eraLabel = new QLabel(tr("&Era:"), this);
    eraLabel->setBuddy(era_);
    auto* choices = new QHBoxLayout;
    choices->addWidget(gameLabel);
    choices->addWidget(game_);
    choices->addSpacing(16);
    choices->addWidget(eraLabel);
    choices->addWidget(era_);
    choices->addStretch();

    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    SetUpSortedTable(*table_, *model_,
                     {tr("Prize category"), tr("Bonus number"), tr("Chance"), tr("Odds, one line"),
                      tr("Odds, one play"), tr("Chance, one play")});

    auto* note = new QLabel(
        tr("Every line has exactly these odds, whatever numbers it holds: no choice of numbers, "
           "past draws or system makes a line more likely to win."),
        this);
    note->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(summary_);
    layout->addWidget(table_, 1);
    layout->addWidget(note);

    QObject::connect(game_, &QComboBox::currentIndexChanged, this, [this] { ListEras(); });
    QObject::connect(era_, &QComboBox::currentIndexChanged, this, [this] { ShowOdds(); });
    setFocusProxy(game_);  // the view opens on its first choice
    ListEras();
}

void OddsView::ShowGame(std::string_view name) {
    const std::span<const PrizeGame> games = PrizeGames();
    // The place in the list is also the row in the box; a changed index then reaches ListEras
    // through the signal.
    for (std::size_t i = 0; i < games.size(); ++i)
        if (games[i].name == name) game_->setCurrentIndex(static_cast<int>(i));
}

// The eras of the chosen game, the latest chosen.
void OddsView::ListEras() {
    // A box without a choice has the index -1, which is read here as the first game.
    const PrizeGame& game =
        PrizeGames()[static_cast<std::size_t>(std::max(0, game_->currentIndex()))];
    // Clearing the box, adding its first item and choosing the last would each signal a change and
    // run ShowOdds on a list half filled. The signals are held back, and ShowOdds is called once
    // at the end instead.
    const QSignalBlocker quiet(era_);
    era_->clear();
    for (std::size_t e = 0; e < game.eras.size(); ++e) {
        const PrizeEra& era = game.eras[e];
        era_->addItem(tr("From %1: %2 of 1 to %3")
                          .arg(QString::fromLatin1(era.from))
                          .arg(era.rule.drawn)
                          .arg(era.rule.numbers));
    }
    era_->setCurrentIndex(era_->count() - 1);
    ShowOdds();
}

void OddsView::ShowOdds() {
    const PrizeGame& game =
        PrizeGames()[static_cast<std::size_t>(std::max(0, game_->currentIndex()))];
    // at() throws for a game with no eras, where plain indexing would read past the end.
    const PrizeEra& era = game.eras.at(static_cast<std::size_t>(std::max(0, era_->currentIndex())));
    const EraOdds odds = OddsOf(era, game.linesPerPlay);
    QString text =
        tr("A line is %1 numbers of 1 to %2: there are %3 different lines, one of them drawn. ")
            .arg(era.rule.drawn)
            .arg(era.rule.numbers)
            .arg(ShownNumber(Text(GroupedDigits(odds.combinations))));
    if (game.linesPerPlay == 1) {
        text += tr("A play is one line. ");
        text += tr("Any prize: %1 a line, %2 a play.")
                    .arg(OddsText(OneInText(odds.anyPrize)), OddsText(OneInText(odds.anyPrizePlay)));
        // With one line a play, the wins on average and the chance to win are the same figure, so
        // the last column is hidden. The header is set on each call because the game before may
        // have had the other wording.
        model_->setHeaderData(kPlayColumn, Qt::Horizontal, tr("Odds, one play"));
        table_->setColumnHidden(kPlayChanceColumn, true);
    } else {
        // A play's lines are different lines: the prizes it wins on average
        // add up their chances, while the chance that it wins anything counts
        // the plays with at least one winning line.
        text += tr("A play is %1 different lines. Any prize: %2 a line. Prizes per play, on average: %3. "
                   "Chance that a play wins a prize: %4.")
                    .arg(game.linesPerPlay)
                    .arg(OddsText(OneInText(odds.anyPrize)), OddsText(OneInText(odds.anyPrizePlay)),
                         OddsText(OneInText(odds.playAnyPrize)));
        model_->setHeaderData(kPlayColumn, Qt::Horizontal, tr("Per play, on average"));
        table_->setColumnHidden(kPlayChanceColumn, false);
    }
    summary_->setText(text);

    // Removes the rows but keeps the headers, the column widths and the sort indicator, which
    // clear() would not do for the headers.
    model_->setRowCount(0);
    for (std::size_t i = 0; i < odds.categories.size(); ++i) {
        const CategoryOdds& c = odds.categories[i];
        const QString bonus = c.condition == BonusCondition::Required   ? tr("on the line")
                              : c.condition == BonusCondition::Excluded ? tr("not on the line")
                                                                        : tr("either way");
        const double chance = c.line.Value();
        // The cells must follow the order of the constructor's headers. The category sorts by its
        // place i in the core's list, not by its translated name. The odds sort by the chance
        // behind them, so in ascending order "1 in 100" (0.01) comes before "1 in 10" (0.1).
        model_->appendRow(
            {SortedItem(CategoryText(CategoryName(era.rule, c.category)), static_cast<double>(i), false),
             SortedItem(bonus, static_cast<double>(c.condition), false),
             SortedItem(Text(FractionText(c.line)), chance), SortedItem(OddsText(OneInText(c.line)), chance),
             SortedItem(OddsText(OneInText(c.play)), c.play.Value()),
             SortedItem(OddsText(OneInText(c.playChance)), c.playChance.Value())});
    }
    // The model does not sort rows as they are appended, so the order the user chose is applied
    // once all are in.
    SortAsShown(*table_, *model_);
}

}  // namespace morvane
