#include "exchange/CsvLines.h"

#include <csv.h>

namespace morvane {
namespace {

void OnField(void* data, std::size_t length, void* line) {
    static_cast<CsvLine*>(line)->fields.emplace_back(static_cast<const char*>(data), length);
}

void OnRecord(int, void*) {}

// Parses one line with libcsv in strict mode, so that a stray quote is an error.
void SplitFields(std::string_view text, CsvLine& line) {
    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
        line.malformed = true;
        return;
    }
    if (csv_parse(&parser, text.data(), text.size(), OnField, OnRecord, &line) != text.size() ||
        csv_fini(&parser, OnField, OnRecord, &line) != 0)
        line.malformed = true;
    csv_free(&parser);
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

std::vector<CsvLine> ReadCsvLines(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::vector<CsvLine> lines;
    int number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view content = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (content.ends_with('\r')) content.remove_suffix(1);
        CsvLine& line = lines.emplace_back();
        line.number = ++number;
        line.empty = IsBlank(content);
        if (!line.empty) SplitFields(content, line);
    }
    return lines;
}

}  // namespace morvane
