#include "framework/TextLayoutCache.h"

#include <QFontMetrics>

namespace morvane {

TextLayoutCache::TextLayoutCache(const QFont& font, std::size_t capacity)
    : font_(font), capacity_(capacity) {}

const TextLayoutCache::Layout& TextLayoutCache::Find(std::string_view text) {
    if (const auto it = index_.find(text); it != index_.end()) {
        entries_.splice(entries_.begin(), entries_, it->second);
        return it->second->second;
    }
    if (index_.size() >= capacity_) {
        index_.erase(entries_.back().first);
        entries_.pop_back();
    }
    const QString s = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    QStaticText glyphs(s);
    glyphs.setTextFormat(Qt::PlainText);
    glyphs.prepare(QTransform(), font_);
    entries_.emplace_front(std::string(text), Layout{QFontMetrics(font_).horizontalAdvance(s), glyphs});
    index_.emplace(entries_.front().first, entries_.begin());
    return entries_.front().second;
}

}  // namespace morvane
