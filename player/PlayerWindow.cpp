/*
 * Holds the two views as tabs of one window and keeps them on the game of the history. Both Show
 * and the window becoming active lead to FollowGame, which compares the history's game with the
 * window's own copy. The layout is read from the settings once, in the constructor, and written
 * each time the program hides the window. The window also watches its parent and closes when that
 * is hidden.
 */
#include "player/PlayerWindow.h"

#include <QEvent>
#include <QKeyEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "framework/MainFrame.h"
#include "history/DrawHistory.h"
#include "player/ChanceView.h"
#include "player/OddsView.h"
#include "player/SortedTable.h"
#include "player/WindowFit.h"

namespace morvane {
namespace {

// The settings' group of the window, and what it keeps there.
const QString kGroup = QStringLiteral("PlayerWindow");
const QString kSplit = QStringLiteral("split");
const QString kChanceColumns = QStringLiteral("chanceColumns");
const QString kOddsColumns = QStringLiteral("oddsColumns");

// The size the window has always opened at, enough for all but the widest tables.
constexpr QSize kPlainSize{820, 680};

// A missing layout counts as no margins.
int Sides(const QLayout* layout) {
    const QMargins m = layout ? layout->contentsMargins() : QMargins();
    return m.left() + m.right();
}

}  // namespace

PlayerWindow::PlayerWindow(const DrawHistory& history, QWidget* parent)
    : QWidget(parent, Qt::Window),
      history_(history),
      game_(history.gameId),
      tabs_(new QTabWidget(this)),
      chance_(new ChanceView(history, tabs_)),
      odds_(new OddsView(tabs_)) {
    ShowTitle();
    odds_->ShowGame(GameOf(game_).name);
    tabs_->addTab(chance_, tr("&Is it chance?"));
    tabs_->addTab(odds_, tr("&Odds"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);  // the tabs' own frame is margin enough
    layout->addWidget(tabs_);
    // Must follow ShowGame, the tabs and the layout, since WholeTablesSize measures the filled
    // odds table and the margins around it.
    RestoreLayout();
    if (parent) parent->installEventFilter(this);
}

QSize PlayerWindow::WholeTablesSize() const {
    // Around a table: the window's margins, the frame of the tabs' page (what
    // the tabs add to the widest page) and the view's margins.
    const int pages = std::max(chance_->minimumSizeHint().width(), odds_->minimumSizeHint().width());
    // If the tabs need 560 and the wider page 540, the frame is 20.
    const int frame = tabs_->minimumSizeHint().width() - pages;
    const int around = Sides(layout()) + frame + std::max(Sides(chance_->layout()), Sides(odds_->layout()));
    const int table = std::max(ColumnsWidth(*chance_->Table()), ColumnsWidth(*odds_->Table()));
    // Only the width grows: 40 around a table of 900 gives 940, while a table of 700 stays at the
    // plain 820.
    return {std::max(kPlainSize.width(), around + table), kPlainSize.height()};
}

void PlayerWindow::RestoreLayout() {
    PlaceWindow(*this, kGroup, WholeTablesSize());
    const QByteArray split = KeptSetting(kGroup, kSplit);
    if (!split.isEmpty()) chance_->Split()->restoreState(split);
    SetColumnWidths(*chance_->Table(), KeptSetting(kGroup, kChanceColumns));
    SetColumnWidths(*odds_->Table(), KeptSetting(kGroup, kOddsColumns));
}

void PlayerWindow::hideEvent(QHideEvent* event) {
    // A spontaneous event comes from the window system, as when the window is minimised; only a
    // hide by the program itself stores the layout.
    if (!event->spontaneous()) {
        KeepWindowPlace(*this, kGroup);
        KeepSetting(kGroup, kSplit, chance_->Split()->saveState());
        KeepSetting(kGroup, kChanceColumns, ColumnWidths(*chance_->Table()));
        KeepSetting(kGroup, kOddsColumns, ColumnWidths(*odds_->Table()));
    }
    QWidget::hideEvent(event);
}

bool PlayerWindow::eventFilter(QObject* watched, QEvent* event) {
    // Minimising the parent must not close this window, so spontaneous hides are passed over here
    // too.
    if (watched == parentWidget() && event->type() == QEvent::Hide && !event->spontaneous())
        close();
    return QWidget::eventFilter(watched, event);
}

void PlayerWindow::ShowTitle() {
    setWindowTitle(tr("Morvane - Player") + QString::fromStdString(GameTitleSuffix(GameOf(game_))));
}

void PlayerWindow::FollowGame() {
    // The odds change only with the history's game, so a game picked by hand in the Odds tab
    // survives a switch to another window and back.
    if (history_.gameId != game_) {
        game_ = history_.gameId;
        ShowTitle();
        odds_->ShowGame(GameOf(game_).name);
    }
    // Called even when the game is the same, because draws may have been added to it.
    chance_->Refresh();
}

void PlayerWindow::Show(PlayerView view) {
    // When the window is opened again the game may be unchanged, and FollowGame would then leave a
    // game picked by hand in place.
    if (!isVisible()) odds_->ShowGame(GameOf(history_.gameId).name);
    FollowGame();
    // The indices follow the order of the addTab calls in the constructor; Shown reads them back
    // the same way.
    tabs_->setCurrentIndex(view == PlayerView::Odds ? 1 : 0);
    show();
    raise();
    activateWindow();
    tabs_->currentWidget()->setFocus();
}

PlayerView PlayerWindow::Shown() const {
    return tabs_->currentIndex() == 1 ? PlayerView::Odds : PlayerView::Chance;
}

void PlayerWindow::changeEvent(QEvent* event) {
    // This event comes on losing activation as well as on gaining it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FollowGame();
    QWidget::changeEvent(event);
}

void PlayerWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace morvane
