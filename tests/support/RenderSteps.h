#pragma once
// What the tests of `render` share: the command run in the test program, the
// pictures it writes read back, and a user's steps in the window, each
// followed by the repaint the event loop would do.
#include <QImage>
#include <QString>
#include <QStringList>
#include <string>

#include "cli/RenderCommand.h"
#include "support/Harness.h"

namespace morvane::testing {

inline QImage WindowPicture(Harness& h) {
    return h.Painted().grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline QImage Png(const std::string& path) {
    return QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
}

inline int Render(QStringList arguments) {
    arguments.prepend(QStringLiteral("morvane render"));
    return RunRender(arguments);
}

// The window repaints after each of a user's steps; what earlier paints left
// outside later regions stays on the surface.
inline void Click(Harness& h, int id) {
    h.Click(id);
    h.Painted();
}
inline void Repeat(Harness& h, int times, int id) {
    for (int i = 0; i < times; ++i) Click(h, id);
}
inline void Menu(Harness& h, int command) {
    h.Menu(command);
    h.Painted();
}
inline void RepeatMenu(Harness& h, int times, int command) {
    for (int i = 0; i < times; ++i) Menu(h, command);
}
inline void MouseAt(Harness& h, int x, int y) {
    h.app->Mouse(h.Top(), MouseButton::Left, x, y);
    h.Painted();
}

}  // namespace morvane::testing
