#include "exchange/TextEncoding.h"

#include <array>

namespace morvane {
namespace {

using namespace std::string_view_literals;

struct WideEncoding {
    const char* name;
    std::string_view mark;     // its byte order mark
    std::array<bool, 4> nuls;  // which of the first four bytes are NUL for ASCII letters
};

// The UTF-32 little-endian mark begins with the UTF-16 one, so UTF-32 comes first.
constexpr std::array<WideEncoding, 4> kWideEncodings{{
    {"UTF-32", "\xFF\xFE\0\0"sv, {false, true, true, true}},  // little-endian
    {"UTF-32", "\0\0\xFE\xFF"sv, {true, true, true, false}},  // big-endian
    {"UTF-16", "\xFF\xFE"sv, {false, true, false, true}},     // little-endian
    {"UTF-16", "\xFE\xFF"sv, {true, false, true, false}},     // big-endian
}};

bool HasNulPattern(std::string_view text, const std::array<bool, 4>& nuls) {
    if (text.size() < nuls.size()) return false;
    for (std::size_t b = 0; b < nuls.size(); ++b)
        if ((text[b] == '\0') != nuls[b]) return false;
    return true;
}

}  // namespace

std::string WideEncodingProblem(std::string_view text) {
    for (const WideEncoding& e : kWideEncodings)
        if (text.starts_with(e.mark) || HasNulPattern(text, e.nuls))
            return std::string("the file is ") + e.name + "; save it as UTF-8";
    return {};
}

}  // namespace morvane
