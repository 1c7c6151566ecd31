#pragma once
// The program's one top-level window. Screens stack inside it: the one on
// top is shown with its menu bar and caption; closing it uncovers the one
// beneath exactly as it was. The screens sit in a scroll area, so that a
// window larger than the screen's free area still reaches every control.
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QScrollArea;
class QStackedWidget;

namespace morvane {

class ScreenWindow;
struct Game;

// What a window's title adds to name the game shown: " - Lotto Max", and
// nothing for Lotto Super 7, whose captions are as they always were.
std::string GameTitleSuffix(const Game& game);

// The window size for `content` in `room`: the content's own size where it
// fits, else no more than the room, with space for the scroll bars it needs.
QSize WindowSizeFor(QSize content, QSize room, int scrollBarExtent);

class MainFrame : public QWidget {
public:
    MainFrame();
    void Push(ScreenWindow* screen);  // the frame takes ownership
    void Remove(ScreenWindow* screen);
    ScreenWindow* Top() const { return stack_.empty() ? nullptr : stack_.back(); }
    const std::vector<ScreenWindow*>& Stack() const { return stack_; }
    // Runs `pushed` on every screen pushed from now on.
    void OnPush(std::function<void(ScreenWindow&)> pushed) { onPush_ = std::move(pushed); }

    // Asked when the window is to close; false keeps it open.
    void SetCloseGuard(std::function<bool()> guard) { closeGuard_ = std::move(guard); }
    // Places the whole window, title bar included, at the top-left of the
    // free area of its screen, no larger than that area.
    void PlaceOnScreen();
    // Brings the window forward and gives it the keyboard.
    void BringToFront();

    QScrollArea* ScrollArea() const { return scroll_; }
    // Opens the first menu of the screen in use, as F10 does.
    void OpenMenuBar();
    // What every screen's caption is followed by in the window's title,
    // such as " - Lotto Max"; empty by default.
    void SetTitleSuffix(const std::string& suffix);
    // The title again: the top screen's caption, then the suffix.
    void ShowTitle();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void ShowTop();
    QSize ContentSize() const;
    // Sizes the window for the free area, now that its frame is known.
    void FitToScreen();

    QScrollArea* scroll_;
    QWidget* content_;
    QStackedWidget* menus_;
    QStackedWidget* screens_;
    std::vector<ScreenWindow*> stack_;
    std::function<bool()> closeGuard_;
    std::string titleSuffix_;
    QSize fittedContent_;
    bool placed_ = false;
    bool fitted_ = false;
    std::function<void(ScreenWindow&)> onPush_;
};

}  // namespace morvane
