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

// The problems of a file: every one counted, the first kListedProblems kept,
// so that a file of millions of bad lines costs no more memory than one of 50.
class ProblemList {
public:
    void Add(int line, std::string text);
    bool empty() const { return count_ == 0; }
    // All the problems found, listed or not.
    std::size_t size() const { return count_; }
    const std::vector<ImportProblem>& Listed() const { return listed_; }
    const ImportProblem& operator[](std::size_t i) const { return listed_[i]; }
    bool operator==(const std::vector<ImportProblem>& all) const {
        return count_ == all.size() && listed_ == all;
    }

private:
    std::vector<ImportProblem> listed_;
    std::size_t count_ = 0;
};

// One problem a line, "<file>: line 212: <text>", the listed ones, then
// "<file>: and N more problems".
std::string FormatProblems(const std::string& fileName, const ProblemList& problems);

}  // namespace morvane
