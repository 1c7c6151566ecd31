// Reads standard input and exits 0 when it is one JSON document with no key
// twice in an object; otherwise says why on standard error and exits 1.
#include <iostream>
#include <iterator>
#include <string>

#include "support/StrictJson.h"

int main() {
    const std::string text{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    const std::string problem = morvane::testing::StrictJsonProblem(text);
    if (problem.empty()) return 0;
    std::cerr << "not strict JSON: " << problem << "\n";
    return 1;
}
