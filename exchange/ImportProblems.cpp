/*
 * Collects problems while counting past the number it stores, and prints them with the file's name
 * in front.
 */
#include "exchange/ImportProblems.h"

namespace morvane {

void ProblemList::Add(int line, std::string text) {
    ++count_;
    if (listed_.size() < kListedProblems) listed_.push_back({line, std::move(text)});
}

std::string FormatProblems(const std::string& fileName, const ProblemList& problems) {
    std::string text;
    for (const ImportProblem& p : problems.Listed()) {
        text += fileName + ": ";
        if (p.line > 0) text += "line " + std::to_string(p.line) + ": ";
        text += p.text + "\n";
    }
    // With 120 problems found, 50 are listed and this line says "and 70 more problems".
    if (problems.size() > problems.Listed().size())
        text += fileName + ": and " + std::to_string(problems.size() - problems.Listed().size()) +
                " more problems\n";
    return text;
}

}  // namespace morvane
