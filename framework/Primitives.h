#pragma once
#include "framework/DeviceContext.h"

namespace morvane {

// A rectangle by its edges, in client-area pixels, both ends included.
struct Box {
    int left, top, right, bottom;
};

// A line from (x1, y1) to (x2, y2).
struct Line {
    int x1, y1, x2, y2;
};

// Each primitive makes its own pen and brush and selects the caller's back
// before it returns.
void DrawLine(DeviceContext& dc, int x1, int y1, int x2, int y2, PenStyle style, int width,
              Rgb colour);
// Outline in `colour`, inside filled light grey.
void FillBox(DeviceContext& dc, int left, int top, int right, int bottom, int width, Rgb colour);
// Outline only, as four lines.
void FrameBox(DeviceContext& dc, int left, int top, int right, int bottom, int width, Rgb colour);

inline void DrawLine(DeviceContext& dc, const Line& l, PenStyle style, int width, Rgb colour) {
    DrawLine(dc, l.x1, l.y1, l.x2, l.y2, style, width, colour);
}
inline void FillBox(DeviceContext& dc, const Box& b, int width, Rgb colour) {
    FillBox(dc, b.left, b.top, b.right, b.bottom, width, colour);
}
inline void FrameBox(DeviceContext& dc, const Box& b, int width, Rgb colour) {
    FrameBox(dc, b.left, b.top, b.right, b.bottom, width, colour);
}

}  // namespace morvane
