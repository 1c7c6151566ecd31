/*
 * Finds which column of a results file holds what, from the names in its header. The date column's
 * name selects one of two sets of names, and the columns are then looked up by that set. The
 * caller's layout is filled only when no required column is missing; otherwise the text returned
 * names those that are.
 */
#include "exchange/ResultsLayout.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace morvane {
namespace {

struct ColumnNames {
    const char* product;
    const char* drawNumber;
    const char* sequence;
    const char* date;
    std::array<const char*, 7> regular;
    const char* bonus;
    int fewestRegular;  // the regular number columns a header must have; the others may follow
};

constexpr ColumnNames kOfficial{"PRODUCT", "DRAW NUMBER", "SEQUENCE NUMBER", "DRAW DATE",
                                {"NUMBER DRAWN 1", "NUMBER DRAWN 2", "NUMBER DRAWN 3", "NUMBER DRAWN 4",
                                 "NUMBER DRAWN 5", "NUMBER DRAWN 6", "NUMBER DRAWN 7"},
                                "BONUS NUMBER", 6};
constexpr ColumnNames kBuiltIn{nullptr, nullptr, nullptr, "DATE", {"N1", "N2", "N3", "N4", "N5", "N6", "N7"}, "BONUS", 7};

// The sizes are compared first because std::equal reads as many characters of b as a has.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

// A null name marks a column the layout does not have and gives kAbsent. When a name occurs twice,
// the first column counts.
int Find(const std::vector<std::string>& header, const char* name) {
    if (name == nullptr) return ResultsLayout::kAbsent;
    const auto it = std::find_if(header.begin(), header.end(), [&](const std::string& h) { return SameName(h, name); });
    return it == header.end() ? ResultsLayout::kAbsent : static_cast<int>(it - header.begin());
}

std::string Apply(const std::vector<std::string>& header, const ColumnNames& names, ResultsLayout& layout) {
    ResultsLayout found;
    found.columns = header.size();
    found.product = Find(header, names.product);
    found.drawNumber = Find(header, names.drawNumber);
    found.sequence = Find(header, names.sequence);
    found.date = Find(header, names.date);
    std::string missing;
    const auto lacks = [&missing](const char* name) { missing += (missing.empty() ? "" : ", ") + std::string(name); };
    if (found.date == ResultsLayout::kAbsent) missing = names.date;
    // The regular numbers run from NUMBER DRAWN 1 to the last one the header has.
    int regular = 0;
    // Counting stops at the first gap: a header with numbers 1 to 5 and 7 gives 5, and the loop
    // below, which runs to at least fewestRegular, then reports number 6 as missing.
    while (regular < static_cast<int>(names.regular.size()) && Find(header, names.regular[regular]) != ResultsLayout::kAbsent)
        ++regular;
    for (int i = 0; i < std::max(regular, names.fewestRegular); ++i) {
        found.numbers[i] = Find(header, names.regular[i]);
        if (found.numbers[i] == ResultsLayout::kAbsent) lacks(names.regular[i]);
        else found.numberNames[i] = header[found.numbers[i]];
    }
    found.regular = regular;
    const int bonus = Find(header, names.bonus);
    if (bonus == ResultsLayout::kAbsent) lacks(names.bonus);
    else {
        // The bonus goes right behind the last regular number, at index 6 for six numbers and 7
        // for seven. Row reading relies on this when it takes numbers[regular] as the bonus.
        found.numbers[regular] = bonus;
        found.numberNames[regular] = header[bonus];
    }
    if (!missing.empty()) return "the header lacks the column(s) " + missing;
    layout = found;
    return {};
}

}  // namespace

std::string RecogniseLayout(const std::vector<std::string>& header, ResultsLayout& layout) {
    // The official names are tried first, so a header with both DRAW DATE and DATE is read as
    // official. Once a date column matches, the other set is not tried, even if columns are
    // missing.
    if (Find(header, kOfficial.date) != ResultsLayout::kAbsent) return Apply(header, kOfficial, layout);
    if (Find(header, kBuiltIn.date) != ResultsLayout::kAbsent) return Apply(header, kBuiltIn, layout);
    return "the header names no DRAW DATE or date column: not a results file";
}

}  // namespace morvane
