#pragma once
// The common window of every screen: a 640 x 440 client area with its own
// persistent surface, push buttons, and a menu bar that the main frame shows
// while the screen is in use.
#include <QImage>
#include <QMenuBar>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/ButtonLayout.h"
#include "framework/DeviceContext.h"
#include "framework/ScreenAccessible.h"
#include "resources/CommandIds.h"

class QAction;
class QKeyEvent;

class QPushButton;

namespace morvane {

class ScreenHost;
struct SharedState;

// What the program knows of a screen when it opens one: its state, the
// window's caption and the resource name of its menu bar.
struct ScreenIdentity {
    Screen state;
    const char* caption;
    const char* menu;
};

// What leaving a screen by Escape or by closing the window comes to.
enum class LeaveOutcome {
    Proceed,  // nothing to keep: leave as its Exit button would
    Stay,     // keep the screen as it is
    Saved,    // the screen saved its work and has already been left
};

class ScreenWindow : public QWidget {
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 440;

    // Records the screen's state in ScreenState, creates the buttons and
    // loads the menu; a menu name that the resources lack is a fault of the
    // program and throws std::logic_error.
    ScreenWindow(ScreenHost& app, const ScreenIdentity& identity, std::span<const ButtonLayout> buttons);
    ~ScreenWindow() override;

    Screen ScreenNumber() const { return screenNumber_; }
    const std::string& Caption() const { return caption_; }

    // What the screen draws; runs clipped to the invalidated region, unerased.
    virtual void Paint(DeviceContext& dc) = 0;
    // The internal commands 11115..11118, on the screens that have them.
    virtual void InternalCommand(int command) { (void)command; }
    virtual void LeftButtonDown(int x, int y) { (void)x, (void)y; }
    virtual void RightButtonDown(int x, int y) { (void)x, (void)y; }
    // Whether a right click is the screen's own; the others offer a context menu.
    virtual bool TakesRightClick() const { return false; }
    // A screen's own handler of a button id; true when it took the id.
    virtual bool HandleOwnId(int id) { (void)id; return false; }
    // Asked before the screen is left by Escape or by closing the window.
    virtual LeaveOutcome ConfirmLeave() { return LeaveOutcome::Proceed; }
    // A key pressed on the screen or on one of its buttons, offered to the
    // screen before the button or the frame acts on it; true when it took it.
    virtual bool TypedKey(const QKeyEvent& event) { (void)event; return false; }

    // Marks (3, 3)-(637, 394) for repainting without erasing.
    void InvalidateDrawingArea();
    void Invalidate(const QRect& rect);
    // Runs the paint routine for whatever is invalid, now.
    void FlushPaint();

    // A context on the surface for drawing outside painting; the surface is
    // shown when it is released.
    class ClientDC {
    public:
        explicit ClientDC(ScreenWindow& window);
        ~ClientDC();
        ClientDC(const ClientDC&) = delete;
        ClientDC& operator=(const ClientDC&) = delete;
        DeviceContext& operator*() { return dc_; }
        DeviceContext* operator->() { return &dc_; }

    private:
        static QImage& HandOver(ScreenWindow& window);
        ScreenWindow& window_;
        DeviceContext dc_;
    };

    const QImage& Surface() const { return surface_; }
    // Texts drawn are recorded only into an attached log, which tests attach;
    // the window does not own it, and null detaches it. TextLog() is the
    // attached log and throws std::logic_error when there is none.
    void AttachTextLog(std::vector<TextRecord>* log) { textLog_ = log; }
    std::vector<TextRecord>& TextLog();

    QMenuBar* MenuBar() const { return menuBar_; }
    bool HasMenuItem(int command) const { return actions_.count(command) != 0; }
    // The bar's entry of the popup that holds the item `command`; nullptr when
    // no popup of the bar holds it directly.
    QAction* PopupOfMenuItem(int command) const;
    bool MenuItemEnabled(int command) const;
    void EnableMenuItem(int command, bool enabled);
    // A radio item: checking it unchecks the other choices of its popup.
    bool MenuItemChecked(int command) const;
    void CheckMenuItem(int command);
    std::vector<int> MenuCommands() const;

    QPushButton* Button(int id) const;
    std::vector<int> ButtonIds() const;

    // What the screen shows, for a screen reader, in reading order: by
    // default the items its paint routine last described.
    virtual std::vector<ScreenItem> AccessibleItems() const { return described_; }

protected:
    ScreenHost& host() { return host_; }
    SharedState& state();
    const SharedState& state() const;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // Escape acts as the screen's Exit button, after ConfirmLeave.
    void keyPressEvent(QKeyEvent* event) override;
    // A change of language shows the menus, the buttons and the caption in
    // the new one.
    void changeEvent(QEvent* event) override;
    // The paint routine tells what it drew, as AccessibleItems() answers.
    void Describe(std::vector<ScreenItem> items) { described_ = std::move(items); }

private:
    void Present();
    void BuildMenu(std::string_view menuName);
    void TranslateTexts();

    ScreenHost& host_;
    Screen screenNumber_;
    const char* captionSource_;  // the caption as the code writes it, before translation
    std::string caption_;
    QImage surface_;
    QRegion pending_;
    bool painting_ = false;
    DeviceContext* paintDC_ = nullptr;  // the paint routine's context while it runs
    std::vector<TextRecord>* textLog_ = nullptr;
    QPointer<QMenuBar> menuBar_;
    std::map<int, QAction*> actions_;
    std::vector<std::pair<QAction*, const char*>> menuTexts_;  // each item and popup, its resource's text
    std::vector<std::pair<int, QPushButton*>> buttons_;
    std::vector<const char*> buttonTexts_;  // the caption of buttons_[i] as the code writes it
    std::vector<ScreenItem> described_;
};

}  // namespace morvane
