#pragma once
// Each distinct text of one font laid out once: its width, and the pixels
// its glyphs set, as runs along rows. Screens redraw the same few hundred
// texts on every paint; shaping and rasterising them each time cost more
// than all the rest of the drawing. The font draws without antialiasing, so
// a glyph pixel is either the text colour or untouched, and the runs redraw
// the text exactly in any colour. The cache holds at most `capacity` texts
// and drops the least recently used.
#include <QFont>
#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace morvane {

class TextLayoutCache {
public:
    // Pixels (dx .. dx + length - 1, dy) from the text's top-left corner.
    struct InkRun {
        int dx, dy, length;
    };
    struct Layout {
        int width;
        // False when the glyphs came out with blended pixels; the text is
        // then drawn by the painter instead of by its runs.
        bool inkExact;
        std::vector<InkRun> ink;
    };

    TextLayoutCache(const QFont& font, std::size_t capacity);
    // The layout of a UTF-8 text in the cache's font.
    const Layout& Find(std::string_view text);
    std::size_t Size() const { return index_.size(); }
    bool Holds(std::string_view text) const { return index_.find(text) != index_.end(); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Entry = std::pair<std::string, Layout>;

    Layout Lay(std::string_view text) const;

    QFont font_;
    std::size_t capacity_;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator, Hash, std::equal_to<>> index_;
};

}  // namespace morvane
