#pragma once
#include "framework/DeviceContext.h"

namespace morvane {

// Each primitive makes its own pen and brush and selects the caller's back
// before it returns.
void DrawLine(DeviceContext& dc, int x1, int y1, int x2, int y2, PenStyle style, int width,
              Rgb colour);
// Outline in `colour`, inside filled light grey.
void FillBox(DeviceContext& dc, int left, int top, int right, int bottom, int width, Rgb colour);
// Outline only, as four lines.
void FrameBox(DeviceContext& dc, int left, int top, int right, int bottom, int width, Rgb colour);

}  // namespace morvane
