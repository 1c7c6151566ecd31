/*
 * Draws lines and boxes through a DeviceContext, borrowing its pen and brush. Each routine keeps
 * what SelectPen or SelectBrush returned and selects it again at the end, so calls can follow one
 * another in any order.
 */
#include "framework/Primitives.h"

namespace morvane {

void DrawLine(DeviceContext& dc, int x1, int y1, int x2, int y2, PenStyle style, int width,
              Rgb colour) {
    const Pen old = dc.SelectPen({style, width, colour});
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
    dc.SelectPen(old);
}

void FillBox(DeviceContext& dc, int left, int top, int right, int bottom, int width, Rgb colour) {
    const Pen oldPen = dc.SelectPen({PenStyle::Solid, width, colour});
    const Brush oldBrush = dc.SelectBrush({colour::LightGrey, false});
    dc.Rectangle(left, top, right, bottom);
    dc.SelectBrush(oldBrush);
    dc.SelectPen(oldPen);
}

void FrameBox(DeviceContext& dc, int left, int top, int right, int bottom, int width, Rgb colour) {
    const Pen old = dc.SelectPen({PenStyle::Solid, width, colour});
    dc.MoveTo(left, top);
    dc.LineTo(right, top);
    dc.LineTo(right, bottom);
    dc.LineTo(left, bottom);
    // Back to the start to close the outline; the brush plays no part.
    dc.LineTo(left, top);
    dc.SelectPen(old);
}

}  // namespace morvane
