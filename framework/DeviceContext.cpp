#include "framework/DeviceContext.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "framework/ScreenText.h"
#include "framework/SystemFont.h"
#include "framework/TextLayoutCache.h"

namespace morvane {

DeviceContext::DeviceContext(QImage& surface, QRegion clip, std::vector<TextRecord>* log)
    : surface_(surface), clip_(std::move(clip)), log_(log) {
    if (clip_.isEmpty()) clip_ = QRegion(surface_.rect());
    clip_ &= QRegion(surface_.rect());
    for (const QRect& r : clip_) clipBoxes_.push_back({r.left(), r.top(), r.right() + 1, r.bottom() + 1});
    bits_ = surface_.bits();
    stride_ = surface_.bytesPerLine();
}

Pen DeviceContext::SelectPen(const Pen& pen) {
    Pen old = pen_;
    pen_ = pen;
    return old;
}

Brush DeviceContext::SelectBrush(const Brush& brush) {
    Brush old = brush_;
    brush_ = brush;
    return old;
}

bool DeviceContext::InOneClipBox(int left, int top, int right, int bottom) const {
    for (const ClipBox& box : clipBoxes_)
        if (box.Contains(left, top) && box.Contains(right, bottom)) return true;
    return false;
}

void DeviceContext::MoveTo(int x, int y) {
    curX_ = x;
    curY_ = y;
}

// A wide pen is a square of `width` pixels centred on the path; a dotted pen
// draws two pixels of every four.
template <bool Clipped>
void DeviceContext::Trace(int x, int y, int width, bool dotted) {
    int x0 = curX_, y0 = curY_;
    const int dx = std::abs(x - x0), dy = -std::abs(y - y0);
    const int sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
    const int from = -(width / 2);
    const QRgb c = 0xFF000000u | pen_.colour;
    int err = dx + dy;
    for (int step = 0; !(x0 == x && y0 == y); ++step) {
        if (!dotted || (step / 2) % 2 == 0) {
            if constexpr (Clipped) {
                if (width == 1) Plot(x0, y0, c);
                else FillSpan(x0 + from, y0 + from, x0 + from + width, y0 + from + width, pen_.colour);
            } else {
                for (int py = y0 + from; py < y0 + from + width; ++py) std::fill_n(Row(py) + x0 + from, width, c);
            }
        }
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

// A dotted line across or down from the current position: its steps 0, 1,
// 4, 5, 8, 9 and so on, each clip box's share of the steps found at once.
void DeviceContext::DottedRun(int x, int y) {
    const bool across = y == curY_;
    const int from = across ? curX_ : curY_, to = across ? x : y;
    const int fixed = across ? curY_ : curX_;
    const int direction = from < to ? 1 : -1, steps = std::abs(to - from);
    const QRgb c = 0xFF000000u | pen_.colour;
    for (const ClipBox& box : clipBoxes_) {
        const int fixedLow = across ? box.top : box.left, fixedHigh = across ? box.bottom : box.right;
        if (fixed < fixedLow || fixed >= fixedHigh) continue;
        const int low = across ? box.left : box.top, high = across ? box.right : box.bottom;
        // Steps whose pixel lies in [low, high).
        int first = direction > 0 ? low - from : from - high + 1;
        int last = direction > 0 ? high - from : from - low + 1;
        first = std::max(first, 0);
        last = std::min(last, steps);
        for (int step = first; step < last; ++step) {
            if (step & 2) continue;
            const int at = from + direction * step;
            if (across) Row(fixed)[at] = c;
            else Row(at)[fixed] = c;
        }
    }
}

void DeviceContext::LineTo(int x, int y) {
    const int x0 = curX_, y0 = curY_;
    const bool dotted = pen_.style == PenStyle::Dotted;
    const int width = dotted ? 1 : std::max(1, pen_.width);
    const int from = -(width / 2);
    if (x0 == x && y0 == y) {
        // Nothing: the only point is the end point.
    } else if (!dotted && (x0 == x || y0 == y)) {
        // Across or down: the squares from the start to the pixel before the
        // end cover one rectangle.
        const int lastX = x0 == x ? x : x - (x0 < x ? 1 : -1);
        const int lastY = y0 == y ? y : y - (y0 < y ? 1 : -1);
        FillSpan(std::min(x0, lastX) + from, std::min(y0, lastY) + from,
                 std::max(x0, lastX) + from + width, std::max(y0, lastY) + from + width, pen_.colour);
    } else if (dotted && (x0 == x || y0 == y)) {
        DottedRun(x, y);
    } else if (InOneClipBox(std::min(x0, x) + from, std::min(y0, y) + from, std::max(x0, x) + from + width - 1,
                            std::max(y0, y) + from + width - 1)) {
        Trace<false>(x, y, width, dotted);
    } else {
        Trace<true>(x, y, width, dotted);
    }
    curX_ = x;
    curY_ = y;
}

void DeviceContext::FillSpan(int left, int top, int right, int bottom, Rgb c) {
    // A reversed rectangle fills as its mirror image, as QRect normalises one.
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    const QRgb pixel = 0xFF000000u | c;
    for (const ClipBox& clip : clipBoxes_) {
        const int l = std::max(left, clip.left), r = std::min(right, clip.right);
        const int t = std::max(top, clip.top), b = std::min(bottom, clip.bottom);
        if (l >= r) continue;
        for (int row = t; row < b; ++row) std::fill(Row(row) + l, Row(row) + r, pixel);
    }
}

void DeviceContext::Rectangle(int left, int top, int right, int bottom) {
    if (!brush_.hollow) FillSpan(left, top, right, bottom, brush_.colour);
    // The outline runs along the last row and column inside the rectangle.
    const int r = right - 1, b = bottom - 1;
    const int saveX = curX_, saveY = curY_;
    MoveTo(left, top);
    LineTo(r, top);
    LineTo(r, b);
    LineTo(left, b);
    LineTo(left, top);
    curX_ = saveX;
    curY_ = saveY;
}

void DeviceContext::TextOut(int x, int y, std::string_view text, int count) {
    // `count` counts characters; a translated text holds some of more than one byte.
    const std::string_view shown = FirstCharacters(text, std::max(count, 0));
    if (log_) log_->push_back({std::string(shown), x, y, textColour_, background_});
    if (shown.empty()) return;
    // Several hundred distinct texts cover every screen.
    static TextLayoutCache layouts(SystemFont(), 1024);
    static const int height = QFontMetrics(SystemFont()).height();
    const TextLayoutCache::Layout& layout = layouts.Find(shown);
    FillSpan(x, y, x + layout.width, y + height, background_);
    if (layout.inkExact) {
        for (const TextLayoutCache::InkRun& run : layout.ink)
            FillSpan(x + run.dx, y + run.dy, x + run.dx + run.length, y + run.dy + 1, textColour_);
        return;
    }
    QPainter& p = Painter();
    p.setPen(QColor::fromRgb(textColour_));
    p.drawText(x, y + QFontMetrics(SystemFont()).ascent(),
               QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size())));
}

// Pictures, and texts whose glyphs blend, go through one painter, opened on
// first use. The raster painter writes straight into the surface's pixels,
// as the line code does.
QPainter& DeviceContext::Painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&surface_);
        painter_->setClipRegion(clip_);
        painter_->setFont(SystemFont());
    }
    return *painter_;
}

void DeviceContext::Release() { painter_.reset(); }

DeviceContext::~DeviceContext() = default;

void DeviceContext::DrawImage(int x, int y, const QImage& image) {
    Painter().drawImage(x, y, image);
}

Rgb DeviceContext::Pixel(int x, int y) const { return surface_.pixel(x, y) & 0xFFFFFFu; }

}  // namespace morvane
