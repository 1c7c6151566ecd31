/*
 * Reruns a widget's translation function on each language change, through an event filter owned by
 * that widget.
 */
#include "framework/LanguageWatch.h"

#include <QEvent>
#include <QWidget>

namespace morvane {
namespace {

class LanguageWatch : public QObject {
public:
    LanguageWatch(QWidget& widget, std::function<void()> translate)
        : QObject(&widget), translate_(std::move(translate)) {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LanguageChange) translate_();
        // The event is passed on, so the widget still handles it itself.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> translate_;
};

}  // namespace

void KeepTranslated(QWidget& widget, std::function<void()> translate) {
    // Must come before the move below, which may leave translate empty.
    translate();
    new LanguageWatch(widget, std::move(translate));
}

}  // namespace morvane
