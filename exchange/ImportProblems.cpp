#include "exchange/ImportProblems.h"

namespace morvane {

std::string FormatProblems(const std::string& fileName, const std::vector<ImportProblem>& problems,
                           std::size_t listed) {
    std::string text;
    for (std::size_t i = 0; i < problems.size() && i < listed; ++i) {
        text += fileName + ": ";
        if (problems[i].line > 0) text += "line " + std::to_string(problems[i].line) + ": ";
        text += problems[i].text + "\n";
    }
    if (problems.size() > listed)
        text += fileName + ": and " + std::to_string(problems.size() - listed) + " more problems\n";
    return text;
}

}  // namespace morvane
