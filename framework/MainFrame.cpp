/*
 * Builds the top-level window and keeps its screens stacked. Menu bars and screens live in two
 * stacked widgets inside one scrolled content widget, and ShowTop() points both at the last entry
 * of stack_, so they have to be added and removed in pairs. PlaceOnScreen() switches on fitting to
 * the screen's free area; until then Push() gives the window its content's size. The first fit may
 * come before the window has a frame, so moveEvent() does another once the frame's margins are
 * known.
 */
#include "framework/MainFrame.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "framework/ProgramIcon.h"
#include "framework/ScreenWindow.h"
#include "history/Game.h"

namespace morvane {

std::string GameTitleSuffix(const Game& game) {
    return game.named ? " - " + QCoreApplication::translate("Game", game.title).toStdString() : std::string();
}

// With a scroll bar of 16, content of 800 x 700 in a room of 1000 x 600 is too tall, so 16 is
// added to the width: 816 x 700, cut to 816 x 600. In a room of 790 x 600, content of 800 x 590
// needs a bar across, which makes it 606 high and so needs the other bar too.
QSize WindowSizeFor(QSize content, QSize room, int scrollBarExtent) {
    // A scroll bar in one direction takes room from the other: look twice.
    bool across = content.width() > room.width();
    bool down = false;
    for (int pass = 0; pass < 2; ++pass) {
        down = content.height() + (across ? scrollBarExtent : 0) > room.height();
        across = content.width() + (down ? scrollBarExtent : 0) > room.width();
    }
    const QSize size = content + QSize(down ? scrollBarExtent : 0, across ? scrollBarExtent : 0);
    return size.boundedTo(room);
}

MainFrame::MainFrame()
    : scroll_(new QScrollArea), content_(new QWidget), menus_(new QStackedWidget),
      screens_(new QStackedWidget) {
    auto* inner = new QVBoxLayout(content_);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    // Holds content_ at its size hint, which is what ContentSize() reports.
    inner->setSizeConstraint(QLayout::SetFixedSize);
    inner->addWidget(menus_);
    inner->addWidget(screens_);
    screens_->setFixedSize(ScreenWindow::kWidth, ScreenWindow::kHeight);
    menus_->setFixedWidth(ScreenWindow::kWidth);

    scroll_->setFrameShape(QFrame::NoFrame);
    // Tab goes round the buttons only; the scroll area itself never takes the keyboard.
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidget(content_);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll_);

    setWindowIcon(QIcon(QPixmap::fromImage(ProgramIconImage())));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    QObject::connect(f10, &QShortcut::activated, this, [this] { OpenMenuBar(); });
}

QSize MainFrame::ContentSize() const { return content_->sizeHint(); }

void MainFrame::Push(ScreenWindow* screen) {
    stack_.push_back(screen);
    // Runs before the menu bar is measured, so menus it adds count towards the height.
    if (onPush_) onPush_(*screen);
    menus_->addWidget(screen->MenuBar());
    menus_->setFixedHeight(screen->MenuBar()->sizeHint().height());
    screens_->addWidget(screen);
    content_->adjustSize();
    if (placed_ && ContentSize() != fittedContent_) FitToScreen();
    else resize(ContentSize());
    ShowTop();
}

void MainFrame::Remove(ScreenWindow* screen) {
    stack_.erase(std::remove(stack_.begin(), stack_.end(), screen), stack_.end());
    // The stacked widgets only let go of the two; neither is deleted here.
    menus_->removeWidget(screen->MenuBar());
    screens_->removeWidget(screen);
    screen->MenuBar()->hide();
    screen->hide();
    ShowTop();
}

void MainFrame::ShowTop() {
    ScreenWindow* top = Top();
    if (!top) return;
    menus_->setCurrentWidget(top->MenuBar());
    screens_->setCurrentWidget(top);
    top->setFocus();
    ShowTitle();
}

void MainFrame::ShowTitle() {
    // With no screen the title stays as it is, and a suffix set meanwhile shows at the next push.
    if (const ScreenWindow* top = Top()) setWindowTitle(QString::fromStdString(top->Caption() + titleSuffix_));
}

void MainFrame::SetTitleSuffix(const std::string& suffix) {
    titleSuffix_ = suffix;
    ShowTitle();
}

void MainFrame::OpenMenuBar() {
    ScreenWindow* top = Top();
    if (!top) return;
    for (QAction* action : top->MenuBar()->actions()) {
        if (action->isSeparator() || !action->isVisible()) continue;
        top->MenuBar()->setActiveAction(action);
        return;
    }
}

void MainFrame::FitToScreen() {
    const QScreen* where = screen();
    if (!where) return;
    QSize room = where->availableGeometry().size();
    // resize() sets the size inside the frame, so the frame's margins come off the room first.
    if (const QWindow* w = windowHandle()) room = room.shrunkBy(w->frameMargins());
    const QSize size =
        WindowSizeFor(ContentSize(), room, style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // Never larger than the content, apart from the scroll bars it needs.
    fittedContent_ = ContentSize();
    // Set before resize(), which the old maximum would limit. Content of 800 x 700 shown at 816 x
    // 600 gives a maximum of 816 x 700.
    setMaximumSize(fittedContent_.expandedTo(size));
    resize(size);
}

void MainFrame::PlaceOnScreen() {
    placed_ = true;
    FitToScreen();
    // The position given to the window system is that of the frame, so the
    // title bar starts at the corner rather than above it.
    create();
    // The handle can be null until create() has made the native window.
    if (QWindow* w = windowHandle()) {
        if (const QScreen* where = screen()) w->setFramePosition(where->availableGeometry().topLeft());
    }
}

// The frame's size is known only once the window manager has framed the
// window; then the window is fitted again, once.
void MainFrame::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Null margins mean there is no frame yet, so a later move tries again.
    if (!placed_ || fitted_ || !windowHandle() || windowHandle()->frameMargins().isNull()) return;
    fitted_ = true;
    FitToScreen();
}

void MainFrame::BringToFront() {
    // show() alone leaves a minimised window minimised.
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
}

void MainFrame::closeEvent(QCloseEvent* event) {
    // With no guard set, the window closes.
    if (closeGuard_ && !closeGuard_()) event->ignore();
    else event->accept();
}

}  // namespace morvane
