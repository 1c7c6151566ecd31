/*
 * Sizes the player's windows and keeps their geometry in the settings: PlaceWindow reads back what
 * KeepWindowPlace stored under the same group, and falls back on a size cut to the screen.
 */
#include "player/WindowFit.h"

#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <algorithm>

#include "framework/PrivateSettings.h"

namespace morvane {
namespace {

const QString kGeometry = QStringLiteral("geometry");

QString Key(const QString& group, const QString& name) { return group + QLatin1Char('/') + name; }

}  // namespace

QSize FitOnScreen(QSize wanted, QSize available) {
    // The floor of 1x1 keeps the bound positive on a tiny screen. With 1920x1040 free the room is
    // 1912x992, so a wanted 2000x600 becomes 1912x600.
    const QSize room = (available - kWindowFrame).expandedTo({1, 1});
    return wanted.boundedTo(room);
}

QSize FitOnItsScreen(const QWidget& window, QSize wanted) {
    const QScreen* screen = window.screen();
    return screen ? FitOnScreen(wanted, screen->availableGeometry().size()) : wanted;
}

QByteArray KeptSetting(const QString& group, const QString& name) {
    return QSettings().value(Key(group, name)).toByteArray();
}

void KeepSetting(const QString& group, const QString& name, const QByteArray& value) {
    WriteSetting(Key(group, name), value);
}

void PlaceWindow(QWidget& window, const QString& group, QSize wanted) {
    const QByteArray kept = KeptSetting(group, kGeometry);
    // Qt's restoreGeometry returns false on bytes it cannot read, so unreadable settings lead to
    // the fitted size too.
    if (kept.isEmpty() || !window.restoreGeometry(kept)) window.resize(FitOnItsScreen(window, wanted));
}

void KeepWindowPlace(const QWidget& window, const QString& group) {
    KeepSetting(group, kGeometry, window.saveGeometry());
}

}  // namespace morvane
