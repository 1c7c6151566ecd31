#pragma once
// Results files made up for tests and benchmarks.
#include <ostream>
#include <string>

#include "exchange/ImportProblems.h"
#include "history/IsoDates.h"
#include "support/TestHistories.h"

namespace morvane::testing {

// `draws` made-up draws from 1994-06-10 on, in the lottery corporations'
// layout, unquoted, with a second-sequence row after every tenth draw.
inline std::string SyntheticResultsFile(int draws, std::uint32_t seed = 7) {
    std::string text = "PRODUCT,DRAW NUMBER,SEQUENCE NUMBER,DRAW DATE,NUMBER DRAWN 1,NUMBER DRAWN 2,"
                       "NUMBER DRAWN 3,NUMBER DRAWN 4,NUMBER DRAWN 5,NUMBER DRAWN 6,NUMBER DRAWN 7,BONUS NUMBER\n";
    for (int i = 0; i < draws; ++i) {
        const Draw d = MadeUpDraw(seed + static_cast<std::uint32_t>(i));
        const std::string start = "LOTTO SUPER 7," + std::to_string(i + 1) + ",";
        std::string numbers;
        for (int p = 1; p <= 8; ++p) numbers += "," + std::to_string(d[p]);
        text += start + "0," + IsoDateOfDraw(i) + numbers + "\n";
        if (i % 10 == 9) text += start + "1," + IsoDateOfDraw(i) + numbers + "\n";
    }
    return text;
}

}  // namespace morvane::testing

namespace morvane {
// Lets test failures show a problem as its text.
inline void PrintTo(const ImportProblem& p, std::ostream* out) { *out << "line " << p.line << ": " << p.text; }
inline void PrintTo(const ProblemList& problems, std::ostream* out) { *out << "\n" << FormatProblems("f", problems); }
}  // namespace morvane
