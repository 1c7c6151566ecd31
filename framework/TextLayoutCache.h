#pragma once
// Each distinct text of one font laid out once: its width, and its glyphs
// ready to draw. Screens redraw the same few hundred texts on every paint;
// shaping them again each time cost more than the rest of the drawing. The
// cache holds at most `capacity` texts and drops the least recently used.
#include <QFont>
#include <QStaticText>
#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

namespace morvane {

class TextLayoutCache {
public:
    struct Layout {
        int width;
        QStaticText glyphs;
    };

    TextLayoutCache(const QFont& font, std::size_t capacity);
    // The layout of a Latin-1 text in the cache's font.
    const Layout& Find(std::string_view text);
    std::size_t Size() const { return index_.size(); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Entry = std::pair<std::string, Layout>;

    QFont font_;
    std::size_t capacity_;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator, Hash, std::equal_to<>> index_;
};

}  // namespace morvane
