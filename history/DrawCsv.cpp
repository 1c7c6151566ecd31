/*
 * Turns CSV text into draws in one pass and stops at the first line that does not fit.
 * ParseDrawCsv cuts the text into lines, SplitFields cuts a line at its commas and ToInt converts
 * single fields. After a failure the draws read so far stay in the result, so the error has to be
 * looked at before the draws.
 */
#include "history/DrawCsv.h"

#include <charconv>

namespace morvane {
namespace {

std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const auto comma = line.find(',', start);
        // On the last field comma is npos, and substr clamps the oversized length to the end of
        // the line.
        fields.push_back(line.substr(start, comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return fields;
}

bool ToInt(std::string_view s, int& out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole field must be consumed, so an empty field, "12a" and " 12" are all refused.
    return ec == std::errc{} && end == s.data() + s.size();
}

}  // namespace

ParsedDraws ParseDrawCsv(std::string_view text) {
    ParsedDraws result;
    bool header = true;
    int lineNo = 0;
    while (!text.empty()) {
        const auto nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        if (header) { header = false; continue; }
        const auto fields = SplitFields(line);
        int index = 0;
        if (fields.size() != 10 || !ToInt(fields[0], index)) {
            result.error = "line " + std::to_string(lineNo) + " is not a draw";
            return result;
        }
        // The number of draws read so far is the index expected next.
        if (index != static_cast<int>(result.draws.size())) {
            result.error = "line " + std::to_string(lineNo) + " breaks the run of draw indices";
            return result;
        }
        Draw d;
        for (int p = 1; p <= 8; ++p) {
            int v = 0;
            // Position p sits in field p + 1, after the index and the date. The limit here is only
            // what a byte holds, not the game's range.
            if (!ToInt(fields[p + 1], v) || v < 0 || v > 255) {
                result.error = "line " + std::to_string(lineNo) + " has a bad number";
                return result;
            }
            d[p] = static_cast<std::uint8_t>(v);
        }
        result.draws.push_back(d);
    }
    return result;
}

}  // namespace morvane
