#pragma once
// Telling a text file saved in a wide Unicode encoding, which reads as NUL
// bytes between the letters, from the UTF-8 or ASCII a results file is in.
#include <string>
#include <string_view>

namespace morvane {

// "the file is UTF-16; save it as UTF-8" (or UTF-32) when `text` starts with
// that encoding's byte order mark or with the NUL pattern of its ASCII
// letters; empty otherwise.
std::string WideEncodingProblem(std::string_view text);

}  // namespace morvane
