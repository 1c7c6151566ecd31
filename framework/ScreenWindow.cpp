/*
 * Runs a painted screen: an off-screen picture, a menu bar and push buttons, with their input
 * routed to the ScreenHost. Invalidate() gathers the region to redraw; the next paintEvent has
 * FlushPaint() run the screen's Paint() on the picture for that region, then copies the picture to
 * the window. A ClientDC draws on the same picture at other moments and shows the result through
 * Present(). Menu and button texts are kept beside their widgets in the source language, so that a
 * language change can rewrite them in place.
 */
#include "framework/ScreenWindow.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QCoreApplication>
#include <QPushButton>
#include <stdexcept>

#include "framework/MenuStyle.h"
#include "framework/ScreenHost.h"
#include "framework/SharedState.h"
#include "framework/SystemFont.h"
#include "history/Game.h"
#include "resources/CommandIds.h"
#include "resources/MenuResource.h"

namespace morvane {

// "Number to Test" has a command for every number of the widest game.
static_assert(Menu::LastTestedNumberOfAnyGame - Menu::TestedNumberBase >= kMostNumbers);
namespace {

// A menu text of the resources (marked there in the context "Menu") as the
// window's language reads it.
QString MenuText(const char* text) { return QCoreApplication::translate("Menu", text); }

// A push button that Tab reaches and Space or Enter presses, once its screen
// has declined the key. Any focus frame is the button's own drawing; the
// screen's surface never changes for focus.
class ScreenButton : public QPushButton {
public:
    ScreenButton(const QString& text, ScreenWindow* screen) : QPushButton(text, screen), screen_(screen) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // The screen gets the key first even while a button has the focus, so typing into the
        // screen works wherever the focus is.
        if (screen_->TypedKey(*event)) return;
        // QPushButton answers Enter by itself just for default and auto-default buttons. The
        // screens' buttons have auto-default turned off, so the click is made here; Space goes on
        // to the base class.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            event->modifiers() == Qt::NoModifier) {
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }

private:
    ScreenWindow* screen_;
};

}  // namespace

ScreenWindow::ScreenWindow(ScreenHost& app, const ScreenIdentity& identity,
                           std::span<const ButtonLayout> buttons)
    : host_(app),
      screenNumber_(identity.state),
      captionSource_(identity.caption),
      caption_(QCoreApplication::translate("ScreenCaption", identity.caption).toStdString()),
      surface_(kWidth, kHeight, QImage::Format_RGB32),
      pending_(0, 0, kWidth, kHeight) {
    InstallScreenAccessibility();
    surface_.fill(QColor::fromRgb(colour::LightGrey));
    setFixedSize(kWidth, kHeight);
    // paintEvent covers its whole rectangle with the picture, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(SystemFont());
    setFocusPolicy(Qt::ClickFocus);
    for (const ButtonLayout& b : buttons) {
        auto* button = new ScreenButton(QCoreApplication::translate("ScreenButton", b.caption), this);
        button->setGeometry(b.x, b.y, b.width, b.height);
        button->setFont(SystemFont());
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::StrongFocus);
        const int id = b.id;
        QObject::connect(button, &QPushButton::clicked, this, [this, id] { host_.Click(*this, id); });
        buttons_.emplace_back(id, button);
        // Runs parallel to buttons_: TranslateTexts() pairs the two by index, so they must grow
        // together.
        buttonTexts_.push_back(b.caption);
    }
    BuildMenu(identity.menu);
    host_.state.ScreenState = identity.state;  // only once the screen is whole
}

// The bar was made without a parent, so the screen deletes it, and its popups and actions go with
// it.
ScreenWindow::~ScreenWindow() { delete menuBar_.data(); }

SharedState& ScreenWindow::state() { return host_.state; }
const SharedState& ScreenWindow::state() const { return host_.state; }

