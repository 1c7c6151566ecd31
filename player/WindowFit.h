#pragma once
// The player's windows open at a size that shows their tables whole and
// still fits the screen, and come back at the size the user left them,
// kept in the user's settings.
#include <QByteArray>
#include <QSize>
#include <QString>

class QWidget;

namespace morvane {

// Room kept around a window for the title bar and borders the window
// manager adds.
inline constexpr QSize kWindowFrame{8, 48};

// `wanted`, made no wider and no taller than a screen of `available`
// (its free area, without panels) leaves room for, frame included.
QSize FitOnScreen(QSize wanted, QSize available);

// `wanted` fitted to the free area of the screen `window` is on.
QSize FitOnItsScreen(const QWidget& window, QSize wanted);

// The setting kept under "<group>/<name>", or an empty one.
QByteArray KeptSetting(const QString& group, const QString& name);
// Keeps `value` under "<group>/<name>" in the user's private settings.
void KeepSetting(const QString& group, const QString& name, const QByteArray& value);

// Gives `window` the geometry kept for `group`, or else `wanted` fitted to
// its screen.
void PlaceWindow(QWidget& window, const QString& group, QSize wanted);
// Keeps the geometry of `window` for `group`.
void KeepWindowPlace(const QWidget& window, const QString& group);

}  // namespace morvane
