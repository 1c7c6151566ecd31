// Writes the made-up results file of a game's whole life to standard
// output: official_file GAME LAST-DAY (YYYY-MM-DD), for the command-line tests.
#include <iostream>

#include "support/OfficialFiles.h"

int main(int argc, char** argv) {
    const morvane::Game* game = argc == 3 ? morvane::FindGame(argv[1]) : nullptr;
    if (game == nullptr || !morvane::ReadDayNumber(argv[2])) {
        std::cerr << "usage: official_file super7|max|649 YYYY-MM-DD\n";
        return 2;
    }
    std::cout << morvane::testing::WholeLifeFile(*game, argv[2]).text;
    return std::cout ? 0 : 1;
}
