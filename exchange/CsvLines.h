#pragma once
// The lines of a comma-separated text, each split into its fields.
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

struct CsvLine {
    int number = 0;                   // 1 for the first line of the text
    std::vector<std::string> fields;  // unquoted, blanks around unquoted fields dropped
    bool empty = false;               // nothing but blanks on the line
    bool malformed = false;           // a quote that does not close, or text after a closing quote
};

// Splits `text` at LF or CRLF; a UTF-8 byte order mark at its start is
// dropped, and so is the end of line after the last line. Fields hold no
// line breaks: each line is a record of its own.
std::vector<CsvLine> ReadCsvLines(std::string_view text);

}  // namespace morvane
