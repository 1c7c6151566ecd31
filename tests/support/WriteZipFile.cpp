// Packs files into a ZIP archive for the command-line and end-to-end tests:
// zip_file OUT.zip NAME=FILE..., each FILE stored under the entry NAME.
#include <fstream>
#include <iostream>
#include <sstream>

#include "support/ZipFiles.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: zip_file OUT.zip [NAME=FILE...]\n";
        return 2;
    }
    morvane::testing::ZipEntries entries;
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        const std::size_t equals = argument.rfind('=');
        std::ifstream in(argument.substr(equals == std::string::npos ? 0 : equals + 1), std::ios::binary);
        if (equals == std::string::npos || !in) {
            std::cerr << "zip_file: cannot read " << argument << "\n";
            return 1;
        }
        std::ostringstream contents;
        contents << in.rdbuf();
        entries.emplace_back(argument.substr(0, equals), contents.str());
    }
    const std::string problem = morvane::testing::WriteZip(argv[1], entries);
    if (!problem.empty()) std::cerr << "zip_file: " << problem << "\n";
    return problem.empty() ? 0 : 1;
}
