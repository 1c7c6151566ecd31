#include "framework/MainFrame.h"

#include <QMenuBar>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "framework/ProgramIcon.h"
#include "framework/ScreenWindow.h"

namespace morvane {

MainFrame::MainFrame() : menus_(new QStackedWidget), screens_(new QStackedWidget) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(menus_);
    layout->addWidget(screens_);
    screens_->setFixedSize(ScreenWindow::kWidth, ScreenWindow::kHeight);
    menus_->setFixedWidth(ScreenWindow::kWidth);
    setWindowIcon(QIcon(QPixmap::fromImage(ProgramIconImage())));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
}

void MainFrame::Push(ScreenWindow* screen) {
    stack_.push_back(screen);
    if (onPush_) onPush_(*screen);
    menus_->addWidget(screen->MenuBar());
    menus_->setFixedHeight(screen->MenuBar()->sizeHint().height());
    screens_->addWidget(screen);
    ShowTop();
}

void MainFrame::Remove(ScreenWindow* screen) {
    stack_.erase(std::remove(stack_.begin(), stack_.end(), screen), stack_.end());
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
    setWindowTitle(QString::fromStdString(top->Caption()));
}

}  // namespace morvane
