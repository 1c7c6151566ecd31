#pragma once
// What is wrong with a results file, line by line.
#include <cstddef>
#include <string>
#include <vector>

namespace morvane {

struct ImportProblem {
    int line = 0;  // 0 when the problem is the file's as a whole
    std::string text;
    bool operator==(const ImportProblem&) const = default;
};

// How many problems a report lists before it only counts the rest.
inline constexpr std::size_t kListedProblems = 50;

// One problem a line, "<file>: line 212: <text>", the first `listed` of
// them, then "<file>: and N more problems".
std::string FormatProblems(const std::string& fileName, const std::vector<ImportProblem>& problems,
                           std::size_t listed = kListedProblems);

}  // namespace morvane
