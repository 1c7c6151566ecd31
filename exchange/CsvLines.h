#pragma once
// The lines of a comma-separated text, each split into its fields.
#include <cstddef>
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

// Reads a text one line at a time, so that only the line at hand is held
// split. Lines end at LF, CRLF or a lone CR; a UTF-8 byte order mark at the
// start is dropped, and so is the end of line after the last line. Fields
// hold no line breaks: each line is a record of its own.
class CsvLineReader {
public:
    explicit CsvLineReader(std::string_view text);
    // Sets `line` to the next line; false when there is none.
    bool Next(CsvLine& line);
    bool AtEnd() const { return rest_.empty(); }

private:
    std::string_view rest_;
    int number_ = 0;
};

// The number of the first line longer than `limit` bytes, 0 when none is.
int FirstLineLongerThan(std::string_view text, std::size_t limit);

}  // namespace morvane
