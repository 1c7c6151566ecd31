/*
 * Lays out a built wheel as a readable report, as a JSON object or as CSV. The figures come ready
 * from the wheel's request, search and proof; little is worked out here beyond counts and
 * differences. The three outputs pass each found line through NumbersOf with the request's
 * numbers, so they show the same numbers in the same order of lines.
 */
#include "report/WheelFormats.h"

#include <cmath>
#include <cstdio>

namespace morvane {
namespace {

// Empty text marks the first number, so no separator leads or trails, and an empty list gives an
// empty string.
std::string Joined(const std::vector<int>& numbers, const char* separator) {
    std::string text;
    for (const int n : numbers) {
        if (!text.empty()) text += separator;
        text += std::to_string(n);
    }
    return text;
}

std::string GuaranteeText(const WheelShape& shape) {
    return std::to_string(shape.matches) + " if " + std::to_string(shape.drawn);
}

// Two decimals, so 1.234 reads "1.23"; snprintf cuts the text to the buffer rather than run past
// it.
std::string SecondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", seconds);
    return text;
}

const char* BoundName(BoundKind kind) { return kind == BoundKind::Schonheim ? "schonheim" : "counting"; }

}  // namespace

std::string WheelText(const BuiltWheel& wheel) {
    const WheelShape& shape = wheel.request.shape;
    const SearchResult& search = wheel.search;
    const std::uint64_t size = search.lines.size(), bound = search.bound.lines;
    std::string out = "Numbers: " + Joined(wheel.request.numbers, " ") + "\n";
    out += "Guarantee " + GuaranteeText(shape) + ": whenever " + std::to_string(shape.drawn) +
           " of the drawn numbers are among these, a line holds " + std::to_string(shape.matches) +
           " of them or more\n";
    const int width = static_cast<int>(std::to_string(size).size());
    for (std::size_t i = 0; i < search.lines.size(); ++i) {
        char label[24];
        std::snprintf(label, sizeof label, "%*zu: ", width, i + 1);
        std::string line;
        for (const int n : NumbersOf(search.lines[i], wheel.request.numbers)) {
            char number[8];
            std::snprintf(number, sizeof number, "%3d", n);
            line += number;
        }
        out += label + line + "\n";
    }
    out += "Size: " + std::to_string(size) + " lines (the greedy start had " + std::to_string(search.greedyLines) + ")\n";
    out += "Lower bound: " + std::to_string(bound) +
           (search.bound.kind == BoundKind::Schonheim ? " lines (Schoenheim)" : " lines (drawn sets over what one line meets)");
    // Both counts are unsigned, so the difference is taken only once size is known to exceed the
    // bound: 12 lines against a bound of 9 gives "3 lines more here".
    out += size <= bound ? ": no wheel can be smaller\n" : ": " + std::to_string(size - bound) + " lines more here\n";
    out += "Checked: each of the " + std::to_string(wheel.proof.drawnSets) + " ways " + std::to_string(shape.drawn) +
           " drawn numbers can be among these meets a line in " + std::to_string(shape.matches) + " or more\n";
    out += "More than the guarantee: " + std::to_string(wheel.proof.better) + " of them meet a line in " +
           std::to_string(shape.matches + 1) + " or more\n";
    out += "Time: " + SecondsText(wheel.seconds) + " s, seed " + std::to_string(search.seed) + ", " +
           std::to_string(search.chains) + " chains, " + std::to_string(search.rounds) + " rounds\n";
    return out;
}

// The rows are built first and then moved into the object, so `numbers` and `lines` are spent
// after the return.
Json WheelJson(const BuiltWheel& wheel) {
    const WheelShape& shape = wheel.request.shape;
    const SearchResult& search = wheel.search;
    Json::Array numbers, lines;
    for (const int n : wheel.request.numbers) numbers.emplace_back(n);
    for (const Line line : search.lines) {
        Json::Array row;
        for (const int n : NumbersOf(line, wheel.request.numbers)) row.emplace_back(n);
        lines.emplace_back(std::move(row));
    }
    // Counts are cast to long long for the JSON values. Seconds stay a number but are rounded as
    // in the text: 1.234 becomes 123.4, then 123, then 1.23.
    return Json::Object{
        {"numbers", std::move(numbers)},
        {"lineSize", shape.lineSize},
        {"guarantee", Json::Object{{"matches", shape.matches}, {"drawn", shape.drawn}}},
        {"size", static_cast<long long>(search.lines.size())},
        {"greedy", static_cast<long long>(search.greedyLines)},
        {"bound", static_cast<long long>(search.bound.lines)},
        {"boundKind", BoundName(search.bound.kind)},
        {"drawnSets", static_cast<long long>(wheel.proof.drawnSets)},
        {"better", static_cast<long long>(wheel.proof.better)},
        {"seconds", std::round(wheel.seconds * 100) / 100},
        {"seed", static_cast<long long>(search.seed)},
        {"chains", search.chains},
        {"rounds", search.rounds},
        {"lines", std::move(lines)},
    };
}

// The header has one column for each place in a line, so a line size of 3 gives "n1,n2,n3". The
// rows take their width from NumbersOf instead, and the two must agree for the columns to match.
std::string WheelCsv(const BuiltWheel& wheel) {
    std::string out;
    for (int i = 1; i <= wheel.request.shape.lineSize; ++i) out += (i > 1 ? ",n" : "n") + std::to_string(i);
    out += '\n';
    for (const Line line : wheel.search.lines) out += Joined(NumbersOf(line, wheel.request.numbers), ",") + "\n";
    return out;
}

}  // namespace morvane
