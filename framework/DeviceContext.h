#pragma once
// A drawing context on a screen's surface with the few calls the screens use:
// pens, brushes, lines whose end point is not drawn, rectangles whose fill
// stops short of the right and bottom edges, and opaque text of an exact
// character count. Pixels are written straight into the surface: lines
// across or down and wide pens as filled rectangles, texts from a cache of
// their glyph runs. Texts written go to a log only when one is given.
#include <QImage>
#include <QPainter>
#include <memory>
#include <QRegion>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Palette.h"

namespace morvane {

enum class PenStyle { Solid, Dotted };

struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 1;
    Rgb colour = colour::Black;
};

struct Brush {
    Rgb colour = colour::White;
    bool hollow = false;
};

struct TextRecord {
    std::string text;
    int x, y;
    Rgb colour, background;
};

class DeviceContext {
public:
    // Draws on `surface` inside `clip`; an empty clip draws everywhere.
    DeviceContext(QImage& surface, QRegion clip, std::vector<TextRecord>* log);
    ~DeviceContext();
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;
    // Finishes all drawing so the surface can be shown.
    void Release();

    Pen SelectPen(const Pen& pen);        // returns the pen selected before
    Brush SelectBrush(const Brush& brush);  // returns the brush selected before
    const Pen& CurrentPen() const { return pen_; }
    const Brush& CurrentBrush() const { return brush_; }

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Rectangle(int left, int top, int right, int bottom);
    // The pixels left..right - 1, top..bottom - 1 in `c`, inside the clip: a
    // rectangle drawn in one colour, outline and inside alike, with no pen or
    // brush to select first.
    void FillSolid(int left, int top, int right, int bottom, Rgb c) { FillSpan(left, top, right, bottom, c); }

    void SetTextColor(Rgb c) { textColour_ = c; }
    void SetBkColor(Rgb c) { background_ = c; }
    void TextOut(int x, int y, std::string_view text, int count);
    void TextOut(int x, int y, std::string_view text) {
        TextOut(x, y, text, static_cast<int>(text.size()));
    }

    void DrawImage(int x, int y, const QImage& image);
    Rgb Pixel(int x, int y) const;

private:
    // A rectangle of the clip, right and bottom edges left out.
    struct ClipBox {
        int left, top, right, bottom;
        bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    };

    QPainter& Painter();
    QRgb* Row(int y) const { return reinterpret_cast<QRgb*>(bits_ + y * stride_); }
    void Plot(int x, int y, QRgb c) {
        for (const ClipBox& r : clipBoxes_)
            if (r.Contains(x, y)) {
                Row(y)[x] = c;
                return;
            }
    }
    // Whether one clip box holds all of (left, top)-(right, bottom), edges included.
    bool InOneClipBox(int left, int top, int right, int bottom) const;
    // Bresenham from the current position to (x, y), end point left out.
    template <bool Clipped>
    void Trace(int x, int y, int width, bool dotted);
    void DottedRun(int x, int y);
    void FillSpan(int left, int top, int right, int bottom, Rgb c);

    QImage& surface_;
    std::unique_ptr<QPainter> painter_;
    uchar* bits_;  // the surface's pixels, fetched once: no detach per pixel
    qsizetype stride_;
    QRegion clip_;
    std::vector<ClipBox> clipBoxes_;
    std::vector<TextRecord>* log_;
    Pen pen_;
    Brush brush_;
    Rgb textColour_ = colour::Black;
    Rgb background_ = colour::White;
    int curX_ = 0, curY_ = 0;
};

}  // namespace morvane
