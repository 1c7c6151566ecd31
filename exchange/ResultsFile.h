#pragma once
// A results file read into draws, checked row by row.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/ImportProblems.h"
#include "history/Draw.h"
#include "history/Game.h"

namespace morvane {

// A line of a results file is about 100 bytes; one far longer means the file
// is something else, and is refused before any line is split.
inline constexpr std::size_t kMaxLineBytes = 4096;

// How many distinct PRODUCT values are kept to name them.
inline constexpr std::size_t kListedProducts = 10;

struct ResultRow {
    int line = 0;   // where the draw was read (its first line when it occurs twice)
    int index = 0;  // the draw's position in the game's calendar, 0 for its first draw
    Draw draw;      // regular numbers ascending, then the bonus
};

// An extra draw, such as a MAXMILLIONS draw: a row of SEQUENCE NUMBER 1..n
// on the date of a main draw.
struct ExtraRow {
    int line = 0;
    int index = 0;     // of the main draw of its date
    int sequence = 0;  // 1..n
    Draw draw;         // the regular numbers ascending; no bonus
};

// A DRAW NUMBER that is not the draw's position counted from 1 for the first
// draw. The official numbering of Lotto Super 7 is not known to follow that
// rule, so such rows are read by their date and only counted; the other
// games' rows must give their position.
struct DrawNumbersOff {
    int rows = 0;
    int firstLine = 0;     // the first such row
    int firstNumber = 0;   // its DRAW NUMBER
    int firstPosition = 0; // and its position
};

struct ParsedResults {
    const Game* game = nullptr;           // the game whose results were read
    std::vector<ResultRow> draws;         // one per date, in the order of their index
    std::vector<ExtraRow> extras;         // in the order of their index and sequence
    int rowsRead = 0;                     // the lines after the header
    int rowsSkipped = 0;                  // rows that are not a draw of the product read
    // The PRODUCT values in order of first appearance, the first kListedProducts of them.
    std::vector<std::string> products;
    bool moreProducts = false;            // other values follow those listed
    DrawNumbersOff drawNumbersOff;
    // Rows kept but told: an extra draw equal to another draw of its date.
    std::vector<std::string> warnings;
    ProblemList problems;                 // empty when the file is good
};

struct ResultsRequest {
    std::string_view product;     // the PRODUCT whose rows are read, when the file holds several
    const Game* game = nullptr;   // the game the rows are read as; by default the one PRODUCT names
    std::string_view today;       // YYYY-MM-DD; the local date when empty
};

// Reads a results file (see ResultsLayout.h). The game is the one asked
// for, else the one the PRODUCT of the rows names, else, in a file without
// PRODUCT, Lotto Super 7; a PRODUCT that names no game, or rows of another
// game than the one asked for, refuse the file in one problem. Rows of
// SEQUENCE NUMBER 0 are the game's draws, rows of 1..n on a draw's date its
// extra draws when it has them; other rows are skipped. When the rows name
// more than one PRODUCT, `product` (matched without regard to case) picks
// the one to read; without it or a game the file is refused. The date gives
// the index, and the era of the date the range; a DRAW NUMBER, where the
// file has the column, must be a positive whole number. A draw dated after
// `today` is refused. The same date twice with the same numbers is one
// draw. Every problem of a line is reported. A text in UTF-16 or UTF-32, or
// with a line longer than kMaxLineBytes, is refused as a whole.
ParsedResults ParseResults(std::string_view text, const ResultsRequest& request);
ParsedResults ParseResults(std::string_view text, std::string_view product = {},
                           std::string_view today = {});

}  // namespace morvane
