#pragma once
// A picture of few colours as an 8-bit palette image: the screens use a
// handful, and a palette PNG of them is written several times faster than
// one of 24-bit pixels, and is smaller. The pixels stay exactly as they are.
#include <QImage>

namespace morvane {

inline constexpr int kPaletteSize = 256;

// `image` as Format_Indexed8 when it has at most 256 colours (its alpha
// ignored, as in Format_RGB32); otherwise `image` itself.
QImage WithPaletteWhenFewColours(const QImage& image);

}  // namespace morvane
