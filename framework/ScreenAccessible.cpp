/*
 * Shows painted screens to screen readers through Qt's accessibility interfaces. The installed
 * factory wraps a ScreenWindow in a window interface whose children are the screen's items,
 * numbered from 0, and after them its real widgets. An item's interface holds a screen and an
 * index and asks AccessibleItems() again for each fact, so the interfaces are kept between calls
 * but the facts are not. The factory has to be installed before Qt first looks up a screen's
 * interface.
 */
#include "framework/ScreenAccessible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QPointer>
#include <map>
#include <optional>

#include "framework/ScreenWindow.h"
#include "framework/SystemFont.h"

namespace morvane {
namespace {

// One item of a screen: its facts are read from the screen each time they
// are asked for, so that the reader hears what the picture shows now.
class ScreenItemAccessible : public QAccessibleInterface {
public:
    ScreenItemAccessible(ScreenWindow* screen, int index) : screen_(screen), index_(index) {}

    // An item turns invalid when its screen is gone or the list has become too short for its
    // index. The interface stays registered and is valid again once the list is long enough.
    bool isValid() const override { return Item().has_value(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return screen_ ? screen_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(screen_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override {
        const std::optional<ScreenItem> item = Item();
        return item && t == QAccessible::Name ? item->name : QString();
    }
    QRect rect() const override {
        const std::optional<ScreenItem> item = Item();
        if (!item) return {};
        return QRect(screen_->mapToGlobal(item->rect.topLeft()), item->rect.size());
    }
    QAccessible::Role role() const override {
        const std::optional<ScreenItem> item = Item();
        return item ? item->role : QAccessible::NoRole;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        const std::optional<ScreenItem> item = Item();
        if (!item) {
            s.invalid = true;
            return s;
        }
        s.readOnly = true;
        s.checkable = item->checkable;
        s.checked = item->checked;
        s.selectable = item->selected;
        s.selected = item->selected;
        return s;
    }

private:
    std::optional<ScreenItem> Item() const {
        if (!screen_) return std::nullopt;
        // The list is built anew for this call, so the item is returned by value. With five items,
        // index 4 is the last that gives one and index 5 gives nothing.
        const std::vector<ScreenItem> items = screen_->AccessibleItems();
        if (index_ >= static_cast<int>(items.size())) return std::nullopt;
        return items[static_cast<std::size_t>(index_)];
    }

    // Becomes null when the window is destroyed, which Item() checks because Qt can still hold
    // this interface then.
    QPointer<ScreenWindow> screen_;
    int index_;
};

// A screen window: its items first, in reading order, then its buttons,
// which keep the push buttons' own interfaces.
class ScreenWindowAccessible : public QAccessibleWidget {
public:
    explicit ScreenWindowAccessible(ScreenWindow* screen) : QAccessibleWidget(screen, QAccessible::Client) {}
    ~ScreenWindowAccessible() override {
        // Registering put the item interfaces in Qt's own cache, so they are removed there by id
        // when the window's interface goes.
        for (const auto& [index, id] : items_) QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return QString::fromStdString(Screen().Caption());
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return ItemCount() + QAccessibleWidget::childCount(); }
    // Maps one run of indexes onto two sources: with 12 items, indexes 0 to 11 are items and 12 is
    // the widgets' child 0. An item's interface is made once for its index and found again by id,
    // so a reader that asks twice gets the same object.
    QAccessibleInterface* child(int index) const override {
        const int items = ItemCount();
        if (index < 0) return nullptr;
        if (index >= items) return QAccessibleWidget::child(index - items);
        const auto it = items_.find(index);
        if (it != items_.end()) return QAccessible::accessibleInterface(it->second);
        auto* item = new ScreenItemAccessible(&Screen(), index);
        items_[index] = QAccessible::registerAccessibleInterface(item);
        return item;
    }
    // The inverse of child(): with 12 items, widget 1 is at 13. An item interface left over from a
    // longer list gives -1, since its old index now belongs to a widget or to nothing.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [index, id] : items_)
            if (QAccessible::accessibleInterface(id) == child) return index < ItemCount() ? index : -1;
        const int widget = QAccessibleWidget::indexOfChild(child);
        return widget < 0 ? -1 : widget + ItemCount();
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The buttons lie on top of the picture, so they are tried before the items. The point
        // arrives in global coordinates, which the widgets' lookup takes as they are, while the
        // items' rectangles are in the screen's and need it mapped. Where items overlap, the first
        // in reading order wins.
        if (QAccessibleInterface* button = QAccessibleWidget::childAt(x, y)) return button;
        const QPoint at = Screen().mapFromGlobal(QPoint(x, y));
        const std::vector<ScreenItem> items = Screen().AccessibleItems();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].rect.contains(at)) return child(static_cast<int>(i));
        return nullptr;
    }

private:
    ScreenWindow& Screen() const { return *static_cast<ScreenWindow*>(widget()); }
    int ItemCount() const { return static_cast<int>(Screen().AccessibleItems().size()); }

    // Mutable because child() is const yet fills it. Entries stay when the list shrinks and serve
    // again when it grows.
    mutable std::map<int, QAccessible::Id> items_;  // the items' interfaces, made when first asked for
};

QAccessibleInterface* ScreenFactory(const QString&, QObject* object) {
    // Goes by the object's real type and not by the class name Qt passes in; a null answer lets Qt
    // try its other factories.
    if (auto* screen = dynamic_cast<ScreenWindow*>(object)) return new ScreenWindowAccessible(screen);
    return nullptr;
}

}  // namespace

ScreenItem TextItem(int x, int y, std::string_view text) {
    const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return TextItem(x, y, text, shown);
}

ScreenItem TextItem(int x, int y, std::string_view drawn, const QString& name) {
    // The box is measured from the text drawn, not from the name read, so that it fits the pixels
    // on the screen even when the two differ.
    const QFontMetrics metrics(SystemFont());
    const QString shown = QString::fromUtf8(drawn.data(), static_cast<qsizetype>(drawn.size()));
    return {.role = QAccessible::StaticText,
            .name = name,
            .rect = QRect(x, y, metrics.horizontalAdvance(shown), metrics.height())};
}

void InstallScreenAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(ScreenFactory);
}

}  // namespace morvane
