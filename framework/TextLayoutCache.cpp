/*
 * Lays a text out on its first request and answers later requests from memory. A list holds the
 * layouts in order of last use, and a hash index holds iterators into that list, so the two must
 * change together.
 */
#include "framework/TextLayoutCache.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace morvane {

TextLayoutCache::TextLayoutCache(const QFont& font, std::size_t capacity)
    : font_(font), capacity_(capacity) {}

const TextLayoutCache::Layout& TextLayoutCache::Find(std::string_view text) {
    if (const auto it = index_.find(text); it != index_.end()) {
        // splice moves the node without invalidating iterators, so the index entry still points at
        // it.
        entries_.splice(entries_.begin(), entries_, it->second);
        return it->second->second;
    }
    if (index_.size() >= capacity_) {
        // The index entry goes first, because its key is read from the list entry that the next
        // line destroys.
        index_.erase(entries_.back().first);
        entries_.pop_back();
    }
    entries_.emplace_front(std::string(text), Lay(text));
    index_.emplace(entries_.front().first, entries_.begin());
    return entries_.front().second;
}

// Draws the text white on black, as the screens draw it, with room all round
// for glyphs that reach out of the text's box, and reads back the white runs.
TextLayoutCache::Layout TextLayoutCache::Lay(std::string_view text) const {
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFontMetrics fm(font_);
    Layout layout{fm.horizontalAdvance(s), true, {}};
    const int margin = fm.height();
    QImage scratch(layout.width + 2 * margin, fm.height() + 2 * margin, QImage::Format_RGB32);
    scratch.fill(Qt::black);
    {
        QPainter p(&scratch);
        p.setFont(font_);
        p.setPen(Qt::white);
        p.drawText(margin, margin + fm.ascent(), s);
    }
    // Pixels of Format_RGB32 carry 0xFF in their top byte, so whole words can be compared.
    constexpr QRgb kInk = 0xFFFFFFFFu, kPaper = 0xFF000000u;
    for (int y = 0; y < scratch.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width();) {
            if (row[x] != kInk) {
                if (row[x] != kPaper) layout.inkExact = false;
                ++x;
                continue;
            }
            const int start = x;
            while (x < scratch.width() && row[x] == kInk) ++x;
            // Taking the margin off makes the run relative to the text's box: with margin 16,
            // pixels 20 to 24 become dx 4, length 5. Ink left of the box gives a negative dx.
            layout.ink.push_back({start - margin, y - margin, x - start});
        }
    }
    return layout;
}

}  // namespace morvane
