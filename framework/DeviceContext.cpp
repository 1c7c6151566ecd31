#include "framework/DeviceContext.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "framework/SystemFont.h"

namespace morvane {

DeviceContext::DeviceContext(QImage& surface, QRegion clip, std::vector<TextRecord>* log)
    : surface_(surface), clip_(std::move(clip)), log_(log) {
    if (clip_.isEmpty()) clip_ = QRegion(surface_.rect());
    clip_ &= QRegion(surface_.rect());
    for (const QRect& r : clip_) clipRects_.push_back(r);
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

void DeviceContext::Plot(int x, int y, Rgb c) {
    for (const QRect& r : clipRects_) {
        if (r.contains(x, y)) {
            reinterpret_cast<QRgb*>(bits_ + y * stride_)[x] = 0xFF000000u | c;
            return;
        }
    }
}

// A wide pen is a square of `width` pixels centred on the path.
void DeviceContext::Stamp(int x, int y, int width, Rgb c) {
    const int from = -(width / 2);
    for (int dy = from; dy < from + width; ++dy)
        for (int dx = from; dx < from + width; ++dx) Plot(x + dx, y + dy, c);
}

void DeviceContext::MoveTo(int x, int y) {
    curX_ = x;
    curY_ = y;
}

void DeviceContext::LineTo(int x, int y) {
    // Bresenham from the current position, leaving out the end point.
    int x0 = curX_, y0 = curY_;
    const int dx = std::abs(x - x0), dy = -std::abs(y - y0);
    const int sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
    int err = dx + dy;
    const bool dotted = pen_.style == PenStyle::Dotted;
    const int width = dotted ? 1 : std::max(1, pen_.width);
    for (int step = 0; !(x0 == x && y0 == y); ++step) {
        if (!dotted || (step / 2) % 2 == 0) {
            if (width == 1) Plot(x0, y0, pen_.colour);
            else Stamp(x0, y0, width, pen_.colour);
        }
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
    curX_ = x;
    curY_ = y;
}

void DeviceContext::FillSpan(int left, int top, int right, int bottom, Rgb c) {
    const QRect box(QPoint(left, top), QPoint(right - 1, bottom - 1));
    for (const QRect& clip : clipRects_) {
        const QRect r = box & clip;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(bits_ + y * stride_);
            std::fill(line + r.left(), line + r.right() + 1, 0xFF000000u | c);
        }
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
    if (count < 0) count = 0;
    const std::string shown(text.substr(0, std::min<std::size_t>(text.size(), count)));
    if (log_) log_->push_back({shown, x, y, textColour_, background_});
    if (shown.empty()) return;
    const QFont& font = SystemFont();
    static const QFontMetrics fm(font);
    const QString s = QString::fromLatin1(shown.data(), static_cast<int>(shown.size()));
    QPainter& p = Painter();
    p.fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), QColor::fromRgb(background_));
    p.setPen(QColor::fromRgb(textColour_));
    p.drawText(x, y + fm.ascent(), s);
}

// Text and pictures go through one painter, opened on first use: opening a
// painter per text would cost more than the text itself. The raster painter
// writes straight into the surface's pixels, as the line code does.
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
