/*
 * Walks through a text line by line without copying it, and lets libcsv split the lines that are
 * not blank. CsvLineReader and FirstLineLongerThan share TakeLine, so they agree on where lines
 * end and how they are numbered. The text must outlive the reader, which holds only a view of it.
 */
#include "exchange/CsvLines.h"

#include <csv.h>

#include <algorithm>

namespace morvane {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void OnField(void* data, std::size_t length, void* line) {
    static_cast<CsvLine*>(line)->fields.emplace_back(static_cast<const char*>(data), length);
}

// Nothing to do, as one line is one record.
void OnRecord(int, void*) {}

// Parses one line with libcsv in strict mode, so that a stray quote is an error.
void SplitFields(std::string_view text, CsvLine& line) {
    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
        line.malformed = true;
        return;
    }
    // Strict mode stops at a bad quote, leaving fewer bytes consumed than given. The line comes
    // without its end, so csv_fini must deliver the last field, and it fails on an open quote.
    if (csv_parse(&parser, text.data(), text.size(), OnField, OnRecord, &line) != text.size() ||
        csv_fini(&parser, OnField, OnRecord, &line) != 0)
        line.malformed = true;
    csv_free(&parser);
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

// Takes the first line off `text`, without its end.
std::string_view TakeLine(std::string_view& text) {
    std::size_t end = 0;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
    const std::string_view line = text.substr(0, end);
    const bool crlf = end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n';
    // The minimum matters for a last line without an end, where end + 1 would pass the text's
    // size.
    text.remove_prefix(std::min(text.size(), end + (crlf ? 2 : 1)));
    return line;
}

}  // namespace

CsvLineReader::CsvLineReader(std::string_view text) : rest_(text) {
    if (rest_.starts_with(kByteOrderMark)) rest_.remove_prefix(kByteOrderMark.size());
}

bool CsvLineReader::Next(CsvLine& line) {
    if (rest_.empty()) return false;
    const std::string_view content = TakeLine(rest_);
    line.number = ++number_;
    line.fields.clear();
    line.malformed = false;
    line.empty = IsBlank(content);
    if (!line.empty) SplitFields(content, line);
    return true;
}

// Line ends do not count towards the limit, but a byte order mark does.
int FirstLineLongerThan(std::string_view text, std::size_t limit) {
    for (int number = 1; !text.empty(); ++number)
        if (TakeLine(text).size() > limit) return number;
    return 0;
}

}  // namespace morvane
