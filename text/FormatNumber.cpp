/*
 * Pads text with blanks on the left; a zero or negative width changes nothing.
 */
#include "text/FormatNumber.h"

namespace morvane {

std::string PadLeft(std::string_view text, int width) {
    std::string padded(text);
    if (static_cast<int>(padded.size()) < width)
        padded.insert(0, static_cast<std::size_t>(width) - padded.size(), ' ');
    return padded;
}

}  // namespace morvane
