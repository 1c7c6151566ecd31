#pragma once
// A results file read into draws, checked row by row.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/ImportProblems.h"
#include "history/Draw.h"

namespace morvane {

// A line of a results file is about 100 bytes; one far longer means the file
// is something else, and is refused before any line is split.
inline constexpr std::size_t kMaxLineBytes = 4096;

// How many distinct PRODUCT values are kept to name them.
inline constexpr std::size_t kListedProducts = 10;

struct ResultRow {
    int line = 0;   // where the draw was read (its first line when it occurs twice)
    int index = 0;  // weeks since 1994-06-10
    Draw draw;      // regular numbers ascending
};

// A DRAW NUMBER that is not the draw's position counted from 1 for the first
// draw. The official numbering of Lotto Super 7 is not known to follow that
// rule, so such rows are read by their date and only counted.
struct DrawNumbersOff {
    int rows = 0;
    int firstLine = 0;     // the first such row
    int firstNumber = 0;   // its DRAW NUMBER
    int firstPosition = 0; // and its position
};

struct ParsedResults {
    std::vector<ResultRow> draws;         // one per date, in the order of their index
    int rowsRead = 0;                     // the lines after the header
    int rowsSkipped = 0;                  // rows that are not a draw of the product read
    // The PRODUCT values in order of first appearance, the first kListedProducts of them.
    std::vector<std::string> products;
    bool moreProducts = false;            // other values follow those listed
    DrawNumbersOff drawNumbersOff;
    ProblemList problems;                 // empty when the file is good
};

// Reads a results file (see ResultsLayout.h). Only rows whose SEQUENCE
// NUMBER is 0 are draws. When the rows name more than one PRODUCT, `product`
// (matched without regard to case) picks the one to read; without it the
// file is refused. The date gives the index; a DRAW NUMBER, where the file
// has the column, must be a positive whole number. A draw dated after
// `today` (YYYY-MM-DD; the local date when empty) is refused. The same date
// twice with the same numbers is one draw. Every problem of a line is
// reported. A text in UTF-16 or UTF-32, or with a line longer than
// kMaxLineBytes, is refused as a whole.
ParsedResults ParseResults(std::string_view text, std::string_view product = {},
                           std::string_view today = {});

}  // namespace morvane