void ScreenWindow::BuildMenu(std::string_view menuName) {
    // The menu depends on the current game's count of numbers as well as on its name, and is
    // looked up once, when the screen is made.
    const MenuResource* menu = FindMenu(menuName, {state().history.game.numbers, GameTitles()});
    if (!menu) throw std::logic_error("no menu resource named " + std::string(menuName));
    menuBar_ = new QMenuBar;
    menuBar_->setStyle(MenuBarStyle());
    menuBar_->setFont(SystemFont());
    // Fills one popup and calls itself for the popups inside it; a lambda cannot name itself,
    // hence the `self` argument. Command 0 marks an item that opens a popup. Each call has its own
    // `choices`, so the radio items of a nested popup do not uncheck those of the popup around it.
    auto addItems = [this](QMenu* into, const std::vector<MenuItem>& items, auto& self) -> void {
        QActionGroup* choices = nullptr;  // the popup's radio items, one checked at a time
        for (const MenuItem& item : items) {
            if (item.command == 0) {
                QMenu* sub = into->addMenu(MenuText(item.text));
                menuTexts_.emplace_back(sub->menuAction(), item.text);
                self(sub, item.items, self);
                continue;
            }
            QAction* action = into->addAction(MenuText(item.text));
            menuTexts_.emplace_back(action, item.text);
            if (item.radio) {
                if (!choices) choices = new QActionGroup(into);
                action->setCheckable(true);
                choices->addAction(action);
            }
            const int command = item.command;
            QObject::connect(action, &QAction::triggered, this,
                             [this, command] { host_.MenuCommand(command); });
            // The last item made with a command is the one the lookups by command find.
            actions_[command] = action;
        }
    };
    for (const MenuItem& popup : menu->popups) {
        if (std::string_view(popup.text) == "Help") menuBar_->addSeparator();  // right-aligns Help
        QMenu* m = menuBar_->addMenu(MenuText(popup.text));
        menuTexts_.emplace_back(m->menuAction(), popup.text);
        m->setFont(SystemFont());
        addItems(m, popup.items, addItems);
    }
}

void ScreenWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) TranslateTexts();
    QWidget::changeEvent(event);
}

// The menus' texts are the resources'; the buttons' and the caption's the
// screens' own ("ScreenButton", "ScreenCaption").
void ScreenWindow::TranslateTexts() {
    for (const auto& [action, text] : menuTexts_) action->setText(MenuText(text));
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i].second->setText(QCoreApplication::translate("ScreenButton", buttonTexts_[i]));
    caption_ = QCoreApplication::translate("ScreenCaption", captionSource_).toStdString();
}

// Gives the bar's entry whose popup holds the command directly. A command in a nested popup gives
// null, as does one the menu lacks.
QAction* ScreenWindow::PopupOfMenuItem(int command) const {
    const auto it = actions_.find(command);
    if (it == actions_.end() || !menuBar_) return nullptr;
    for (QAction* entry : menuBar_->actions())
        if (entry->menu() != nullptr && entry->menu()->actions().contains(it->second)) return entry;
    return nullptr;
}

bool ScreenWindow::MenuItemEnabled(int command) const {
    const auto it = actions_.find(command);
    // A command the menu lacks counts as disabled, so callers need not ask first whether it
    // exists.
    return it != actions_.end() && it->second->isEnabled();
}

void ScreenWindow::EnableMenuItem(int command, bool enabled) {
    const auto it = actions_.find(command);
    if (it != actions_.end()) it->second->setEnabled(enabled);
}

bool ScreenWindow::MenuItemChecked(int command) const {
    const auto it = actions_.find(command);
    return it != actions_.end() && it->second->isChecked();
}

void ScreenWindow::CheckMenuItem(int command) {
    const auto it = actions_.find(command);
    // The action group unchecks the radio item checked before. setChecked() does not emit
    // triggered, so showing a choice this way does not run its command.
    if (it != actions_.end()) it->second->setChecked(true);
}

std::vector<int> ScreenWindow::MenuCommands() const {
    std::vector<int> commands;
    for (const auto& [command, action] : actions_) commands.push_back(command);
    return commands;
}

