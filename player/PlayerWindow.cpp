#include "player/PlayerWindow.h"

#include <QEvent>
#include <QKeyEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include "framework/MainFrame.h"
#include "history/DrawHistory.h"
#include "player/ChanceView.h"
#include "player/OddsView.h"

namespace morvane {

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
    layout->addWidget(tabs_);
    resize(820, 680);
    if (parent) parent->installEventFilter(this);
}

bool PlayerWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Hide && !event->spontaneous())
        close();
    return QWidget::eventFilter(watched, event);
}

void PlayerWindow::ShowTitle() {
    setWindowTitle(tr("Morvane - Player") + QString::fromStdString(GameTitleSuffix(GameOf(game_))));
}

void PlayerWindow::FollowGame() {
    if (history_.gameId != game_) {
        game_ = history_.gameId;
        ShowTitle();
        odds_->ShowGame(GameOf(game_).name);
    }
    chance_->Refresh();
}

void PlayerWindow::Show(PlayerView view) {
    if (!isVisible()) odds_->ShowGame(GameOf(history_.gameId).name);
    FollowGame();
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
