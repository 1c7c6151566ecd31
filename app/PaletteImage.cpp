#include "app/PaletteImage.h"

#include <array>
#include <cstdint>

namespace morvane {
namespace {

// Colour to palette index by open addressing; four times the palette's
// size keeps the probes short.
class ColourIndex {
public:
    // The colour's index, a new one for a new colour; -1 once the palette is full.
    int Find(QRgb colour, QList<QRgb>& palette) {
        for (std::uint32_t slot = (colour * 2654435761u) >> (32 - kBits);; slot = (slot + 1) & (kSlots - 1)) {
            if (indices_[slot] < 0) {
                if (palette.size() == kPaletteSize) return -1;
                colours_[slot] = colour;
                indices_[slot] = static_cast<int>(palette.size());
                palette.push_back(colour);
                return indices_[slot];
            }
            if (colours_[slot] == colour) return indices_[slot];
        }
    }

private:
    static constexpr int kBits = 10;
    static constexpr std::uint32_t kSlots = 1u << kBits;
    std::array<QRgb, kSlots> colours_{};
    std::array<int, kSlots> indices_ = [] {
        std::array<int, kSlots> empty;
        empty.fill(-1);
        return empty;
    }();
};

}  // namespace

QImage WithPaletteWhenFewColours(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    QList<QRgb> palette;
    ColourIndex index;
    const int width = rgb.width(), height = rgb.height();
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        // Runs of one colour are the rule: the last colour is looked up once.
        QRgb last = 0;
        int lastIndex = -1;
        for (int x = 0; x < width; ++x) {
            if (lastIndex < 0 || in[x] != last) {
                last = in[x];
                lastIndex = index.Find(last | 0xff000000u, palette);
                if (lastIndex < 0) return image;
            }
            out[x] = static_cast<uchar>(lastIndex);
        }
    }
    indexed.setColorTable(palette);
    return indexed;
}

}  // namespace morvane
