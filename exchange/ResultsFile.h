#pragma once
// A results file read into draws, checked row by row.
#include <string>
#include <string_view>
#include <vector>

#include "exchange/ImportProblems.h"
#include "history/Draw.h"

namespace morvane {

struct ResultRow {
    int line = 0;   // where the draw was read (its first line when it occurs twice)
    int index = 0;  // weeks since 1994-06-10
    Draw draw;      // regular numbers ascending
};

struct ParsedResults {
    std::vector<ResultRow> draws;         // one per date, in the order of their index
    int rowsRead = 0;                     // the lines after the header
    int rowsSkipped = 0;                  // rows that are not a draw of the product read
    std::vector<std::string> products;    // the PRODUCT values, in order of first appearance
    std::vector<ImportProblem> problems;  // empty when the file is good
};

// Reads a results file (see ResultsLayout.h). Only rows whose SEQUENCE
// NUMBER is 0 are draws. When the rows name more than one PRODUCT, `product`
// (matched without regard to case) picks the one to read; without it the
// file is refused. A DRAW NUMBER or draw column is not used: the date gives
// the index. The same date twice with the same numbers is one draw.
ParsedResults ParseResults(std::string_view text, std::string_view product = {});

// The whole content of the file `name`; false when it cannot be read.
bool ReadWholeFile(const std::string& name, std::string& text);

}  // namespace morvane
