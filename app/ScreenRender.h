#pragma once
// Draws one screen as the window shows it: a program of its own, over a copy
// of the start-up state, clicked to the screen and its settings the way a
// user would, then its 640 x 440 client area, buttons included.
#include <QByteArray>
#include <QImage>

#include "framework/SharedState.h"
#include "render/RenderRequest.h"

namespace morvane {

struct ScreenEntry;

QImage RenderScreen(const SharedState& startUp, const ScreenEntry& screen,
                    const RenderSettings& settings);

// The picture as PNG; a palette PNG when it has at most 256 colours.
QByteArray PngBytes(const QImage& image);

}  // namespace morvane
