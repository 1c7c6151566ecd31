#include "chance/PrizeGames.h"

#include <array>

namespace morvane {
namespace {

const std::vector<PrizeCategory> kSevenCategories{{7, false}, {6, true}, {6, false}, {5, false},
                                                  {4, false}, {3, true}, {3, false}};
// Lotto Max from 2019-05-14: 5/7 and 4/7 with the bonus as well.
const std::vector<PrizeCategory> kNineCategories{{7, false}, {6, true},  {6, false},
                                                 {5, true},  {5, false}, {4, true},
                                                 {4, false}, {3, true},  {3, false}};

const std::array<PrizeGame, 3> kGames{{
    {.name = "super7",
     .title = "Lotto Super 7",
     .lastDraw = "2009-09-18",
     .linesPerPlay = 3,
     .eras = {{"1994-06-10", {47, 7, true}, kSevenCategories}}},
    {.name = "max",
     .title = "Lotto Max",
     .lastDraw = nullptr,
     .linesPerPlay = 3,
     .eras = {{"2009-09-25", {49, 7, true}, kSevenCategories},
              {"2019-05-14", {50, 7, true}, kNineCategories}}},
    {.name = "649",
     .title = "Lotto 6/49",
     .lastDraw = nullptr,
     .linesPerPlay = 1,
     .eras = {{"1982-06-12",
               {49, 6, true},
               {{6, false}, {5, true}, {5, false}, {4, false}, {3, false}, {2, true}}}}},
}};

}  // namespace

std::span<const PrizeGame> PrizeGames() { return kGames; }

const PrizeGame* FindPrizeGame(std::string_view name) {
    for (const PrizeGame& g : kGames)
        if (name == g.name) return &g;
    return nullptr;
}

std::string PrizeGameNames() {
    std::string names;
    for (const PrizeGame& g : kGames) {
        if (!names.empty()) names += ", ";
        names += g.name;
    }
    return names;
}

}  // namespace morvane
