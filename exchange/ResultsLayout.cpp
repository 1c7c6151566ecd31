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
    std::array<const char*, 8> numbers;
};

constexpr ColumnNames kOfficial{"PRODUCT", "DRAW NUMBER", "SEQUENCE NUMBER", "DRAW DATE",
                                {"NUMBER DRAWN 1", "NUMBER DRAWN 2", "NUMBER DRAWN 3", "NUMBER DRAWN 4",
                                 "NUMBER DRAWN 5", "NUMBER DRAWN 6", "NUMBER DRAWN 7", "BONUS NUMBER"}};
constexpr ColumnNames kBuiltIn{nullptr, nullptr, nullptr, "DATE", {"N1", "N2", "N3", "N4", "N5", "N6", "N7", "BONUS"}};

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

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
    if (found.date == ResultsLayout::kAbsent) missing = names.date;
    for (std::size_t i = 0; i < names.numbers.size(); ++i) {
        found.numbers[i] = Find(header, names.numbers[i]);
        if (found.numbers[i] == ResultsLayout::kAbsent) {
            missing += (missing.empty() ? "" : ", ") + std::string(names.numbers[i]);
            continue;
        }
        found.numberNames[i] = header[found.numbers[i]];
    }
    if (!missing.empty()) return "the header lacks the column(s) " + missing;
    layout = found;
    return {};
}

}  // namespace

std::string RecogniseLayout(const std::vector<std::string>& header, ResultsLayout& layout) {
    if (Find(header, kOfficial.date) != ResultsLayout::kAbsent) return Apply(header, kOfficial, layout);
    if (Find(header, kBuiltIn.date) != ResultsLayout::kAbsent) return Apply(header, kBuiltIn, layout);
    return "the header names no DRAW DATE or date column: not a results file";
}

}  // namespace morvane