QPushButton* ScreenWindow::Button(int id) const {
    for (const auto& [buttonId, button] : buttons_)
        if (buttonId == id) return button;
    return nullptr;
}

std::vector<int> ScreenWindow::ButtonIds() const {
    std::vector<int> ids;
    for (const auto& [id, button] : buttons_) ids.push_back(id);
    return ids;
}

std::vector<TextRecord>& ScreenWindow::TextLog() {
    if (!textLog_) throw std::logic_error("no text log attached to " + caption_);
    return *textLog_;
}

// A QRect made from two points includes both: columns 3 to 636 and rows 3 to 393, 634 x 391
// pixels.
void ScreenWindow::InvalidateDrawingArea() { Invalidate(QRect(QPoint(3, 3), QPoint(636, 393))); }

void ScreenWindow::Invalidate(const QRect& rect) {
    // Two records are needed: pending_ tells FlushPaint() what to redraw on the picture, update()
    // makes Qt send the paintEvent. Without the first, the window would be given the old picture
    // again; without the second, the new one would wait for some other event.
    pending_ += rect;
    update(rect);
}

void ScreenWindow::FlushPaint() {
    // painting_ keeps a paint routine that leads back here from starting a second paint on the
    // same surface.
    if (pending_.isEmpty() || painting_) return;
    const QRegion region = pending_;
    // Emptied before Paint() runs, so that what the routine itself invalidates is kept for the
    // next flush and not wiped out after it.
    pending_ = QRegion();
    painting_ = true;
    {
        DeviceContext dc(surface_, region, textLog_);
        // Lets a ClientDC made during Paint() find this context and release the surface from it;
        // cleared before the context ends.
        paintDC_ = &dc;
        Paint(dc);
        paintDC_ = nullptr;
    }
    painting_ = false;
}

void ScreenWindow::Present() {
    // During a paint, repaint() would re-enter it, so the copy is queued. Otherwise a visible
    // window shows the drawing at once. A hidden one needs nothing: the drawing is already on the
    // surface, which the paintEvent copies when the window is shown.
    if (painting_) update();
    else if (isVisible()) repaint();
}

void ScreenWindow::paintEvent(QPaintEvent* event) {
    // Brings the picture up to date before it is copied. Picture and window have the same size, so
    // one rectangle serves as both source and target.
    FlushPaint();
    QPainter p(this);
    p.drawImage(event->rect(), surface_, event->rect());
}

void ScreenWindow::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) host_.Mouse(*this, MouseButton::Left, at.x(), at.y());
    else if (event->button() == Qt::RightButton) host_.Mouse(*this, MouseButton::Right, at.x(), at.y());
}

void ScreenWindow::keyPressEvent(QKeyEvent* event) {
    if (TypedKey(*event)) return;
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Escape acts as the screen's own way out: Exit if it has that button, else ExitSubScreen. The
    // first one found decides, so a leave that is not confirmed ends here without trying the
    // other. With neither button the key does nothing.
    for (const int exitId : {int(Button::Exit), int(Button::ExitSubScreen)}) {
        if (!Button(exitId)) continue;
        if (ConfirmLeave() == LeaveOutcome::Proceed) host_.Click(*this, exitId);
        return;
    }
}

// The surface takes one painter at a time: a paint routine that draws
// through its own window context hands the surface over first.
QImage& ScreenWindow::ClientDC::HandOver(ScreenWindow& window) {
    if (window.paintDC_) window.paintDC_->Release();
    return window.surface_;
}

// HandOver() runs while dc_'s arguments are evaluated, so the paint routine's context has let go
// of the surface before this one takes it.
ScreenWindow::ClientDC::ClientDC(ScreenWindow& window)
    : window_(window), dc_(HandOver(window), QRegion(), window.textLog_) {}

ScreenWindow::ClientDC::~ClientDC() {
    // Released by hand because Present() may repaint at once, and members are destroyed only after
    // this body: dc_ would still hold the surface while the paintEvent uses it.
    dc_.Release();
    window_.Present();
}

}  // namespace morvane
