#pragma once
#include <future>

#include "framework/ScreenWindow.h"

namespace morvane {

// Screen state 0: the title picture, the button of each screen the registry
// opens from it, and "Exit Program".
class MainMenuWindow : public ScreenWindow {
public:
    explicit MainMenuWindow(ScreenHost& app);
    void Paint(DeviceContext& dc) override;
    // A greyed button does nothing, even when its id arrives.
    bool HandleOwnId(int id) override;

    // Shows the game of the shared history: its picture, its item checked
    // in the Game menu, its name in the window's title, and the analysis
    // buttons greyed while it has no draws. Repaints the window.
    void ShowGame();
    // Greys the analysis buttons exactly while the game has no draws, and
    // repaints the window, whose notice says how to bring draws in.
    void ShowWhetherItHasDraws();

protected:
    // A results file dropped on the window is offered for import.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // At a scale above 1 the title picture is drawn again over the window's
    // pixels from its picture at twice the size, so that it stays sharp.
    void paintEvent(QPaintEvent* event) override;

private:
    // The title picture, once drawn: it is drawn beside the window's start,
    // on a thread of its own, and waited for at the first paint.
    const QImage& TitlePicture();

    std::future<QImage> titlePictureDrawn_;
    QImage titlePicture_;
    QImage sharpTitlePicture_;
};

}  // namespace morvane
