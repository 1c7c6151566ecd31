#include "text/FormatNumber.h"

#include <charconv>

namespace morvane {

std::string PadLeft(std::string_view text, int width) {
    std::string padded(text);
    if (static_cast<int>(padded.size()) < width)
        padded.insert(0, static_cast<std::size_t>(width) - padded.size(), ' ');
    return padded;
}

std::string FixedDecimal(double v, int decimals) {
    // Room for any double in full: 309 digits before the point at most.
    char text[400];
    const auto end = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, decimals).ptr;
    return std::string(text, end);
}

}  // namespace morvane
