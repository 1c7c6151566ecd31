#pragma once
// The program's one top-level window. Screens stack inside it: the one on
// top is shown with its menu bar and caption; closing it uncovers the one
// beneath exactly as it was.
#include <QWidget>
#include <functional>
#include <vector>

class QStackedWidget;

namespace morvane {

class ScreenWindow;

class MainFrame : public QWidget {
public:
    MainFrame();
    void Push(ScreenWindow* screen);  // the frame takes ownership
    void Remove(ScreenWindow* screen);
    ScreenWindow* Top() const { return stack_.empty() ? nullptr : stack_.back(); }
    const std::vector<ScreenWindow*>& Stack() const { return stack_; }
    // Runs `pushed` on every screen pushed from now on.
    void OnPush(std::function<void(ScreenWindow&)> pushed) { onPush_ = std::move(pushed); }

private:
    void ShowTop();

    QStackedWidget* menus_;
    QStackedWidget* screens_;
    std::vector<ScreenWindow*> stack_;
    std::function<void(ScreenWindow&)> onPush_;
};

}  // namespace morvane
