#pragma once
// Which columns of a results file hold what, read from its header.
#include <array>
#include <string>
#include <vector>

namespace morvane {

struct ResultsLayout {
    static constexpr int kAbsent = -1;
    int product = kAbsent;     // PRODUCT, when there is one
    int drawNumber = kAbsent;  // DRAW NUMBER, when there is one
    int sequence = kAbsent;    // SEQUENCE NUMBER: only rows with 0 are draws
    int date = kAbsent;
    int regular = 0;                       // regular numbers a row holds: 6 or 7
    std::array<int, 8> numbers{};          // the regular numbers, then the bonus
    std::array<std::string, 8> numberNames;  // those columns as the header spells them
    std::size_t columns = 0;
};

// Recognises the lottery corporations' layout ("PRODUCT", "DRAW NUMBER",
// "SEQUENCE NUMBER", "DRAW DATE", "NUMBER DRAWN 1".."6", "NUMBER DRAWN 7"
// for a game of seven numbers, "BONUS NUMBER"), which is also the program's
// export, and the built-in history's "draw,date,n1..n7,bonus", whose draw
// column is not read. Names match without regard to case; other columns are
// ignored. Returns what is wrong, empty when `layout` is set.
std::string RecogniseLayout(const std::vector<std::string>& header, ResultsLayout& layout);

}  // namespace morvane
